// What the crystals' round tells its pieces, and what the screens that follow a round tell it.
// A round: a potion is picked, a formula of three colours and amounts is drawn, the child moves
// crystals from the chest onto the plates, and the plates are judged.
#pragma once

#include <vector>

#include "core/signals/Signals.h"
#include "engine/Engine.h"
#include "games/spellnook/scrollmenu/Elements.h"

namespace Spellnook::Gameplay::Crystals {

// A place of colour `Universal` is on the plates; any other is in the chest, for that colour.
enum class DropObjectColor { Universal, Red, Blue, Yellow, Rainbow, Green, Pink, Purple };

struct TargetColors {
  DropObjectColor targetColor1 = DropObjectColor::Universal;
  DropObjectColor targetColor2 = DropObjectColor::Universal;
  DropObjectColor targetColor3 = DropObjectColor::Universal;
};
// Each from 1 to 5.
struct TargetAmounts {
  int targetAmount1 = 0, targetAmount2 = 0, targetAmount3 = 0;
};

class DragObject;
using Crystals = std::vector<Ref<DragObject>>;

// Every crystal back on its place, the places, the formula, the marks and the lights as at the
// start.
struct ResetTheGameSignal : ASignal<> {};
// A round has started (true), or the popup that starts one is up again (false).
struct IfGameStartedSignal : ASignal<bool> {};
struct TargetColorsAndAmountSignal : ASignal<TargetColors, TargetAmounts> {};
struct StartTheGameSignal : ASignal<> {};
struct TargetPotionColorSignal : ASignal<PotionColor> {};
// Crystals may be moved and the ready button pressed.
struct CanDragSignal : ASignal<bool> {};
// A crystal went from the chest onto a plate, or back.
struct DropObjectInPlateSignal : ASignal<Ref<DragObject>> {};
struct RemoveObjectFromPlateSignal : ASignal<Ref<DragObject>> {};
// With every crystal of the table: the formula's state is to be worked out again.
struct CheckFormulaStateSignal : ASignal<Crystals> {};
// -1: a colour is short and the hint crystal is in the chest; 0: exact; 1: the hint crystal is
// one too many; 2: a colour is short and none is left.
struct FormulaStateSignal : ASignal<int, Ref<DragObject>> {};
// Part 1 to 3, and whether its amount is met exactly.
struct SetCheckMarkSignal : ASignal<int, bool> {};
struct CheckFormulaSignal : ASignal<> {};
struct SetRedLightsSignal : ASignal<int, bool> {};
struct IfFormulaCorrectSignal : ASignal<bool> {};
struct ShowHintWithoutDelaySignal : ASignal<int, Ref<DragObject>> {};
// The round is over: the scroll goes and the popup comes back.
struct StopCrystalsGameSignal : ASignal<> {};

}  // namespace Spellnook::Gameplay::Crystals
