/*
 * Steers the lens, lead offset and dampings of a virtual camera. OnLateFrame recomputes the wanted
 * offset and field of view from the plane and eases the real ones towards them, while zooms,
 * damping pulses and the bounds' move run as tweens. CanUpdate decides who owns the lens: while it
 * is set, the per-frame easing writes the field of view, so a lasting zoom needs it cleared.
 * PlaneCameraOperator filters repeated requests before they reach the shared instance.
 */
#include "games/planes/camera/PlaneCamera.h"

#include "games/planes/scenecontrol/PlaneGameSession.h"
#include "games/planes/vehicles/LoadedPlane.h"
#include "games/planes/vehicles/PlaneLandingController.h"

namespace Planes {

void PlaneCamera::OnCreate() {
  instance = this;
  mCamera = GetComponent<Camera>();
  if (!_virtualCamera) _virtualCamera = GetComponent<VirtualCamera>();
}

void PlaneCamera::OnFirstFrame() {
  // The lens as the scene set it is the narrowest view; the speed only widens from here. Without
  // any camera it is taken as 60 degrees.
  _normalView = _virtualCamera ? _virtualCamera->FieldOfView()
                : mCamera      ? mCamera->FieldOfView()
                               : 60;
  newFieldOfView = _normalView;
  _planeBehaviour = LoadedPlane();
  if (_target) {
    mTargetPrevPosition = _target->Position();
  } else if (PlaneGameSession::instance) {
    if (Ref<SceneObject> hangar = PlaneGameSession::instance->GetCurrentHangar()) {
      mTargetPrevPosition = hangar->Position();
    }
  }
  // Scales the lead to the screen's width: 1 becomes 2 at an aspect of 2. It multiplies in place,
  // so it must run just once.
  if (mCamera) _xOffset *= mCamera->Aspect();
  // onLanding is shared by the whole class, so this camera's listener has to be taken off again in
  // OnDestroy.
  PlaneLandingController::onLanding.RemoveAllOf(this);
  PlaneLandingController::onLanding.Add(this, &PlaneCamera::SetMaxFieldOfView);
}

void PlaneCamera::OnDestroy() {
  PlaneLandingController::onLanding.RemoveAllOf(this);
  _zoomTween.Kill();
  _cameraSequence.Kill();
  _boundsTween.Kill();
}

void PlaneCamera::SetTargetObject(Ref<SceneObject> target) {
  if (target == _target) return;
  _target = target;
  mTargetPrevPosition = target ? target->Position() : Vec3(0);
  if (target) SetTarget(target);
}

void PlaneCamera::FollowPlane() {
  if (Ref<PlaneBehaviour> plane = LoadedPlane()) SetTargetObject(&plane->Object());
}

void PlaneCamera::SetTarget(Ref<SceneObject> target) {
  if (_virtualCamera) _virtualCamera->SetFollow(target);
}

void PlaneCamera::Zoom(float fov, float duration) {
  _zoomTween.Kill();
  if (!_virtualCamera) return;
  _zoomTween = Tweens::To(_virtualCamera, &VirtualCamera::FieldOfView,
                          &VirtualCamera::SetFieldOfView, fov, duration);
}

void PlaneCamera::FinishTransition(Ref<SceneObject> target, float zoom, float duration) {
  // Must be cleared, or OnLateFrame would keep pulling the lens back towards newFieldOfView during
  // the zoom.
  CanUpdate = false;
  SetTarget(target);
  Zoom(zoom, duration);
  _boundsTween.Kill();
  if (_cameraBounds) _boundsTween = Tweens::MoveY(_cameraBounds, FinishBoundsY, duration);
}

float PlaneCamera::XDamping() const {
  return _virtualCamera ? _virtualCamera->Framing().XDamping() : 0;
}

float PlaneCamera::YDamping() const {
  return _virtualCamera ? _virtualCamera->Framing().YDamping() : 0;
}

void PlaneCamera::SetDampings(float x, float y) {
  if (!_virtualCamera) return;
  _virtualCamera->Framing().SetXDamping(x);
  _virtualCamera->Framing().SetYDamping(y);
}

void PlaneCamera::PlayForward(float xDamping, float yDamping, float forwardDuration,
                              float backDuration) {
  // Two sequences would write the same dampings in turn, so the earlier pulse ends here, wherever
  // it stands. The new one starts from the values reached.
  _cameraSequence.Kill();
  if (!_virtualCamera) return;
  Ref<VirtualCamera> rig = _virtualCamera;
  FramingFollower* framing = &rig->Framing();
  auto x = [framing] { return framing->XDamping(); };
  auto y = [framing] { return framing->YDamping(); };
  auto setX = [framing](float v) { framing->SetXDamping(v); };
  auto setY = [framing](float v) { framing->SetYDamping(v); };
  // Append starts a step after the previous one and Join runs beside it, so x and y rise together
  // and then fall together. With 0.5 and 3 seconds the pulse lasts 3.5.
  _cameraSequence = Tweens::Sequence()
                        .Append(Tweens::To<float>(rig, x, setX, xDamping, forwardDuration))
                        .Join(Tweens::To<float>(rig, y, setY, yDamping, forwardDuration))
                        .Append(Tweens::To<float>(rig, x, setX, 0.f, backDuration))
                        .Join(Tweens::To<float>(rig, y, setY, 0.f, backDuration))
                        .Ease(Ease::Linear);
}

void PlaneCamera::PlayBackward(float duration) {
  _cameraSequence.Kill();
  if (!_virtualCamera) return;
  Ref<VirtualCamera> rig = _virtualCamera;
  FramingFollower* framing = &rig->Framing();
  _cameraSequence = Tweens::Sequence()
                        .Append(Tweens::To<float>(
                            rig, [framing] { return framing->XDamping(); },
                            [framing](float v) { framing->SetXDamping(v); }, 0.f, duration))
                        .Join(Tweens::To<float>(
                            rig, [framing] { return framing->YDamping(); },
                            [framing](float v) { framing->SetYDamping(v); }, 0.f, duration))
                        .Ease(Ease::Linear);
}

void PlaneCamera::ResetVirtualCamera() {
  // The running pulse has to go first, or it would raise the dampings again after they are zeroed.
  _cameraSequence.Kill();
  _newOffset = Vec2(0);
  SetDampings(0, 0);
}

void PlaneCamera::ClearOffset() {
  _newOffset = Vec2(0);
  if (!_virtualCamera) return;
  if (auto* offset = _virtualCamera->Extension<CameraOffset>()) offset->offset = Vec3(0);
}

void PlaneCamera::SetMaxFieldOfView() {
  // With the flag off OnLateFrame no longer recomputes newFieldOfView, but still eases the lens
  // towards it.
  _canUpdateFieldOfView = false;
  newFieldOfView = _maxFieldOfView;
}

float PlaneCamera::RatioY() const {
  // Equal bounds would divide by zero; they count as the bottom.
  if (mMinPosition.y == mMaxPosition.y) return 0;
  return Clamp01((Object().Position().y - mMinPosition.y) / (mMaxPosition.y - mMinPosition.y));
}

float PlaneCamera::RatioYBackground() const {
  if (mMinPosition.y == BackgroundTop) return 0;
  // With the lower bound at 0, a height of 35 gives 0.5, and 70 or more gives 1.
  return Clamp01((Object().Position().y - mMinPosition.y) / (BackgroundTop - mMinPosition.y));
}

void PlaneCamera::UpdatePositions() {
  if (!mFollowToTarget || !_target) return;
  Vec3 at = Object().Position();
  Vec2 d = Vec2(_target->Position()) - Vec2(at);
  // The step is a share of the remaining way: damping 3 at 0.02 seconds covers 6 percent. Within
  // mMinDistance it jumps the rest, since such shares alone would never quite arrive.
  float fraction = glm::length(d) <= mMinDistance ? 1 : Clamp01(Time::Delta() * mDamping);
  Vec3 next{at.x + d.x * fraction, at.y + d.y * fraction, at.z};
  Object().SetPosition(glm::clamp(next, mMinPosition, mMaxPosition));
}

void PlaneCamera::OnLateFrame() {
  if (!CanUpdate) return;
  // The plane may load after the first frame, so the search repeats until one is found.
  if (!_planeBehaviour) _planeBehaviour = LoadedPlane();
  float dt = Time::Delta();
  PlaneMode mode = _planeBehaviour ? _planeBehaviour->Mode() : PlaneMode::None;
  bool leads = mode == PlaneMode::Manual || mode == PlaneMode::Turbo;
  // Flying right leads to the right and left to the left; a climb straight up has no horizontal
  // direction and no lead. In other modes the offset eases back to the centre.
  _newOffset = leads ? Vec2(_xOffset * _planeBehaviour->Direction().x, 0) : Vec2(0);
  if (_virtualCamera) {
    if (auto* offset = _virtualCamera->Extension<CameraOffset>()) {
      Vec2 eased = Lerp(Vec2(offset->offset), _newOffset, _offsetChangeSpeed * dt);
      offset->offset = {eased, 0};
    }
  }
  if (_canUpdateFieldOfView) {
    float speed = _planeBehaviour ? _planeBehaviour->Velocity() : 0;
    // From a normal view of 60 and a limit of 67, speed 5 gives 65 and speed 20 gives 67. The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp requires.
    newFieldOfView =
        std::clamp(_normalView + speed, _normalView, std::max(_normalView, _maxFieldOfView));
  }
  if (_virtualCamera) {
    _virtualCamera->SetFieldOfView(
        Lerp(_virtualCamera->FieldOfView(), newFieldOfView, _fieldOfViewChangeSpeed * dt));
  }
}

void PlaneCameraOperator::PlayForward() {
  if (_mode == Mode::Forward) return;
  _mode = Mode::Forward;
  if (PlaneCamera::instance) PlaneCamera::instance->PlayForward(3.5f, 2, 0.5f, 3);
}

void PlaneCameraOperator::PlayTurbo() {
  // Unlike PlayForward there is no early return, so a boost replaces a pulse already begun. The
  // mode it leaves makes later PlayForward calls do nothing until PlayBackward or SetModeNone.
  _mode = Mode::Forward;
  if (PlaneCamera::instance) PlaneCamera::instance->PlayForward(2.5f, 1, 0.5f, 3);
}

void PlaneCameraOperator::PlayBackward() {
  if (_mode == Mode::Back) return;
  _mode = Mode::Back;
  if (PlaneCamera::instance) PlaneCamera::instance->PlayBackward(2);
}

void FollowCamera::OnLateFrame() {
  if (!CameraTransform) return;
  Vec3 at = Object().Position();
  Object().SetPosition({CameraTransform->Position().x, at.y, at.z});
}

}  // namespace Planes
