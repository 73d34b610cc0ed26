/*
 * Runs a one-shot timer that dispatches the selection scene signal at most once: six seconds after
 * arming, or on a tap from the third second on.
 */
#include "games/planes/heroes/FinishReturn.h"

#include "games/vehicles/VehicleSignals.h"

namespace Planes {

void FinishReturn::Arm() {
  if (_routine.IsRunning() || _left) return;
  _routine = StartRoutine(WaitAndLeave());
}

Task<> FinishReturn::WaitAndLeave() {
  co_await Seconds(PhotoUpSeconds);
  _canLeave = true;
  co_await Seconds(LookSeconds);
  Leave();
}

void FinishReturn::Tap() {
  if (_canLeave) Leave();
}

void FinishReturn::Leave() {
  if (_left) return;
  _left = true;
  _routine.Stop();
  Signals::Get<Vehicles::Messaging::ScenesSignals::SelectionSceneLoadSignal>().Dispatch();
}

}  // namespace Planes
