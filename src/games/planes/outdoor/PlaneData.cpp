/*
 * Takes a freshly made plane out of its scene, remembers its parts and hides it, so that later
 * scenes can show, park or unload the same object. `SetPlaneInMemory` has to run first, as the
 * other calls work on the references it gathers; a part may be missing, which the code checks
 * before use. `TogglePlaneComponents` is the shared reset behind `Init`, `SetPlaneActive` and
 * `ExitFromMiniGame`: it brings the plane to a stop as well as switching its parts.
 * `OnVehicleUnload` ends the cycle by destroying the plane.
 */
#include "games/planes/outdoor/PlaneData.h"

#include "engine/physics/Body.h"
#include "games/planes/audio/AirVehicleSound.h"
#include "games/planes/camera/PlaneCamera.h"
#include "games/planes/heroes/HeroPlanes.h"
#include "games/planes/outdoor/OutdoorPieces.h"
#include "games/planes/trail/TrailController.h"
#include "games/planes/vehicles/PlaneBehaviour.h"
#include "games/planes/vehicles/PlaneController.h"
#include "games/planes/vehicles/PlaneLandingController.h"
#include "games/planes/vehicles/PlaneManualModeController.h"
#include "games/planes/vehicles/PlaneTakeoffController.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Planes {

namespace {

constexpr Vec3 Right{1, 0, 0};

}  // namespace

void PlaneData::OnEnabled() { Vehicles::Seam<Vehicles::IFlownVehicle>::Fill(*this, *this); }

void PlaneData::OnDisabled() { Vehicles::Seam<Vehicles::IFlownVehicle>::Empty(*this); }

void PlaneData::OnSetInMemoryCompleted(const Vehicles::InstanceHandle& handle) {
  Ref<SceneObject> plane = handle.Result();
  // Without a result the plane kept so far, if any, stays as it is.
  if (!plane) return;
  // Has to come before `OnOutDoorLoaded`, which reaches the controller and the flames through the
  // references set here.
  SetPlaneInMemory(plane, false);
  // Planes are chosen in the yard.
  OnOutDoorLoaded();
}

void PlaneData::OpenScene(const std::string& scene) {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  if (!scenes || !scenes->IsLoadingScreenHidden) return;
  scenes->LoadSceneWithSceneTransition(scene, {this, &PlaneData::OnPaintingSceneLoadStart}, {},
                                       LoadingScreenHideDelay);
}

void PlaneData::OnOutDoorLoaded() {
  if (!planeInMemory) return;
  if (currentPlaneController) currentPlaneController->OnOutDoorLoaded();
  // When `OnSetInMemoryCompleted` leads here the plane is already inactive, so the search has to
  // reach inactive children too.
  for (const auto& flame :
       planeInMemory->GetComponentsInChildren<FlameAnimationController>(Search::All)) {
    flame->OnOutDoorLoaded();
  }
}

void PlaneData::OnPaintingSceneLoadStart() {
  if (!planeInMemory) return;
  for (const auto& flame :
       planeInMemory->GetComponentsInChildren<FlameAnimationController>(Search::All)) {
    flame->OnPaintingSceneLoadStart();
  }
}

// Looks the parts up once and keeps the references. Parts fetched with `GetComponent` must sit on
// the plane's root, while the view, landing, hit trigger and sounds may sit deeper. A part that
// this plane lacks becomes null, replacing the one remembered from the plane before.
void PlaneData::SetPlaneInMemory(const Ref<SceneObject>& plane, bool) {
  plane->SetParent({});
  plane->KeepAcrossScenes();
  planeInMemory = plane;
  animator = plane->GetComponent<Animator>();
  currentPlaneController = plane->GetComponent<PlaneController>();
  currentPlaneBehaviour = plane->GetComponent<PlaneBehaviour>();
  currentPlaneManualModeController = plane->GetComponent<PlaneManualModeController>();
  currentPlaneTakeoffController = plane->GetComponent<PlaneTakeoffController>();
  currentPlaneView = plane->GetComponentInChildren<PlaneView>(Search::All);
  currentPlaneLandingController =
      plane->GetComponentInChildren<PlaneLandingController>(Search::All);
  currentPlaneHitTrigger = plane->GetComponentInChildren<PlaneHitTrigger>(Search::All);
  currentPlaneSound = plane->GetComponentInChildren<AirVehicleSound>(Search::All);
  currentSinglePlaneSound = plane->GetComponentInChildren<AirVehicleSingleSound>(Search::All);
  currentTrailController = plane->GetComponent<TrailController>();
  // Cleared first, so that a plane without a view or body sprite does not keep the body of the
  // plane before it.
  planeBodyObject = {};
  if (currentPlaneView) {
    if (Ref<SpriteRenderer> body = currentPlaneView->BodySprite())
      planeBodyObject = &body->Object();
  }
  rotatingBody = currentPlaneController ? currentPlaneController->rotatingBody : nullptr;
  plane->SetActive(false);
}

// The hero and the hit trigger may have left the plane's tree: they go with it.
void PlaneData::OnVehicleUnload() {
  // Listeners are dropped while the behaviour still exists, so a status change during the teardown
  // cannot call them.
  if (currentPlaneBehaviour) currentPlaneBehaviour->FlightStatusChanged().RemoveAll();
  if (Ref<HeroPlanes> hero = HeroPlanes::instance) hero->Object().Destroy();
  if (currentPlaneHitTrigger) currentPlaneHitTrigger->Object().Destroy();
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
  // Also stops the plane and sets its mode to None, so the pose below is given to a plane at rest.
  TogglePlaneComponents(true, false);
  Vec2 offset = currentPlaneView ? currentPlaneView->garageOffset : Vec2();
  // The plane has no parent, so the offset is a world position: a `garageOffset` of (2, -1) puts
  // it at (2, -1, 0).
  planeInMemory->SetPosition(Vec3(offset.x, offset.y, 0));
  planeInMemory->SetLocalScale(Vec3(1));
  planeInMemory->SetLocalRotation({1, 0, 0, 0});
  ResetRotatingBodyTransform();
  ResetPlaneHitTrigger();
}

