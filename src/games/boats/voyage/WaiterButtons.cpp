/*
 * Counts the time since the last click while revealing is allowed, and sets one animator bool when
 * the wait is over.
 */
#include "games/boats/voyage/WaiterButtons.h"

namespace Boats {

void WaiterButtons::ChangeAnimatorState(bool value) {
  if (_islandButtonsAnimator) _islandButtonsAnimator->SetBool(_playAnimator, value);
}

void WaiterButtons::ResetTimer() {
  _timer = 0;
  ChangeAnimatorState(false);
}

void WaiterButtons::ButtonClicked() {
  _canReveal = true;
  ResetTimer();
}

void WaiterButtons::OnFrame() {
  if (!_canReveal) return;
  _timer += Time::Delta();
  if (_timer <= _waitingTime) return;
  // ResetTimer also sets the bool to false, so the true has to come after it.
  ResetTimer();
  _canReveal = false;
  ChangeAnimatorState(true);
}

}  // namespace Boats
