// Components that let controls and animation events raise the game's signals.
#include "games/dressing/flow/Messages.h"

namespace Dressing {

using namespace Messages;

// Serves only signals without arguments, since it dispatches none; a signal with a payload needs a
// component of its own, like `UpdateHeroSignalDispatcher` below. Each subclass adds just the
// registration that makes `Dispatch` available as an operation.
template <class Signal>
class SignalDispatcher : public Component {
 public:
  void Dispatch() { Signals::Get<Signal>().Dispatch(); }
};

class SetHeroClickedSignalDispatcher : public SignalDispatcher<SetHeroClickedSignal> {
  ENGINE_COMPONENT(SetHeroClickedSignalDispatcher, Component, Operations(Dispatch));
};

class TakeScreenshotSignalDispatcher : public SignalDispatcher<TakeScreenshotSignal> {
  ENGINE_COMPONENT(TakeScreenshotSignalDispatcher, Component, Operations(Dispatch));
};

class WatchingEyesDisableSignalDispatcher : public SignalDispatcher<WatchingEyesDisableSignal> {
  ENGINE_COMPONENT(WatchingEyesDisableSignalDispatcher, Component, Operations(Dispatch));
};

// How the child picks the hero to dress.
class UpdateHeroSignalDispatcher : public Component {
 public:
  // The name is read at each dispatch. `DressingHero` answers by making the hero of that name the
  // hub's current one, and `HeroAnimator` by triggering the jump.
  void Dispatch() { Signals::Get<UpdateHeroSignal>().Dispatch(_heroIdentifier->GetHeroName()); }

 private:
  Ref<HeroIdentifier> _heroIdentifier;

  ENGINE_COMPONENT(UpdateHeroSignalDispatcher, Component, Fields(_heroIdentifier),
                   Operations(Dispatch));
};

}  // namespace Dressing
