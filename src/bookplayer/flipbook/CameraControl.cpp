/*
 * Steers the camera over the book by two separate routes. A view change swings the wrapper round
 * the book in a tween, while other code writes a target pose that the camera eases towards; both
 * count in `cameraMoving`, and while it is above zero no tilt runs. Each late frame smooths first,
 * then turns the rotator from sway and drag, and reads the pointer last, so a drag shows from the
 * next frame on.
 */
#include "bookplayer/flipbook/CameraControl.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/pointers/EventSystem.h"
#include "engine/pointers/Raycaster.h"
#include "engine/tasks/Time.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer::FlipBook {
namespace {

constexpr float DegreesPerRadian = 57.29578f;
// The layer of the display's buttons, which a tilt never starts on.
constexpr int HudLayer = 10;
// Per second: how fast the camera follows what it is asked, the sway its target, and the rotator
// its angles; and how fast a tilt springs back.
constexpr float FollowRate = 10, SwayRate = 5, AmplitudeRate = 2, RotatorRate = 25, SpringRate = 3;
// How far the first view follows the device's lean and turn.
constexpr float InitialLeanMin = -0.2f, InitialLeanMax = 0.3f, InitialTurn = 0.4f;
constexpr float PitchMin = -15, PitchMax = 11.5f, YawLimit = 20, PitchKnee = 13;
// A tilt drag, in hundredths of the screen's width.
constexpr float DragStartSquared = 10, TiltUp = 20, TiltDown = 25, TiltSideways = 35;

// Looking from `from` at `to` across the spine's plane, which the camera never leaves: straight
// down, the top of the view is +z, and past that it leans on over.
Quat Facing(Vec3 from, Vec3 to) {
  // The x difference is ignored. Straight down, d = (0, -70, 0) gives atan2(70, 0), a pitch of 90
  // degrees; a negative d.z gives more than 90.
  Vec3 d = to - from;
  return FromEuler({std::atan2(-d.y, d.z) * DegreesPerRadian, 0, 0});
}

// The clamped share makes a long frame land on the target instead of overshooting it.
Vec3 Towards(Vec3 from, Vec3 to, float share) { return from + (to - from) * Clamp01(share); }

}  // namespace

void CameraControl::OnCreate() {
  if (_cameraView != CameraView::Top) SetCameraView(CameraView::Top);
}

void CameraControl::OnDisable() {
  // The count is cleared with the tween, since a count left above zero would block tilting for
  // good.
  TweenUI::Stop(this);
  cameraMoving = 0;
}

void CameraControl::SetCameraView(CameraView view) {
  if (view == _cameraView) return;
  float aspect = float(Screen::Width()) / std::max(float(Screen::Height()), 1.f);
  if (view == CameraView::Top) {
    _topView = TopViewFor(aspect);
    MoveCamera(_topView);
  }
  if (view == CameraView::Front) {
    _frontView = FrontView(aspect);
    MoveCamera(_frontView);
  }
  // Set only after the move has begun: `MoveCamera` still has to see `None` to know the first
  // placement.
  _cameraView = view;
}

CameraControl::ViewPose CameraControl::TopViewFor(float aspect) {
  // Of the height above the book: at least this, and on a narrow screen as much more as keeps the
  // book's width at about three quarters of the screen's.
  constexpr float LeastRise = 1, WidthFit = 1.7f;
  ViewPose pose = TopView;
  // At 4:3 the rise is 1.7 / 1.333 = 1.275, so the height is 1.7 + 70 * 1.275 = 90.95; at 16:9 it
  // would be 0.96 and is held at 1.
  float rise = std::max(LeastRise, WidthFit / std::max(aspect, 0.1f));
  pose.position.y = pose.lookAt.y + (TopView.position.y - TopView.lookAt.y) * rise;
  return pose;
}

CameraControl::ViewPose CameraControl::FrontView(float aspect) {
  // An aspect of 1.5 gives 0.375, hence a height of 65 - 29.6 * 0.375 = 53.9.
  float f = Clamp01((aspect - NarrowAspect) / (WideAspect - NarrowAspect));
  const ViewPose &n = NarrowFrontView, &w = WideFrontView;
  return {n.position + (w.position - n.position) * f, n.lookAt + (w.lookAt - n.lookAt) * f,
          n.swayAngle + (w.swayAngle - n.swayAngle) * f, n.weight + (w.weight - n.weight) * f};
}

// Start and end are kept as distance and angle round `BookCentre`, so the camera swings along an
// arc rather than cutting straight across. `_move` keeps a pointer to the pose, which must
// therefore outlive the tween; the callers pass members.
void CameraControl::MoveCamera(const ViewPose& pose) {
  Vec3 c = BookCentre, from = cameraWrapper->Position();
  _move = {glm::length(from - c),
           std::atan2(from.y - c.y, from.z - c.z),
           glm::length(pose.position - c),
           std::atan2(pose.position.y - c.y, pose.position.z - c.z),
           accelerationValue,
           accTargetAngle,
           lookAt,
           &pose};
  ++cameraMoving;
  auto done = [this] { cameraMoving = std::max(cameraMoving - 1, 0); };
  // The first view is taken at once, and `done` balances the count raised above.
  if (_cameraView == CameraView::None) {
    StepMove(1);
    return done();
  }
  TweenUI::Value(MoveSeconds)
      ->From(0)
      ->To(1)
      ->Ease(TweenUI::EaseType::easeInOutQuart)
      ->OnUpdate(this, &CameraControl::StepMove)
      ->OnComplete(this, done)
      ->Start(this);
}

