/*
 * Borrows the vehicle that StandInVehicleData keeps, resets its pose and collider for painting,
 * and afterwards only switches it off, so the same object can be shown again.
 */
#include "games/vehicles/standin/StandInGarage.h"

#include "engine/physics/colliders/Collider.h"

namespace Vehicles {

Ref<VehicleView> StandInPaintingInitializator::SetVehicleView() {
  return vehicleData ? vehicleData->CurrentView() : Ref<VehicleView>();
}

void StandInPaintingInitializator::OnStarted() {
  if (Ref<SceneObject> vehicle = vehicleData->Vehicle()) vehicle->SetActive(true);
}

void StandInPaintingInitializator::SetupVehicle() {
  SceneObject& vehicle = currentVehicleView->Object();
  if (vehicleSpawnPoint) vehicle.SetPosition(vehicleSpawnPoint->Position());
  vehicle.SetLocalScale(Vec3(1));
  // The identity rotation, which clears any tilt left on the kept vehicle.
  vehicle.SetRotation({1, 0, 0, 0});
  vehicle.SetTag(VehicleTag);
  // The vehicle outlives a visit, so an outline from an earlier one is used again instead of
  // adding a second, and enabled because OnDisabled turned it off.
  Ref<PolygonCollider> outline = vehicle.GetComponent<PolygonCollider>();
  if (!outline) outline = vehicle.AddComponent<PolygonCollider>();
  outline->SetEnabled(true);
}

// The kept vehicle goes back to hiding, painted, until the next scene shows it.
void StandInPaintingInitializator::OnDisabled() {
  if (!currentVehicleView) return;
  if (auto outline = currentVehicleView->Object().GetComponent<PolygonCollider>()) {
    outline->SetEnabled(false);
  }
  currentVehicleView->Object().SetActive(false);
}

}  // namespace Vehicles
