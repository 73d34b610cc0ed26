#include "games/boats/boat/BoatDetection.h"

#include "games/boats/boat/BoatDrag.h"
#include "games/vehicles/SwitchScene.h"

namespace Boats {

void BoatDetection::OnCreate() {
  if (auto area = GetComponent<Collider>()) area->SetTrigger(true);
}

bool BoatDetection::IsActiveBoat(Collider& other) {
  // Told of every collider that stays in it at every step: the voyage's boat is recognised by its
  // object, with no search of the other's components.
  const Ref<BoatDragShared>& current = BoatDragShared::instance;
  const bool voyages = current && &current->AsComponent().Object() == &other.Object();
  _boat = voyages ? Ref<BoatDrag>(BoatDrag::Current()) : Ref<BoatDrag>();
  return _boat && !Vehicles::SwitchScene::BackButtonSelected;
}

void OnBoatDetected::OnCreate() {
  BoatDetection::OnCreate();
  _box = GetComponent<BoxCollider>();
  if (_box) _sizeX = _box->Size().x;
}

void OnBoatDetected::OnBoatEnter(BoatDrag& boat) {
  if (_boxSizing && _box) _box->SetSize({_sizeX * WidenedShare, _box->Size().y});
  boatIn = true;
  _onBoatEnter();
}

void OnBoatDetected::OnBoatExit(BoatDrag& boat) {
  // Back to the first width exactly, however often the boat comes by.
  if (_boxSizing && _box) _box->SetSize({_sizeX, _box->Size().y});
  boatIn = false;
  _onBoatExit();
}

}  // namespace Boats
