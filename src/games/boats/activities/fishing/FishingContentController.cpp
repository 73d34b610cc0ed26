/*
 * Switches fishing on and off and keeps rod, pond, hook and boat in step while doing so.
 * EnableFishing activates the objects, initialises rod and pond, then places the hook's area and
 * turns and holds the boat; DisableFishing undoes this through PutAway. The _listening flag marks
 * that fishing is on, and both the drag subscription and the clean-up in OnDestroy depend on it.
 */
#include "games/boats/activities/fishing/FishingContentController.h"

#include "games/boats/activities/fishing/FishingAreaController.h"
#include "games/boats/activities/fishing/FishingDraggableHook.h"
#include "games/boats/activities/fishing/FishingHero.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/selection/BoatData.h"

namespace Boats {

void FishingRod::OnCreate() {
  _initialParent = Object().Parent();
  _initialLocalPosition = Object().LocalPosition();
  _initialRotation = Object().LocalAngles();
  _initialScale = Object().LocalScale();
}

void FishingRod::Initialize() {
  _isInitializedRodPosition = false;
  _rodPosition = {};
  if (auto pond = FishingAreaController::instance) _fishingHero = pond->fishingHero;
  if (_fishingHero) {
    if (Ref<FishingRodPosition> grip = _fishingHero->RodPosition())
      _rodPosition = grip->rodPosition;
  }
  _isInitializedRodPosition = static_cast<bool>(_rodPosition);
  if (_rodPosition) Object().SetPosition(_rodPosition->Position());
  Object().SetLocalRotation(Quat(1, 0, 0, 0));
}

// Copies only the grip's position; the rotation stays as Initialize set it.
void FishingRod::OnLateFrame() {
  if (_isInitializedRodPosition && _rodPosition) Object().SetPosition(_rodPosition->Position());
}

void FishingRod::ResetObject() {
  // Cleared first, or OnLateFrame would pull the rod back to the grip.
  _isInitializedRodPosition = false;
  // The parent comes before the local values, which are relative to it.
  if (_initialParent) Object().SetParent(_initialParent, Keep::Local);
  Object().SetLocalPosition(_initialLocalPosition);
  Object().SetLocalAngles(_initialRotation);
  Object().SetLocalScale(_initialScale);
}

void FishingContentController::EnableFishing() {
  if (fishingRod) fishingRod->Object().SetActive(true);
  if (fishingArea) fishingArea->Object().SetActive(true);
  if (fishingRod) fishingRod->Initialize();
  if (fishingArea) fishingArea->Initialize();
  // Comes after the rod has moved to the grip, because the area is shifted by where the rod base
  // point stands at this moment.
  if (fishingHook) fishingHook->SetDragBoundaries();
  RotateBoat(_boatRotation);
  HoldBoat(true);
  // A second EnableFishing without a DisableFishing between them must not subscribe twice.
  if (!_listening) {
    BoatDragShared::onDragEnd.Add(this, &FishingContentController::FreezeBoat);
    _listening = true;
  }
}

void FishingContentController::PutAway() {
  if (fishingRod) fishingRod->ResetObject();
  if (fishingArea) fishingArea->ResetSlots();
  if (fishingHook) fishingHook->ResetObject();
  if (fishingRod) fishingRod->Object().SetActive(false);
  if (fishingArea) fishingArea->Object().SetActive(false);
}

// RotateBoat ends by freezing the rotation and HoldBoat(false) frees only x, so the boat leaves
// with its rotation still frozen.
void FishingContentController::DisableFishing() {
  PutAway();
  RotateBoat({0, 0, 0});
  HoldBoat(false);
  if (_listening) {
    BoatDragShared::onDragEnd.Remove(this, &FishingContentController::FreezeBoat);
    _listening = false;
  }
}

void FishingContentController::OnDestroy() {
  if (!_listening) return;
  // Left while fishing: the boat, which may live on, sails as before.
  BoatDragShared::onDragEnd.Remove(this, &FishingContentController::FreezeBoat);
  _listening = false;
  RotateBoat({0, 0, 0});
  HoldBoat(false);
}

void FishingContentController::HoldBoat(bool hold) {
  BoatDrag* boat = BoatDrag::Current();
  if (boat && boat->Rigid()) boat->Rigid()->SetFreezeX(hold);
}

// Without a current boat nothing happens, so this can run before one has arrived.
void FishingContentController::RotateBoat(Vec3 euler) {
  Ref<BoatData> data = BoatData::instance;
  if (!data || !data->CurrentBoatDrag) return;
  data->CurrentBoatDrag->AsComponent().Object().SetAngles(euler);
  FreezeBoat();
}

void FishingContentController::FreezeBoat() {
  BoatDrag* boat = BoatDrag::Current();
  if (boat && boat->Rigid()) boat->Rigid()->SetFreezeRotation(true);
}

}  // namespace Boats
