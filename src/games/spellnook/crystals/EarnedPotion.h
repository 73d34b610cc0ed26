// How the crystals and the potions hand the potion just made to the element panel.
#pragma once

#include <string>

#include "games/spellnook/scrollmenu/Elements.h"

namespace Spellnook::Gameplay {

// The saved count's key: the game, then the colour ("CrystalsOrange").
inline std::string PotionKey(GameType game, PotionColor color) {
  return std::string(EnumName(game)) + std::string(EnumName(color));
}

// The potion comes to the middle of the panel, which slides in, and its count there grows with a
// sparkle; the saved count has grown already.
inline void ShowEarnedPotion(const std::string& key, float panelSeconds) {
  Signals::Get<ElementToCenterSignal>().Dispatch(key);
  Signals::Get<HideScrollPanelSignal>().Dispatch(false, panelSeconds);
  Signals::Get<AddToElementCountSignal>().Dispatch(key, 1, true);
}

}  // namespace Spellnook::Gameplay
