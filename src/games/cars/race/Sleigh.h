// A small sleigh for one finger: a tap on the half of the screen ahead of it pushes it on, up to
// `_maxSpeed`, a tap on the half behind brakes it and, once it almost stands, turns it round. It
// can be picked up and carried with the finger, and the camera follows it. A scene that uses it
// gives its object a body, a collider, `ConstantForce`, `SleighOnGround` and `SleighDirection`.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/pointers/PointerEvent.h"

namespace engine {
class ConstantForce;
class TargetJoint;
}  // namespace engine

namespace Cars {

class SleighDirection;
class SleighDrag;
class SleighOnGround;

class SleighMovement : public Component {
 public:
  bool isAccelerate = false, isBreak = false;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void ReadInput();
  void Push(float dt);
  void HoldUpright(float dt);

  static constexpr float StandingSpeed = 0.5f;

  Ref<engine::ConstantForce> _constantForce2D;
  Ref<Body> _body2D;
  float _maxForce = 20, _maxSpeed = 10;
  // Degrees.
  float _maxAngle = 60;
  float _backwardTorqueForce = 1;
  Ref<SleighOnGround> _sleighOnGround;
  Ref<SleighDrag> _sleighDrag;
  Ref<SleighDirection> _sleighDirection;
  // Presses and releases of the frames since the last step.
  bool _pressed = false, _released = false;
  float _pressedX = 0;

  ENGINE_COMPONENT(SleighMovement, Component,
                   Fields(_maxForce, _maxSpeed, _maxAngle, _backwardTorqueForce));
};

// Carries the sleigh with the finger that drags it, on a target joint of its own.
class SleighDrag : public Component,
                   public engine::BeginDragHandler,
                   public engine::DragHandler,
                   public engine::EndDragHandler {
 public:
  bool IsDragging() const { return isDragging; }

  bool isDragging = false;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override {}
  void OnEndDrag(PointerEvent& event) override;
  Vec2 PointerWorldPoint() const;

  // Of the way to the finger, each step.
  static constexpr float Follow = 0.1f;
  static constexpr float MostTilt = 90;

  Ref<Camera> _camera;
  Ref<engine::TargetJoint> _targetJoint;
  Ref<SleighMovement> _sleighMovment;
  Ref<SleighOnGround> _sleightOnGround;
  Ref<Body> _body2D;
  Vec2 _currentDragPosition{};

  ENGINE_COMPONENT(SleighDrag, Component, Fields(isDragging));
};

// Keeps the main camera at `_cameraOffset` from the sleigh.
class SleighCamera : public Component {
 private:
  void OnLateFrame() override;

  Ref<SceneObject> _mainCamera;
  Vec3 _cameraOffset{0, 0, -10};

  ENGINE_COMPONENT(SleighCamera, Component, Fields(_mainCamera, _cameraOffset));
};

}  // namespace Cars
