#include "games/planes/outdoor/PlaneData.h"

#include "engine/physics/colliders/Collider.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Planes {

void PlaneData::OnSetInMemoryCompleted(const Vehicles::InstanceHandle& handle) {
  Ref<SceneObject> plane = handle.Result();
  if (!plane) return;
  SetPlaneInMemory(plane, false);
  // A second choice while the garage is loading goes to the same garage.
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  if (scenes && scenes->IsLoadingScreenHidden) {
    scenes->LoadSceneWithSceneTransition(_garageScene, {}, {}, LoadingScreenHideDelay);
  }
}

void PlaneData::SetPlaneInMemory(const Ref<SceneObject>& plane, bool) {
  plane->SetParent({});
  plane->KeepAcrossScenes();
  planeInMemory = plane;
  animator = plane->GetComponent<Animator>();
  currentPlaneView = plane->GetComponent<PlaneView>();
  if (currentPlaneView) {
    if (Ref<SpriteRenderer> body = currentPlaneView->BodySprite())
      planeBodyObject = &body->Object();
  }
  plane->SetActive(false);
}

void PlaneData::OnVehicleUnload() {
  if (planeInMemory) planeInMemory->Destroy();
  planeInMemory = {};
  currentTrailController = {};
  planeBodyObject = {};
  planeBodyCollider = {};
  rotatingBody = {};
  animator = {};
  currentPlaneController = {};
  currentPlaneBehaviour = {};
  currentPlaneManualModeController = {};
  currentPlaneView = {};
  currentPlaneTakeoffController = {};
  currentPlaneLandingController = {};
  currentPlaneHitTrigger = {};
}

void PlaneData::Init() {
  if (!planeInMemory) return;
  TogglePlaneComponents(true, false);
  Vec2 offset = currentPlaneView ? currentPlaneView->garageOffset : Vec2();
  planeInMemory->SetPosition(Vec3(offset.x, offset.y, 0));
  planeInMemory->SetLocalScale(Vec3(1));
  planeInMemory->SetLocalRotation({1, 0, 0, 0});
  ResetRotatingBodyTransform();
  ResetPlaneHitTrigger();
}

void PlaneData::TogglePlaneComponents(bool newState, bool) {
  if (animator) animator->SetEnabled(newState);
}

void PlaneData::ResetRotatingBodyTransform() {
  if (!rotatingBody) return;
  rotatingBody->SetLocalPosition(Vec3(0));
  rotatingBody->SetLocalScale(Vec3(1));
  rotatingBody->SetLocalRotation({1, 0, 0, 0});
}

void PlaneData::ResetPlaneHitTrigger() {}

void PlaneData::ExitFromMiniGame() {
  TogglePlaneComponents(true, false);
  ResetPlaneHitTrigger();
  ResetRotatingBodyTransform();
  if (planeBodyCollider) planeBodyCollider->SetEnabled(false);
}

void PlaneData::SetPlaneSoundActive() {}

void PlaneData::SetPlaneActive() {
  TogglePlaneComponents(true, false);
  ShowPlane();
}

void PlaneData::ShowPlane() {
  if (planeInMemory) planeInMemory->SetActive(true);
}

}  // namespace Planes