void CameraControl::StepMove(float value) {
  float f = Clamp01(value);
  const ViewPose& pose = *_move.pose;
  accTargetAngle = _move.swayAngle + f * (pose.swayAngle - _move.swayAngle);
  accCurAngle += f * (accTargetAngle - accCurAngle);
  accelerationValue = _move.weight + f * (pose.weight - _move.weight);
  float d = _move.distance + f * (_move.targetDistance - _move.distance);
  float a = _move.angle + f * (_move.targetAngle - _move.angle);
  Vec3 c = BookCentre;
  Vec3 place(c.x, c.y + d * std::sin(a), c.z + d * std::cos(a));
  lookAt = _move.lookAt + f * (pose.lookAt - _move.lookAt);
  cameraWrapper->SetPosition(place);
  cameraWrapper->SetRotation(Facing(place, lookAt));
  // Moving the wrapper carries the camera along, so its pose is read back as both target and
  // current one. Otherwise `Smooth`, which is active during the move, would pull it back to the
  // old place.
  targetPosition = internalPosition = cameraTransform->Position();
  targetRotation = internalRotation = cameraTransform->Rotation();
}

void CameraControl::OnLateFrame() {
  float dt = engine::Time::Delta();
  Smooth(dt);
  Sway(dt);
  if (cover) {
    Vec3 place = rotator->LocalPosition();
    rotator->SetLocalPosition({cover->bookCenter.x * 0.25f, place.y, place.z});
  }
  Tilt();
}

void CameraControl::Smooth(float dt) {
  // Whoever writes a target must also raise `cameraMoving`, or it is not followed.
  if (cameraMoving < 1) return;
  Vec3 gap = targetPosition - internalPosition;
  if (glm::dot(gap, gap) < 1e-10f) return;
  float share = Clamp01(FollowRate * dt);
  internalPosition += gap * share;
  internalRotation = glm::slerp(internalRotation, targetRotation, share);
  cameraTransform->SetPosition(internalPosition);
  cameraTransform->SetRotation(internalRotation);
}

// Without a sensor the acceleration reads as level, and the sway only settles the view.
void CameraControl::Sway(float dt) {
  if (!accelerometerEnabled || cameraMoving != 0) {
    targetAcc = Vec3(0);
  } else if (_cameraView == CameraView::Initial) {
    targetAcc.x = std::clamp(targetAcc.x, InitialLeanMin, InitialLeanMax);
    targetAcc.y = std::clamp(targetAcc.y, -InitialTurn, InitialTurn);
  }
  if (std::abs(targetAcc.x - currentAcc.x) + std::abs(targetAcc.y - currentAcc.y) >= 0.01f) {
    currentAcc = Towards(currentAcc, targetAcc, SwayRate * dt);
  }
  accCurAngle += (accTargetAngle - accCurAngle) * dt * AmplitudeRate;

  float g = accCurAngle, w = accelerationValue;
  float lean = g * w * currentAcc.x - 0.5f * g;
  // Amounts to minus the lean held within 0 to 13: a lean of -10 gives 0, 6 gives -6 and 20 gives
  // -13.
  float knee = lean > PitchKnee ? -PitchKnee : std::min(-lean, 0.f);
  float pitch = std::clamp(w * cameraTargetRotation.x + knee, PitchMin, PitchMax);
  float yaw =
      std::clamp(w * cameraTargetRotation.y + 1.5f * g * w * currentAcc.y, -YawLimit, YawLimit);
  // The spring works in every frame, but a drag under way rewrites the value in `Tilt` afterwards,
  // so it only shows after release. The floor of 0 stops a long frame from reversing the tilt.
  cameraTargetRotation *= std::max(1 - SpringRate * dt, 0.f);
  cameraRotaion = Towards(cameraRotaion, {pitch, yaw, 0}, RotatorRate * dt);
  rotator->SetLocalAngles(cameraRotaion);
}

void CameraControl::EndDrag() { isRotDrag = isRotDraging = false; }

void CameraControl::Tilt() {
  bool allowed = moveByHandEnabled && cameraMoving == 0 && accelerometerEnabled &&
                 _cameraView == CameraView::Front;
  if (!allowed) {
    if (isRotDrag) {
      EndDrag();
      cameraTargetRotation = Vec3(0);
    }
    return;
  }
  if (isRotDrag && (Input::WasPointerReleased() || !Input::IsPointerDown())) EndDrag();
  // Comes after the release check, so a drag that ends during a freeze is still ended.
  if (freezeMoveByHand > 0) return;
  if (isRotDrag && Input::IsPointerDown()) {
    Vec2 offset = (Input::PointerPosition() - rotDragPosition) * 100.f /
                  std::max(float(Screen::Width()), 1.f);
    // On a screen 1000 pixels wide a drag starts beyond about 32 pixels; once started, returning
    // near the press point still tilts.
    if (!isRotDraging && glm::dot(offset, offset) <= DragStartSquared) return;
    cameraTargetRotation =
        pressCameraTargetRotation + Vec3(std::clamp(-offset.y, -TiltUp, TiltDown),
                                         std::clamp(offset.x, -TiltSideways, TiltSideways), 0);
    isRotDraging = true;
  } else if (Input::WasPointerPressed() && EventSystem::Current() &&
             EventSystem::Current()->IsActiveAndEnabled()) {
    for (const PointerHit& hit : Raycaster::RaycastAll(Input::PointerPosition())) {
      if (hit.object && hit.object->Layer() == HudLayer) return;
    }
    isRotDrag = true;
    isRotDraging = false;
    rotDragPosition = Input::PointerPosition();
    // A press during the spring back goes on from the tilt left over, without a jump to level.
    pressCameraTargetRotation = cameraTargetRotation;
  }
}

}  // namespace BookPlayer::FlipBook
