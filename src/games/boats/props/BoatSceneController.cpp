/*
 * Empties the shared creature lists and publishes the instance on creation, and leaves Home
 * untouchable until HomeDelay has passed after the first frame.
 */
#include "games/boats/props/BoatSceneController.h"

namespace Boats {

void BoatSceneController::OnCreate() {
  seahorses.clear();
  fishes.clear();
  instance = this;
  if (_homeBtn) _homeBtn->SetRaycastTarget(false);
}

void BoatSceneController::OnFirstFrame() {
  CallAfter(HomeDelay, [this] {
    if (_homeBtn) _homeBtn->SetRaycastTarget(true);
  });
}

}  // namespace Boats
