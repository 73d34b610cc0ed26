// What the kitchen tells everybody about the way between the room menu and the rooms. The scene's
// signal bridges send and hear most of these; the back button sends `ReturnBeganSignal`.
#pragma once

#include "core/signals/Bus.h"

namespace Cooking {

using VezodOdod::SimpleIoC::Modules::Signals::ASignal;
using VezodOdod::SimpleIoC::Modules::Signals::BaseChannel;

struct MiniGamesChannel : BaseChannel {
  // The scroll into a room begins, and ends.
  struct EffectBeganSignal : ASignal<> {};
  struct EffectEndedSignal : ASignal<> {};
  // The way back to the menu begins, and ends.
  struct ReturnBeganSignal : ASignal<> {};
  struct ReturnEndedSignal : ASignal<> {};
  struct CloudHintShowSignal : ASignal<> {};
  struct ShowButtonsSignal : ASignal<> {};
};
static_assert(
    VezodOdod::SimpleIoC::Modules::Signals::Bus::Declare<
        MiniGamesChannel, MiniGamesChannel::EffectBeganSignal, MiniGamesChannel::EffectEndedSignal,
        MiniGamesChannel::ReturnBeganSignal, MiniGamesChannel::ReturnEndedSignal,
        MiniGamesChannel::CloudHintShowSignal, MiniGamesChannel::ShowButtonsSignal>());

}  // namespace Cooking
