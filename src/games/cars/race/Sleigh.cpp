/*
 * Drives a sleigh by a constant force that grows or fades a little each physics step, and lets a
 * finger carry it on a target joint instead. Frames only record presses and releases; the step
 * turns them into accelerate or brake, sets the force, then limits the tilt. A drag switches
 * `SleighMovement` off and the joint on, and its end reverses both. The camera is placed in the
 * late frame, from where the sleigh then is.
 */
#include "games/cars/race/Sleigh.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/effectors/Effectors.h"
#include "engine/physics/joints/Joints.h"
#include "engine/render/view/Camera.h"
#include "games/cars/race/SleighTrack.h"

namespace Cars {

void SleighMovement::OnCreate() {
  // The force is added when absent, but the body is not: without one, `OnPhysicsStep` does
  // nothing. The other three parts are optional and checked at each use.
  _constantForce2D = Object().GetOrAddComponent<engine::ConstantForce>();
  _body2D = GetComponent<Body>();
  _sleighOnGround = GetComponent<SleighOnGround>();
  _sleighDrag = GetComponent<SleighDrag>();
  _sleighDirection = GetComponent<SleighDirection>();
}

// The steps come at their own pace: what the frames heard waits for the next one.
void SleighMovement::OnFrame() {
  if (engine::Input::WasPointerPressed()) {
    _pressed = true;
    _pressedX = engine::Input::PointerPosition().x;
  }
  if (engine::Input::WasPointerReleased()) _released = true;
}

void SleighMovement::OnPhysicsStep() {
  if (!_body2D || !_constantForce2D) return;
  const float dt = engine::Time::PhysicsStepSeconds;
  ReadInput();
  Push(dt);
  // This flag is static, so it is shared by all sleighs. Turning is barred while the brake is on.
  SleighDirection::canUpdateDirection = !isBreak;
  HoldUpright(dt);
}

void SleighMovement::ReadInput() {
  if (_pressed) {
    bool ahead = _pressedX > engine::Screen::Width() / 2;
    bool forward =
        !_sleighDirection || _sleighDirection->Direction() == MovementDirrection::forward;
    // The half of the screen counts relative to travel. On a screen 1000 wide, a press at 700
    // accelerates a sleigh going forward and brakes one going backward.
    isAccelerate = ahead == forward;
    isBreak = !isAccelerate;
  } else if (_released) {
    isAccelerate = isBreak = false;
  }
  // Cleared after each step so that a press counts once. The two flags set above persist, which is
  // what keeps a held finger pushing.
  _pressed = _released = false;
}

void SleighMovement::Push(float dt) {
  // The share of the remaining gap closed in this step. With a step of 0.02 s and `_maxForce` 20,
  // a force of 0 grows to 0.4, then to 0.792.
  float k = std::clamp(dt, 0.f, 1.f);
  Vec2 force = _constantForce2D->Force();
  float speed = std::abs(_body2D->Velocity().x);
  float travel =
      _sleighDirection && _sleighDirection->Direction() == MovementDirrection::backward ? -1 : 1;
  if (!isAccelerate && !isBreak) {
    force = {force.x - force.x * k, 0};
  } else {
    // Works on the strength alone, and the sign is put on below. A push of 10 that turns into
    // braking becomes -10.2 at once, without first fading through zero.
    float a = std::abs(force.x) + (_maxForce - std::abs(force.x)) * k;
    if (isAccelerate) {
      // At top speed the push drops to nothing and builds up from zero again once the sleigh is
      // slower. The velocity itself is not capped, so a slope can still carry it faster.
      force = speed >= _maxSpeed ? Vec2(0) : Vec2(a * travel, 0);
    } else {
      // Below `StandingSpeed` the brake lets go, or it would push the sleigh off the other way.
      force = speed < StandingSpeed ? Vec2(0) : Vec2(-a * travel, 0);
    }
  }
  _constantForce2D->SetForce(force);
}

void SleighMovement::HoldUpright(float dt) {
  float r = _body2D->Rotation();
  // Past the limit the sleigh is set back to it, its spin is stopped and a small impulse turns it
  // inward: at 75 degrees it returns to 60 and is nudged back by `_backwardTorqueForce`.
  if (r > _maxAngle) {
    _body2D->SetRotation(_maxAngle);
    _body2D->SetAngularVelocity(0);
    _body2D->AddAngularImpulse(-_backwardTorqueForce);
  } else if (r < -_maxAngle) {
    _body2D->SetRotation(-_maxAngle);
    _body2D->SetAngularVelocity(0);
    _body2D->AddAngularImpulse(_backwardTorqueForce);
  }
  bool grounded = _sleighOnGround && _sleighOnGround->IsOnGround();
  bool dragged = _sleighDrag && _sleighDrag->IsDragging();
  if (!grounded && !dragged) {
    // Read again because the limit above may have changed it. In the air the tilt fades by twice
    // the step: with 0.02 s, 50 degrees become 48.
    r = _body2D->Rotation();
    _body2D->SetRotation(r - r * std::clamp(2 * dt, 0.f, 1.f));
  }
}

void SleighDrag::OnCreate() {
  _camera = Camera::Main();
  _targetJoint = Object().AddComponent<engine::TargetJoint>();
  _targetJoint->SetEnabled(false);
  // The target must stay where the drag code puts it, not be chosen by the joint.
  _targetJoint->SetAutoTarget(false);
  _sleighMovment = GetComponent<SleighMovement>();
  _sleightOnGround = GetComponent<SleighOnGround>();
  _body2D = GetComponent<Body>();
}

void SleighDrag::OnBeginDrag(PointerEvent& event) {
  if (!_body2D) return;
  isDragging = true;
  if (_sleighMovment) {
    _sleighMovment->SetEnabled(false);
    _sleighMovment->isAccelerate = _sleighMovment->isBreak = false;
  }
  _body2D->SetAngularVelocity(0);
  _body2D->SetVelocity(Vec2(0));
  // Whole turns are dropped before the steps clamp the tilt: 725 degrees become 5, where the clamp
  // alone would throw the sleigh over to 90.
  _body2D->SetRotation(std::fmod(_body2D->Rotation(), 360.f));
  // The joint starts at the body's own place, so switching it on gives no jerk.
  _targetJoint->SetTarget(_body2D->Position());
  _targetJoint->SetEnabled(true);
}

void SleighDrag::OnPhysicsStep() {
  if (!isDragging || !_body2D) return;
  const float dt = engine::Time::PhysicsStepSeconds;
  _currentDragPosition = PointerWorldPoint();
  Vec2 target = _targetJoint->Target();
  // The target closes a tenth of the gap each step: with the finger at 10 and the target at 0 it
  // goes to 1, 1.9, 2.71, which smooths quick finger moves.
  _targetJoint->SetTarget(target + (_currentDragPosition - target) * Follow);
  float r = std::clamp(_body2D->Rotation(), -MostTilt, MostTilt);
  _body2D->SetRotation(r);
  if (!_sleightOnGround || !_sleightOnGround->IsOnGround()) {
    _body2D->SetAngularVelocity(0);
    _body2D->SetRotation(r - r * std::clamp(dt, 0.f, 1.f));
  }
}

// Where the camera's ray through the finger crosses the plane at the camera's near distance.
Vec2 SleighDrag::PointerWorldPoint() const {
  if (!_camera) return _currentDragPosition;
  engine::Ray ray = _camera->ScreenRay(engine::Input::PointerPosition());
  // A ray almost parallel to the plane never meets it, and the division below would blow up.
  if (std::abs(ray.direction.z) < 1e-6f) return Vec2(ray.origin);
  return Vec2(ray.At((_camera->Near() - ray.origin.z) / ray.direction.z));
}

void SleighDrag::OnEndDrag(PointerEvent& event) {
  isDragging = false;
  if (_body2D) {
    _body2D->SetAngularVelocity(0);
    _body2D->SetType(engine::BodyType::Dynamic);
  }
  // The joint goes off before its target is reset, so the sleigh is not pulled towards the world's
  // origin.
  _targetJoint->SetEnabled(false);
  _targetJoint->SetTarget(Vec2(0));
  if (_sleighMovment) _sleighMovment->SetEnabled(true);
}

void SleighCamera::OnLateFrame() {
  Ref<SceneObject> camera = _mainCamera;
  if (!camera) {
    if (Ref<Camera> main = Camera::Main()) camera = &main->Object();
  }
  // The offset is in world axes, so the camera does not swing when the sleigh tilts.
  if (camera) camera->SetPosition(Object().Position() + _cameraOffset);
}

}  // namespace Cars
