/*
 * Two delayed calls from the first frame drive the flight's start: one opens the gate, the other
 * runs AnimatePlane, which signals the engine start, schedules the gate's closing and runs a
 * two-part tween that ends in ActivatePlaneComponents. Plane, data and garage are looked up again
 * at each step and may be absent, in which case the step does less or nothing.
 */
#include "games/planes/world/PlaneGarageController.h"

#include "games/planes/camera/PlaneCamera.h"
#include "games/planes/outdoor/OutdoorPieces.h"
#include "games/planes/outdoor/PlaneData.h"
#include "games/planes/spawning/Spawners.h"
#include "games/planes/vehicles/LoadedPlane.h"
#include "games/planes/world/Blocks.h"
#include "games/vehicles/VehicleSignals.h"

namespace Planes {

namespace {

// Null when the current block has no hangar or the hangar holds no garage; both gate calls then do
// nothing.
Ref<PlanesGarageNew> CurrentGarage() {
  Ref<SceneObject> hangar = Blocks::BlockManagerNew::GetCurrentBlockHangar();
  return hangar ? hangar->GetComponentInChildren<PlanesGarageNew>(Search::All) : nullptr;
}

}  // namespace

Ref<SceneObject> PlaneGarageController::Plane() const {
  Ref<PlaneBehaviour> plane = LoadedPlane();
  return plane ? Ref<SceneObject>(&plane->Object()) : nullptr;
}

void PlaneGarageController::OnFirstFrame() {
  SetPlaneTransform();
  CallAfter(_gateOpenDelay, [this] { OpenGate(); });
  _pendingAnimation = CallAfter(_doorOpenDuration, [this] { AnimatePlane(); });
}

void PlaneGarageController::OnDisable() {
  // Stopped first, so that AnimatePlane cannot begin a new roll-out after the tweens are killed.
  _pendingAnimation.Stop();
  _rollOut.Kill();
  if (Ref<SceneObject> plane = Plane()) Tweens::Kill(plane);
}

void PlaneGarageController::SetPlaneTransform() {
  Ref<PlaneData> data = PlaneData::instance;
  Ref<SceneObject> plane = Plane();
  if (!plane) return;
  if (data && data->rotatingBody) data->rotatingBody->SetLocalScale(Vec3(1));
  plane->SetAngles(Vec3(0));
  // Without a current view the plane keeps its own x and y; z becomes 0 either way.
  Vec2 at = data && data->currentPlaneView ? data->currentPlaneView->planesScenePosition
                                           : Vec2(plane->Position());
  plane->SetPosition({at, 0});
}

void PlaneGarageController::OpenGate() {
  if (Ref<PlanesGarageNew> garage = CurrentGarage()) garage->OpenGate();
}

void PlaneGarageController::CloseGate() {
  if (Ref<PlanesGarageNew> garage = CurrentGarage()) garage->CloseGate();
}

void PlaneGarageController::AnimatePlane() {
  Ref<PlaneBehaviour> behaviour = LoadedPlane();
  if (!behaviour) return;
  if (Ref<PlaneData> data = PlaneData::instance) data->SetPlaneSoundActive();
  Signals::Get<::Vehicles::Messaging::AirVehicleFlyingStateSignal>().Dispatch(
      ::Vehicles::AirVehicleFlyingState::StartEngine);
  SceneObject& plane = behaviour->Object();
  // A plane at x = 2 leaves the garage at 2.5 and then rolls on to 15.5.
  Vec3 exit{plane.Position().x + _garageExitDistance, behaviour->MinY(), 0};
  CallAfter(_gateCloseDelay, [this] { CloseGate(); });
  if (Ref<PlaneCamera> camera = PlaneCamera::instance) camera->SetTarget(&plane);
  // AnimatePlane can also be run as an operation; an earlier sequence left running would pull at
  // the same plane.
  _rollOut.Kill();
  _rollOut = Tweens::Sequence()
                 .Append(Tweens::Move(&plane, exit, _garageExitDuration).Ease(Ease::Linear))
                 .Append(Tweens::MoveX(&plane, exit.x + _departureDistance, _departureDuration)
                             .Ease(Ease::InSine))
                 .AppendCall({this, &PlaneGarageController::ActivatePlaneComponents});
}

void PlaneGarageController::ActivatePlaneComponents() {
  if (Ref<PlaneData> data = PlaneData::instance) data->TogglePlaneComponents(true, true);
  Environment::Spawning::SpawnerBase::isSpawningAllowed = true;
}

}  // namespace Planes
