#include "games/boats/boat/BoatDetection.h"

#include "games/boats/boat/BoatDrag.h"
#include "games/vehicles/SwitchScene.h"

namespace Boats {

void BoatDetection::OnCreate() {
  if (auto area = GetComponent<Collider>()) area->SetTrigger(true);
}

bool BoatDetection::IsActiveBoat(Collider& other) {
  _boat = other.Object().GetComponent<BoatDrag>();
  return _boat && _boat == BoatDrag::Current() && !Vehicles::SwitchScene::BackButtonSelected;
}

}  // namespace Boats
