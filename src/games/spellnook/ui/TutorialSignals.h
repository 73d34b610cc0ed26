// How the sub-games, the dressing room and the tutorial button ask for a game's hint to show or
// hide, and for the button that replays it to come in or go.
#pragma once

#include "core/signals/Signals.h"

namespace Spellnook::Common {

// The hint shows at once: the tutorial button was tapped.
struct ShowTutorialSignal : ASignal<> {};
struct HideTutorialSignal : ASignal<> {};
// The hint shows after that many seconds, unless hidden before.
struct ShowDelayedTutorialSignal : ASignal<float> {};
struct ShowTutorialButtonSignal : ASignal<> {};
struct HideTutorialButtonSignal : ASignal<> {};

}  // namespace Spellnook::Common
