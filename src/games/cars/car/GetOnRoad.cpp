/*
 * Keeps a wheel's onRoad flag up to date from its collision events, ignoring collisions whose
 * other side is missing or has no road name.
 */
#include "games/cars/car/GetOnRoad.h"

#include "games/cars/ConstantsCars.h"

namespace Cars {

namespace {

bool IsRoad(const Collision& collision) {
  return collision.other &&
         collision.other->Object().Name().find(ConstantsCars::Road) != std::string::npos;
}

}  // namespace

void GetOnRoad::OnCollisionEnter(const Collision& collision) {
  if (IsRoad(collision)) onRoad = true;
}

void GetOnRoad::OnCollisionExit(const Collision& collision) {
  if (IsRoad(collision)) onRoad = false;
}

}  // namespace Cars
