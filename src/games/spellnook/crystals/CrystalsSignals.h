// What the crystals' round tells its pieces, and what the screens that follow a round tell it.
#pragma once

#include "core/signals/Signals.h"

namespace Spellnook::Gameplay::Crystals {

// Every crystal back on its place, the places, the formula, the marks and the lights as at the
// start.
struct ResetTheGameSignal : ASignal<> {};
// A round has started (true), or the popup that starts one is up again (false).
struct IfGameStartedSignal : ASignal<bool> {};

}  // namespace Spellnook::Gameplay::Crystals
