/*
 * Keeps the plane's attached parts in step with its speed, its mode and the scene around it. The
 * scene-loaded calls choose the sorting layer and start or reset the flames, after which a started
 * flame turns the loaded plane's speed into a scale on every frame. The hit trigger works in two
 * passes: OnFrame detaches it and sets its body's velocity, then OnLateFrame puts it back on the
 * plane's pose.
 */
#include "games/planes/vehicles/PlaneController.h"

#include "engine/tween/Tweens.h"
#include "games/planes/camera/PlaneCamera.h"
#include "games/planes/vehicles/LoadedPlane.h"

namespace Planes {

void PlaneController::OnCreate() {
  cameraOperator = Object().GetComponentInChildren<PlaneCameraOperator>(Search::All);
  _sortingGroup = GetComponent<SortingGroup>();
}

void PlaneController::OnPlanesLoaded() {
  if (_sortingGroup) SetLayerPlanes();
}

void PlaneController::OnOutDoorLoaded() {
  if (_sortingGroup) SetLayerOutdoor();
}

void PlaneController::SetLayerPlanes() {
  _sortingGroup->SetSortingLayer(_planesLayerID);
  _sortingGroup->SetOrder(_planesOrderInLayer);
}

void PlaneController::SetLayerOutdoor() {
  _sortingGroup->SetSortingLayer(_outdoorLayerID);
  _sortingGroup->SetOrder(_outdoorOrderInLayer);
}

void PlaneController::KillTweens() { Tweens::Kill(&Object()); }

void PlaneController::InitFlames() {
  // Flames listed here need _manualFlameInit set: InitFlameManually logs an error for the others
  // and does not start them.
  for (const auto& flame : _flames) {
    if (flame) flame->InitFlameManually();
  }
}

void PlaneController::StopFlames() {
  Ref<PlaneBehaviour> plane = LoadedPlane();
  // With no loaded plane the gear test is passed over and the flames do stop.
  if (plane && plane->ChassisState()) return;
  for (const auto& flame : _flames) {
    if (flame) flame->StopFlame();
  }
}

void PlaneCharachter::SetCharacter(Ref<SceneObject> hero) {
  // A null hero leaves the former animator and sorting group in place.
  if (!hero) return;
  _characterAnimator = hero->GetComponent<Animator>();
  if (characterSit) hero->SetParent(characterSit);
  _sortingGroup = hero->GetComponent<SortingGroup>();
  if (_sortingGroup) _sortingGroup->SetOrder(_characterOrder);
}

void FlameAnimationController::InitFlame() {
  if (!LoadedPlane()) return;
  if (_flameAnimator) {
    _flameAnimator->Rebind();
    _flameAnimator->SetTrigger(_initTrigger);
  }
  // Set even without an animator, because OnFrame can still scale _flameControl.
  _isInit = true;
}

void FlameAnimationController::OnPlanesLoaded() {
  if (!_manualFlameInit) InitFlame();
}

void FlameAnimationController::InitFlameManually() {
  if (_manualFlameInit) {
    InitFlame();
  } else {
    Log::Error("You're using manual flame init method. Manual Flame Init must be 'true'. ({})",
               Object().Path());
  }
}

void FlameAnimationController::ResetFlame() {
  if (_flameAnimator) _flameAnimator->Rebind();
  _isInit = false;
}

void FlameAnimationController::StopFlame() {
  // _isInit stays true, so OnFrame goes on scaling the flame after the trigger is set.
  if (_flameAnimator) _flameAnimator->SetTrigger(_stopTrigger);
}

void FlameAnimationController::OnFrame() {
  if (!_isInit || !PlaneCamera::instance) return;
  Ref<PlaneBehaviour> plane = LoadedPlane();
  if (!plane) return;
  // With the default fields a speed of 12 gives s = 12 / 24 = 0.5 and power = 0.6 + 0.5 * 0.4 =
  // 0.8; from 24 up the clamp holds it at 1.
  float s = _maxPlaneSpeed > 0 ? Clamp01(plane->Velocity() / _maxPlaneSpeed) : 0;
  float power = _minControlScale + s * (_maxControlScale - _minControlScale);
  if (_heightDependantFlames) {
    float y = PlaneCamera::instance->Object().Position().y;
    // The height is the camera's, not the plane's. Equal thresholds, as by default, would divide
    // by zero, so they give 0 and a height-dependent flame shrinks to nothing.
    float h = _minYThreshold == _maxYThreshold
                  ? 0
                  : Clamp01((y - _minYThreshold) / (_maxYThreshold - _minYThreshold));
    _yPositionMultiplier = h;
    power *= h;
  }
  _currentFlamePower = power;
  if (_flameControl) {
    Vec3 scale = _flameControl->LocalScale();
    _flameControl->SetLocalScale({power, scale.y, scale.z});
  }
  _isFast = plane->Mode() == PlaneMode::Manual || plane->Mode() == PlaneMode::Turbo;
  if (_flameAnimator) _flameAnimator->SetBool(_isFastBool, _isFast);
}

void PlaneHitTrigger::OnCreate() {
  if (!planeBehaviour) planeBehaviour = Object().GetComponentInParent<PlaneBehaviour>(Search::All);
  if (!hitTriggerRigidbody2D) hitTriggerRigidbody2D = GetComponent<Body>();
}

void PlaneHitTrigger::OnFrame() {
  if (!planeBehaviour) return;
  if (!_detached && planeBehaviour->Mode() != PlaneMode::None) {
    SceneObject& plane = planeBehaviour->Object();
    // The offset is taken once, before the parent link is cut. Inverting the whole matrix takes
    // the plane's scale out too, so FollowPlane still places the trigger correctly if the plane is
    // later scaled or mirrored.
    Mat4 toPlane = glm::inverse(plane.LocalToWorld());
    _localPosition = TransformPoint(toPlane, Object().Position());
    _localRotation = glm::inverse(plane.Rotation()) * Object().Rotation();
    Object().SetParent(nullptr);
    _detached = true;
  }
  if (hitTriggerRigidbody2D) {
    Vec3 d = planeBehaviour->Direction();
    hitTriggerRigidbody2D->SetVelocity(planeBehaviour->Velocity() * Vec2(d.x, d.y));
  }
}

// Whatever moved the plane this frame (its own flight, a clamp, a tween, a place of the world
// that carries it), the trigger stands where the plane does.
void PlaneHitTrigger::FollowPlane() {
  SceneObject& plane = planeBehaviour->Object();
  Object().SetPosition(TransformPoint(plane.LocalToWorld(), _localPosition));
  Object().SetRotation(plane.Rotation() * _localRotation);
}

void PlaneHitTrigger::OnLateFrame() {
  if (!planeBehaviour) return;
  if (_detached) FollowPlane();
  // A detached trigger no longer inherits the plane's scale, so it is copied.
  Object().SetLocalScale(planeBehaviour->Object().LocalScale());
}

void ChassisBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  if (Ref<PlaneBehaviour> plane = animator.GetComponent<PlaneBehaviour>()) {
    plane->ChangeChassisState(true);
  }
}

void ChassisBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
  if (Ref<PlaneBehaviour> plane = animator.GetComponent<PlaneBehaviour>()) {
    plane->ChangeChassisState(false);
  }
}

void TurnBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
  // A bool parameter holds its value until it is written, so without this the turn would still
  // read as requested.
  animator.SetBool("Turn", false);
}

}  // namespace Planes