// Resets the plane whatever `newState` is: velocity 0, heading right, mode None. Calling it with
// true in mid-flight therefore halts the plane rather than leaving it flying. The painting garage
// passes (false, false) for a still plane; `Init` and `ExitFromMiniGame` pass (true, false) for
// one that is parked but ready.
void PlaneData::TogglePlaneComponents(bool newState, bool isTakeOffEnabled) {
  if (animator) {
    // Rebinding comes before the switch and happens in both directions, so a plane being turned
    // off is not left in the middle of an animation.
    animator->Rebind();
    animator->SetEnabled(newState);
  }
  if (currentPlaneBehaviour) {
    PlaneBehaviour& plane = *currentPlaneBehaviour;
    plane.SetMinY(plane.StartMinY());
    plane.SetVelocity(0);
    plane.SetDirectionAndTarget(Right);
    plane.SetOrientation(1);
    plane.SetMode(PlaneMode::None);
    plane.SetEnabled(newState);
  }
  if (currentPlaneManualModeController) currentPlaneManualModeController->SetEnabled(newState);
  if (currentPlaneLandingController) currentPlaneLandingController->SetEnabled(newState);
  if (currentPlaneSound) currentPlaneSound->SetEnabled(newState);
  if (currentSinglePlaneSound) currentSinglePlaneSound->SetEnabled(newState);
  if (currentPlaneHitTrigger) {
    currentPlaneHitTrigger->SetEnabled(newState);
    // The collider is switched along with its trigger, since disabling one component leaves the
    // others on the object running.
    if (auto collider = currentPlaneHitTrigger->Object().GetComponent<Collider>()) {
      collider->SetEnabled(newState);
    }
  }
  Ref<HeroPlanes> hero = HeroPlanes::instance;
  if (hero) {
    // The hero may have been moved elsewhere, so it goes back under `heroPosition` first, and the
    // reset after it runs with that parent in place.
    if (currentPlaneController && currentPlaneController->heroPosition) {
      hero->Object().SetParent(currentPlaneController->heroPosition, Keep::Local);
    }
    hero->ResetTransform();
    // Enabling the manual mode does not hand over the steering: control is withdrawn here even
    // when `newState` is true.
    if (currentPlaneManualModeController) currentPlaneManualModeController->SetCanControl(false);
    if (currentPlaneTakeoffController) currentPlaneTakeoffController->SetEnabled(newState);
  }
  if (currentTrailController) currentTrailController->SetEnabled(newState);
  // Comes last so that it wins over `newState`: with (false, true) the other parts are off and the
  // take-off alone is on.
  if (isTakeOffEnabled && currentPlaneTakeoffController) {
    currentPlaneTakeoffController->SetEnabled(true);
  }
}

void PlaneData::ResetRotatingBodyTransform() {
  // These values are relative to the plane, so the body lines up with its root again wherever the
  // plane stands.
  if (rotatingBody) {
    rotatingBody->SetLocalPosition(Vec3(0));
    rotatingBody->SetLocalScale(Vec3(1));
    rotatingBody->SetLocalRotation({1, 0, 0, 0});
  }
  if (!planeInMemory) return;
  if (auto line = planeInMemory->GetComponent<PlaneLineRenderer>()) line->ResetLineRenderer();
}

// Sets fixed values instead of restoring saved ones, so it can be repeated without harm and does
// not depend on what held the plane before. The velocity is cleared too, because a kinematic body
// keeps moving with the velocity it has.
void PlaneData::ResetPlaneHitTrigger() {
  if (!currentPlaneHitTrigger) return;
  Ref<Body> body = currentPlaneHitTrigger->Object().GetComponent<Body>();
  if (!body) return;
  body->SetType(BodyType::Kinematic);
  body->SetContinuous(true);
  body->SetFreezeX(false);
  body->SetFreezeY(false);
  body->SetFreezeRotation(false);
  body->SetVelocity(Vec2(0));
}

void PlaneData::ExitFromMiniGame() {
  TogglePlaneComponents(true, false);
  ResetPlaneHitTrigger();
  ResetRotatingBodyTransform();
  // The outline belongs to the painting garage and is null until a first visit there.
  if (planeBodyCollider) planeBodyCollider->SetEnabled(false);
  // Switching the parts on parks the plane where the zone put it, ready for a take-off: the child's
  // next tap takes it up again, as from the hangar, and it flies on.
  if (Ref<PlaneCamera> camera = PlaneCamera::instance) {
    // The camera may have been given another target meanwhile, so it is pointed at the plane
    // again.
    if (planeInMemory) camera->SetTargetObject(planeInMemory);
  }
}

void PlaneData::SetPlaneSoundActive() {
  if (currentPlaneSound) currentPlaneSound->SetEnabled(true);
}

void PlaneData::SetPlaneActive() {
  // The parts are reset before the plane is shown, so that a hidden plane does not appear in its
  // old state.
  TogglePlaneComponents(true, false);
  ShowPlane();
}

void PlaneData::ShowPlane() {
  // Undoes the hiding at the end of `SetPlaneInMemory` and changes nothing else about the plane.
  if (planeInMemory) planeInMemory->SetActive(true);
}

}  // namespace Planes
