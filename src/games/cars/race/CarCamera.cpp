/*
 * Steps the camera toward a point near the car in the late frame, holds still while there is no
 * active car or a loop runs, and keeps the depth it had at start.
 */
#include "games/cars/race/CarCamera.h"

#include <algorithm>

#include "games/cars/car/CarWheel.h"
#include "games/cars/props/LoopScript.h"

namespace Cars {

void CarCamera::OnFirstFrame() {
  _z = Object().Position().z;
  if (Ref<CarWheel> car = CarWheel::instance) car->cameraTrack = &Object();
}

void CarCamera::OnLateFrame() {
  Ref<CarWheel> car = CarWheel::instance;
  // The loop holds the camera while it carries the car round.
  if (!car || !car->Object().IsActive() || LoopScript::AnyInLoop()) return;
  Vec3 from = Object().Position();
  Vec3 carPosition = car->Object().Position();
  Vec3 target(carPosition.x + lookAhead, std::clamp(carPosition.y + yOffset, yLimits.x, yLimits.y),
              _z);
  // At 4, a 0.05 s frame closes 0.2 of the gap; the clamp stops long frames from overshooting.
  float k = std::clamp(engine::Time::Delta() * follow, 0.f, 1.f);
  Object().SetPosition(from + (target - from) * k);
}

}  // namespace Cars
