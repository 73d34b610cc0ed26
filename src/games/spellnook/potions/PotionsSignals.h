// What the potions' round tells its pieces. A round: a potion is picked, the recipe book shows its
// colour and a fruit pattern, 5 to 8 fruits on the table carry that pattern, and the child sends
// them into the cauldron; the first fruit of another pattern spoils the soup.
#pragma once

#include "core/signals/Signals.h"
#include "engine/Engine.h"
#include "games/spellnook/scrollmenu/Elements.h"

namespace Spellnook::Gameplay::Potions {

// One bit each, so that a popup button's pattern leaves seven others to draw from.
enum class PatternType {
  nothing = 0,
  peasPattern = 1,
  stripsHorizontalPattern = 2,
  zigZagPattern = 4,
  stripsVerticalPattern = 8,
  wavesDiagonalPattern = 16,
  trianglesPattern = 32,
  speckPattern = 64,
  meshesPattern = 128,
};

class PotionsFruit;

// The potion, and whether its soup cycles through colours.
struct TargetPotionColorSignal : ASignal<PotionColor, bool> {};
// The round's pattern and how many fruits carry it.
struct SetTargetPatternSignal : ASignal<PatternType, int> {};
struct StartTheGameSignal : ASignal<> {};
struct DragEnabledSignal : ASignal<bool> {};
// A fruit is on its way into the cauldron.
struct DropFruitSignal : ASignal<Ref<PotionsFruit>> {};
// A hint for that fruit after the hint's wait, or at once.
struct ShowTutorialSignal : ASignal<Ref<SceneObject>> {};
struct ShowHintsWithoutDelaySignal : ASignal<Ref<SceneObject>> {};
struct PotionsAddElementCountSignal : ASignal<> {};
struct StopTheGameSignal : ASignal<> {};
// A fresh fruit set, the book, the cauldron and the buttons as at the start.
struct ResetTheGameSignal : ASignal<> {};

}  // namespace Spellnook::Gameplay::Potions
