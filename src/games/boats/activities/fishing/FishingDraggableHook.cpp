/*
 * Moves the hook by drag, cast, return and drop path, and tilts it along its line on the way. A
 * drag steps through DragStep and ends in EndTouch; a cast runs out in TryCatchObjectAtPosition,
 * and both then come home through ResetPosition. FreeAfterReturn makes the hook ready again at the
 * end. The canCatch and hasCaught flags decide whether a drag may go on, and StopMovement runs
 * before a new tween so that two never move the hook at once.
 */
#include "games/boats/activities/fishing/FishingDraggableHook.h"

#include "engine/render/view/Camera.h"
#include "engine/tween/Tweens.h"
#include "games/boats/ConstantsBoat.h"

namespace Boats {

namespace {

// Normalised linear interpolation along the shorter way.
Quat Nlerp(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; without the flip the blend could take the
  // long way round.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from + (to - from) * Clamp01(t));
}

}  // namespace

void FishingDraggableHook::OnCreate() {
  hasCaught = false;
  canCatch = true;
  if (hookTrigger) hookTrigger->SetEnabled(false);
  if (!rigid) rigid = GetComponent<Body>();
  // Kept before SetDragBoundaries shifts the area, so ResetDragBoundaries can return to the
  // corners relative to the rod base.
  _initialBoundary = _boundary;
  Vec3 local = Object().LocalPosition();
  _initialLocalPosition = {local.x, local.y};
  _initialRotation = Object().Angles();
  _initialScale = Object().LocalScale();
  _dragAreaMaxLength = glm::distance(_initialBoundary.minXY, _initialBoundary.maxXY);
  _dropWaypoints.clear();
  // The path is laid out in local space around the rest position; the depth of an offset is
  // ignored.
  for (const Vec3& offset : _dropWaypointsOffset)
    _dropWaypoints.push_back(
        {_initialLocalPosition.x + offset.x, _initialLocalPosition.y + offset.y, 0});
  sound = GetComponent<Vehicles::Sound>();
}

void FishingDraggableHook::OnEnable() {
  TouchTargetDispatcher::Join(Ref<ITouchTarget>(this), TouchPriority, false);
}

void FishingDraggableHook::OnDisable() { TouchTargetDispatcher::Leave(Ref<ITouchTarget>(this)); }

void FishingDraggableHook::OnPause(bool paused) {
  // On resuming, a drag held from before the pause is ended, since its finger may have lifted
  // meanwhile.
  if (!paused) EndTouch();
}

Vec2 FishingDraggableHook::WorldPoint(Vec2 screen) const {
  Ref<Camera> camera = Camera::Main();
  if (!camera) return screen;
  Vec3 world = camera->ScreenToWorld({screen.x, screen.y, 0});
  return {world.x, world.y};
}

// Measured from the rod base, not from the hook. With corners (-5, -5) and (5, 5) the diagonal is
// about 14.14, so a target 7.07 away takes half of _maxMoveDuration. A flat area gives 0 instead
// of dividing by zero.
float FishingDraggableHook::GetMoveTime(Vec2 target) const {
  if (!_rodBasePoint || _dragAreaMaxLength <= 0) return 0;
  Vec3 base = _rodBasePoint->Position();
  return glm::distance(Vec2(base.x, base.y), target) * _maxMoveDuration / _dragAreaMaxLength;
}

// Direction (0, -1) gives 0, (1, -1) gives 45 and (-1, 0) gives -90. A vector of almost no length
// has no direction and counts as hanging straight down.
float FishingDraggableHook::InclinationAngle(Vec2 direction) {
  if (glm::length(direction) < 1e-6f) return 0;
  // From straight down, anticlockwise about the depth axis.
  return glm::degrees(std::atan2(direction.x, -direction.y));
}

void FishingDraggableHook::RotateHookTowardsDirection() {
  if (!_rodBasePoint || !_hookBasePoint) return;
  Vec3 d = _hookBasePoint->Position() - _rodBasePoint->Position();
  _hookMovementDirection = {d.x, d.y};
  _inclinationAngle = InclinationAngle(_hookMovementDirection);
  Quat target = FromEuler({0, 0, _inclinationAngle});
  // Turns only a share of the way per call, so the tilt trails the movement; Nlerp caps the share
  // at 1, so a long frame cannot overshoot.
  Object().SetLocalRotation(
      Nlerp(Object().LocalRotation(), target, Time::Delta() * _hookRotationSpeed));
}

void FishingDraggableHook::ResetRigidbody(bool isKinematic) {
  if (!rigid) return;
  rigid->SetType(isKinematic ? BodyType::Kinematic : BodyType::Dynamic);
  rigid->SetVelocity({0, 0});
  rigid->SetAngularVelocity(0);
}

// A killed tween runs no completion, so whoever stops a cast or return must free the hook through
// ResetHook, ResetObject or a new return.
void FishingDraggableHook::StopMovement() {
  _moveFishingHookTween.Kill();
  _resetFishingHookTween.Kill();
}

void FishingDraggableHook::ResetHook() {
  if (hookTrigger) hookTrigger->SetEnabled(false);
  hasCaught = false;
  canCatch = true;
}

// Unlike ResetHook, this leaves hasCaught as it is.
void FishingDraggableHook::FreeAfterReturn() {
  if (hookTrigger) hookTrigger->SetEnabled(false);
  canCatch = true;
}

// Adds to the current corners, so ResetDragBoundaries has to come between two calls. With the rod
// base at (10, 3), corners of -5 and 5 become (5, -2) and (15, 8).
void FishingDraggableHook::SetDragBoundaries() {
  if (!_rodBasePoint) return;
  Vec3 base = _rodBasePoint->Position();
  _boundary.minXY += Vec2(base.x, base.y);
  _boundary.maxXY += Vec2(base.x, base.y);
}

void FishingDraggableHook::ResetDragBoundaries() { _boundary = _initialBoundary; }

void FishingDraggableHook::ResetObject() {
  StopMovement();
  ResetRigidbody(true);
  _touchBegan = false;
  _touchId = -1;
  hasCaught = false;
  canCatch = true;
  if (hookTrigger) hookTrigger->SetEnabled(false);
  // The return's completion normally stops this sound, but StopMovement has just killed it.
  if (_source) _source->Stop();
  Object().SetLocalPosition({_initialLocalPosition, 0});
  Object().SetAngles(_initialRotation);
  Object().SetLocalScale(_initialScale);
  ResetDragBoundaries();
}

// Each call covers an eighth of what is left: with the goal 8 away the hook moves 1, then 0.875,
// and so on. Depth eases towards 0 in the same way.
void FishingDraggableHook::DragStep(Vec2 p) {
  ResetRigidbody(true);
  Vec2 goal = _boundary.Clamp(p);
  Vec3 at = Object().Position();
  Vec2 moved = Vec2(at.x, at.y) + (goal - Vec2(at.x, at.y)) * DragShare;
  Object().SetPosition({moved, at.z + (0 - at.z) * DragShare});
  RotateHookTowardsDirection();
}

bool FishingDraggableHook::TouchBegan(Vec2, int fingerId) {
  if (_touchBegan) return false;
  _touchBegan = true;
  _touchId = fingerId;
  if (hookTrigger) hookTrigger->SetEnabled(true);
  return true;
}

void FishingDraggableHook::TouchMoved(Vec2 position, int fingerId) {
  if (!_touchBegan || fingerId != _touchId) return;
  Vec2 world = WorldPoint(position);
  // A catch, or a cast still under way, takes the hook from the finger.
  if (hasCaught || !canCatch) {
    EndTouch();
    return;
  }
  DragStep(world);
}

void FishingDraggableHook::TouchEnded(Vec2, int fingerId) {
  if (!_touchBegan || fingerId != _touchId) return;
  EndTouch();
}

void FishingDraggableHook::EndTouch() {
  if (!_touchBegan) return;
  _touchBegan = false;
  _touchId = -1;
  // A catch moves the hook itself from here.
  if (hasCaught) return;
  if (rigid) rigid->SetType(BodyType::Dynamic);
  ResetPosition(_defaultResetDuration, engine::Ease::InOutSine,
                {this, &FishingDraggableHook::FreeAfterReturn});
}

void FishingDraggableHook::TryCatchObjectAtPosition(Vec2 screenPoint) {
  if (hookTrigger) hookTrigger->SetEnabled(true);
  // Stays false until FreeAfterReturn, which holds off a second cast and ends any drag begun
  // meanwhile.
  canCatch = false;
  Vec2 target = WorldPoint(screenPoint);
  float t = GetMoveTime(target);
  ResetRigidbody(true);
  StopMovement();
  Vec3 at = Object().Position();
  // The target is not clamped to the drag area, and the way back takes the same time t.
  _moveFishingHookTween = Tweens::Move(Ref<SceneObject>(&Object()), {target, at.z}, t)
                              .Ease(engine::Ease::OutCubic)
                              .OnUpdate(this, &FishingDraggableHook::RotateHookTowardsDirection)
                              .OnComplete(Callback<>(this, [this, t] {
                                ResetPosition(t, engine::Ease::InOutSine,
                                              {this, &FishingDraggableHook::FreeAfterReturn});
                              }));
}

// Replaces any movement under way, whose own completion is then dropped. The sound plays for as
// long as the return lasts.
void FishingDraggableHook::ResetPosition(float duration, engine::Ease ease, Callback<> onComplete) {
  StopMovement();
  if (_source) _source->Play();
  _resetFishingHookTween =
      Tweens::LocalMove(Ref<SceneObject>(&Object()), {_initialLocalPosition, 0}, duration)
          .Ease(ease)
          .OnUpdate(this, &FishingDraggableHook::RotateHookTowardsDirection)
          .OnComplete(Callback<>(this, [this, onComplete = std::move(onComplete)] {
            if (_source) _source->Stop();
            if (onComplete) onComplete();
          }));
}

// Leaves the hook at the last waypoint; bringing it home is up to onComplete or the caller.
void FishingDraggableHook::DropObject(float duration, Callback<> onComplete) {
  StopMovement();
  _moveFishingHookTween = Tweens::LocalPath(Ref<SceneObject>(&Object()), _dropWaypoints, duration)
                              .Ease(engine::Ease::InSine)
                              .OnUpdate(this, &FishingDraggableHook::RotateHookTowardsDirection)
                              .OnComplete(Callback<>(this, [onComplete = std::move(onComplete)] {
                                if (onComplete) onComplete();
                              }));
}

// Plays a sound for the back water only; a catch is not handled here.
void FishingDraggableHook::OnTriggerEnter(Collider& other) {
  if (other.Object().Name() == ConstantsBoat::backWater && sound) sound->PlayRandomSound();
}

}  // namespace Boats
