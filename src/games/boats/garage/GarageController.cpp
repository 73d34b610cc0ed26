/*
 * Prepares the chosen boat for painting and undoes that when the garage is disabled.
 * SetVehicleView stores the boat's view and drag, which the other methods rely on, so it has to
 * come before SetupVehicle. SetupVehicle places and freezes the boat, then brings the hero aboard
 * and quiets the boat's other parts. Whether the hero is reused, loaded, missing or fails to load,
 * each path ends by taking the loading screen down. The hero's load handle is static and outlives
 * the controller.
 */
#include "games/boats/garage/GarageController.h"

#include "core/signals/SceneTransition.h"
#include "engine/input/Input.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/boat/BoatsAnimation.h"
#include "games/boats/toys/DropToBoat.h"
#include "games/vehicles/VehicleSignals.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Boats {

using Game::ScenesScript::GlobalSceneManager;

// Without vehicle data both references are emptied, so nothing is kept from an earlier boat. An
// empty view is logged and returned as it is.
Ref<Vehicles::VehicleView> GarageController::SetVehicleView() {
  _currentBoatView = vehicleData ? vehicleData->CurrentBoatView : Ref<BoatView>();
  _currentBoatDrag = vehicleData ? vehicleData->CurrentBoatDrag : Ref<BoatDragShared>();
  if (!_currentBoatView) {
    Log::Error("Boat is null in Garage");
    // The row's tap left the loading screen up for this garage to take down.
    HideLoadingScreenSoon();
  }
  return _currentBoatView;
}

void GarageController::OnEnabled() {
  Signals::Get<Vehicles::Messaging::ScenesSignals::PaintingSceneEnterSignal>().AddListener(
      this, &GarageController::ShowBoat);
}

void GarageController::ShowBoat() {
  if (vehicleData && _currentBoatView) vehicleData->ShowBoat();
}

void GarageController::OnStarted() {
  if (vehicleData) vehicleData->SetBoatActive();
}

void GarageController::SetupVehicle() {
  // Needs a view found by SetVehicleView; unlike OnDisabled, this does not test for it.
  BoatView& view = *_currentBoatView;
  view.SwitchCollider(false);
  SceneObject& boat = view.Object();
  boat.SetTag(std::string(ConstantsBoat::boatTag));
  if (_currentBoatDrag) _currentBoatDrag->SetSortingOrder(ConstantsBoat::onSceneOrder);
  boat.SetLocalScale(Vec3(1));
  boat.SetRotation({1, 0, 0, 0});
  // The painting place supplies x and y, while the boat keeps its own depth.
  Vec3 at = boat.Position();
  boat.SetPosition(Vec3(view.paintingScenePosition.x, view.paintingScenePosition.y, at.z));
  // A static body is not moved by gravity or forces while the boat is being painted; OnDisabled
  // makes it kinematic.
  if (Ref<Body> body = boat.GetComponent<Body>()) body->SetType(BodyType::Static);
  if (_currentBoatDrag) _currentBoatDrag->AsComponent().SetEnabled(false);
  CreateHero();
  SwitchOffComponents();
}

void GarageController::CreateHero() {
  IslandType type = vehicleData ? vehicleData->GarageType : IslandType::None;
  // The first entry for the garage type wins, so a later duplicate is never reached. Without
  // vehicle data the search is for None.
  for (const HeroData& entry : hero) {
    if (entry.garageType == type) return LoadHero(entry.heroAsset);
  }
  // A boat without a hero of its own is painted alone.
  HideLoadingScreenSoon();
}

