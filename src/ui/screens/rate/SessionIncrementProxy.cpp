/*
 * Counts one game entered 0.3 seconds after the scene's first frame, or none if no `RateUs`
 * instance exists by then.
 */
#include "ui/screens/rate/SessionIncrementProxy.h"

#include "ui/screens/rate/RateUs.h"

namespace Game::Rate {

namespace {
constexpr float EntryDelaySeconds = 0.3f;
}  // namespace

void SessionIncrementProxy::OnFirstFrame() {
  _delay = Tweens::DelayedCall(EntryDelaySeconds, this, [] {
    if (Ref<VelmoCore::UI::Rate::RateUs> rate = VelmoCore::UI::Rate::RateUs::Instance()) {
      rate->EnterGame();
    }
  });
}

}  // namespace Game::Rate
