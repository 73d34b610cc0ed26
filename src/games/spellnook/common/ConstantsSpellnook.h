// The names that the game's physics goes by.
#pragma once

namespace Spellnook {

struct ConstantsSpellnook {
  // The hero's collider: what the broom flight's obstacles and food look for.
  static constexpr const char* tagPlayer = "Player";
  // The hall's floor, which the hero's search for the floor looks at.
  static constexpr const char* layerGround = "Ground";
};

}  // namespace Spellnook
