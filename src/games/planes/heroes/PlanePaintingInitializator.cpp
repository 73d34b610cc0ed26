#include "games/planes/heroes/PlanePaintingInitializator.h"

#include "engine/physics/colliders/Collider.h"
#include "engine/render/renderers/SortingGroup.h"
#include "games/planes/heroes/HeroPlanes.h"
#include "games/vehicles/VehicleSignals.h"

namespace Planes {

Ref<Vehicles::VehicleView> PlanePaintingInitializator::SetVehicleView() {
  return vehicleData ? Ref<Vehicles::VehicleView>(vehicleData->currentPlaneView)
                     : Ref<Vehicles::VehicleView>();
}

void PlanePaintingInitializator::OnStarted() { vehicleData->SetPlaneActive(); }

void PlanePaintingInitializator::SetupVehicle() {
  Signals::Get<Vehicles::Messaging::PlanesSignals::PlanesPaintingSceneLoadedSignal>().Dispatch();
  vehicleData->ShowPlane();
  vehicleData->TogglePlaneComponents(false, false);
  vehicleData->ResetRotatingBodyTransform();
  SetPlaneTransform();
  SetupSortingGroup();
  SetupPlaneCollider();
}

// The view lies on the plane's picture; the plane as a whole is placed.
void PlanePaintingInitializator::SetPlaneTransform() {
  if (!vehicleData->planeInMemory) return;
  SceneObject& plane = *vehicleData->planeInMemory;
  Vec2 place =
      vehicleData->currentPlaneView ? vehicleData->currentPlaneView->paintingScenePosition : Vec2();
  plane.SetPosition(Vec3(place.x, place.y, plane.Position().z));
  plane.SetLocalScale(Vec3(1));
  plane.SetRotation({1, 0, 0, 0});
}

void PlanePaintingInitializator::SetupSortingGroup() {
  if (!vehicleData->planeInMemory) return;
  SceneObject& plane = *vehicleData->planeInMemory;
  Ref<SortingGroup> group = plane.GetComponent<SortingGroup>();
  if (!group) group = plane.AddComponent<SortingGroup>();
  group->SetSortingLayer(_sortingLayerName);
  group->SetOrder(_sortingOrder);
}

// The outline stays on the body after the garage, off; the next visit takes it up again.
void PlanePaintingInitializator::SetupPlaneCollider() {
  Ref<SceneObject> body = vehicleData->planeBodyObject;
  if (!body) return;
  body->SetTag(VehicleTag);
  Ref<PolygonCollider> outline = body->GetComponent<PolygonCollider>();
  if (!vehicleData->planeBodyCollider || !outline) outline = body->AddComponent<PolygonCollider>();
  // Fitted, it follows the picture's own edge, so that a sticker let go on the sky between the
  // wing and the tail falls instead of vanishing into the clear.
  if (outline->Points().empty()) outline->SetConcave(true);
  outline->SetEnabled(true);
  vehicleData->planeBodyCollider = outline;
}

void PlanePaintingInitializator::OnDisabled() {
  if (!vehicleData) return;
  if (vehicleData->planeBodyCollider) vehicleData->planeBodyCollider->SetEnabled(false);
  if (Ref<HeroPlanes> hero = HeroPlanes::instance) hero->ExitFromColoring();
  // The kept plane hides again, painted, until the next scene shows it.
  if (vehicleData->planeInMemory) vehicleData->planeInMemory->SetActive(false);
}

void PlanePaintingInitializator::EnableStalkingColoring() {
  Ref<HeroPlanes> hero = HeroPlanes::instance;
  Ref<Vehicles::PaintDepartment> paint = Vehicles::PaintDepartment::instance;
  if (hero && paint) hero->EnableStalkingColoring(paint->BrushPoint());
}

void PlanePaintingInitializator::PlayAnimOnPaste() {
  if (Ref<HeroPlanes> hero = HeroPlanes::instance) hero->PlayAnimOnPaste();
}

void PlanePaintingInitializator::DisableStalkingColoring() {
  if (Ref<HeroPlanes> hero = HeroPlanes::instance) hero->DisableStalkingColoring();
}

}  // namespace Planes