void GarageController::LoadHero(const TemplateKey& heroReference) {
  // A hero that already exists is woken and set up again instead of loading a second one.
  if (Ref<HeroShared> existing = HeroShared::instance) {
    existing->AsComponent().Object().SetActive(true);
    existing->SetUpColoring();
    HideLoadingScreenSoon();
    return;
  }
  Ref<SceneObject> seat = _currentBoatDrag ? _currentBoatDrag->HeroPosition() : nullptr;
  // A boat with no seat to offer carries the hero on its own root object.
  if (!seat && _currentBoatView) seat = &_currentBoatView->Object();
  // The handle is shared across garages and may still hold an earlier hero, so that one is
  // released before the new load takes its place.
  _heroOperationHandle.Release();
  _heroOperationHandle = engine::Delivery::Instantiate(heroReference, {.parent = seat});
  _heroOperationHandle.OnCompleted({this, &GarageController::OnHeroLoaded});
}

void GarageController::OnHeroLoaded(const Vehicles::InstanceHandle& handle) {
  // The result is empty when the load failed. The setup is then skipped, but the loading screen
  // below still goes.
  Ref<SceneObject> heroObject = handle.Result();
  if (heroObject) {
    if (Ref<HeroShared> loaded = heroObject->GetComponentInChildren<HeroShared>(Search::All)) {
      loaded->SetUpColoring();
    }
    // The hero was created under the seat, so a zero local position sets it exactly there.
    heroObject->SetLocalPosition({0, 0, 0});
    // The hero goes with the row's load, which the garage does not live to see.
    SceneTransition::OnBoatSelectionLoaded.Add(&*heroObject, [] { UnloadHero(); });
  }
  HideLoadingScreenSoon();
}

// Static, so the scene signal can call it without keeping a pointer to a garage that may be gone.
void GarageController::UnloadHero() { _heroOperationHandle.Release(); }

void GarageController::HideLoadingScreenSoon() { StartRoutine(HideLoadingScreen()); }

Task<> GarageController::HideLoadingScreen() {
  // Holds the screen for another half second before the signal takes it down.
  co_await RealSeconds(LoadingScreenHideDelay);
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
}

void GarageController::SwitchOffComponents() {
  // Nothing can come aboard in the garage, nor ride from it to the chart.
  if (Ref<DropToBoat> hold = DropToBoat::Instance) {
    hold->EnableCollider(false);
    if (Ref<SceneObject> container = hold->objectsContainer()) container->SetActive(false);
  }
  if (Ref<HeroShared> existing = HeroShared::instance) existing->SetEatingEnabled(false);
  // Back from a voyage the boat stands as it first came, its bow wave and all.
  if (Ref<BoatsAnimation> animation = _currentBoatView->GetComponent<BoatsAnimation>()) {
    // The animator is put back to its start before the components are switched off, so the boat is
    // painted in its resting pose.
    animation->RebindAnimator();
    animation->OnEnableComponents(false);
  }
}

void GarageController::OnDisabled() {
  // Done before the check for a boat, so a garage that never found one still stops listening.
  Signals::Get<Vehicles::Messaging::ScenesSignals::PaintingSceneEnterSignal>().RemoveListenersOf(
      this);
  DisableRidadUduzu();
  if (!_currentBoatView) return;
  // From here on the settings made for painting are turned round: the collider, hold, eating and
  // body go back to work, and the hero leaves its colouring mode.
  _currentBoatView->SwitchCollider(true);
  if (Ref<DropToBoat> hold = DropToBoat::Instance) {
    if (Ref<SceneObject> container = hold->objectsContainer()) container->SetActive(true);
    hold->EnableCollider(true);
  }
  if (Ref<HeroShared> existing = HeroShared::instance) {
    existing->SetEatingEnabled(true);
    existing->ExitFromColoring();
  }
  if (_currentBoatDrag) {
    if (Ref<Body> body = _currentBoatView->GetComponent<Body>()) body->SetType(BodyType::Kinematic);
    // Clears any leftover speed so the boat does not drift off once it is handed back.
    _currentBoatDrag->ResetRigidbodyVelocity();
    _currentBoatDrag->SetSortingOrder(ConstantsBoat::behindDoorOrder);
    _currentBoatDrag->OnEnableComponents(true);
  }
}

}  // namespace Boats
