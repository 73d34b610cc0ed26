#include "games/cars/track/FollowPoint.h"

#include "games/cars/car/CarWheel.h"

namespace Cars {

void FollowPoint::OnCreate() {
  Instance = this;
  if (!followPoint) followPoint = Object();
}

void FollowPoint::OnFirstFrame() {
  Instance = this;
  Ref<CarWheel> drive = CarWheel::instance;
  if (!drive) return;
  _scene = Object().GetScene().Name();
  Object().SetParent(drive->Object());
  Scenes::Unloaded().Add(this, &FollowPoint::LeaveWithScene);
  _listening = true;
}

void FollowPoint::OnDestroy() {
  if (_listening) Scenes::Unloaded().Remove(this, &FollowPoint::LeaveWithScene);
  if (Instance && &*Instance == this) Instance = {};
}

// The car outlives the race: what the race put on it goes with the race.
void FollowPoint::LeaveWithScene(const std::string& scene) {
  if (scene == _scene) Object().Destroy();
}

}  // namespace Cars
