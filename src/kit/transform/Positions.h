// Putting an object at a point, at once or smoothly, and telling others where one is.
#pragma once

#include "kit/transform/Motion.h"

namespace VezodOdod::CoreFramework::inline TransformModule::inline PositionDisplacement {

// Puts its object at a point, in local or world space as `_local` says. Every way in ends in
// `SetPosition`, so the target and the reset follow the same choice of space.
class PositionSetter : public Component, public IPositionSetter, public IResettableBehaviour {
 public:
  void SetPosition(Vec2 position) override { PutAt(Object(), {position, 0}, _local); }
  void SetTargetPosition() { SetPosition(_targetPosition); }
  void ResetToDefault() override { SetPosition(_initPosition); }

 private:
  // Read in the same space that `SetPosition` writes, or a reset would misplace an object under a
  // moved parent.
  void OnCreate() override { _initPosition = PositionOf(Object(), _local); }

  // Its z is dropped, since `SetPosition` takes only the plane.
  Vec3 _targetPosition;
  bool _local = false;
  Vec2 _initPosition;

  ENGINE_COMPONENT(PositionSetter, Component, Fields(_targetPosition, _local),
                   Operations(SetPosition, SetTargetPosition, ResetToDefault));
};

class SmoothDisplacement : public Component, public IPositionSetter {
 public:
  // A call during a move replaces it: the new one starts from wherever the object is and takes the
  // full time again.
  void SetPosition(Vec2 position) override {
    _moveTween.Start(Tweens::Move(Object(), {position, 0}, _speed));
  }

 private:
  // Seconds.
  float _speed = 0.2f;
  TweenSlot _moveTween;

  ENGINE_COMPONENT(SmoothDisplacement, Component, Fields(_speed), Operations(SetPosition));
};

// Follows a target that may move, from `BeginMove` until it is stopped or disabled.
class OptimizedSmoothDisplacement : public Component, public IPositionSetter {
 public:
  // The old routine is stopped first, or two loops would both pull the object in each frame. The
  // target is stored before the new one starts, so that its first step already reads it.
  void BeginMove(Vec2 target) {
    StopMove();
    SetPosition(target);
    StartRoutine(Follow());
  }
  void StopMove() { StopRoutines(); }
  // Only stores the target. A running `Follow` picks it up at its next step, and without one
  // nothing moves.
  void SetPosition(Vec2 target) override { _targetPosition = target; }

 private:
  // Arriving does not end the loop, because the target may move again. Once disabling has ended
  // it, it takes another `BeginMove` to resume.
  Task<> Follow() {
    while (IsActiveAndEnabled()) {
      // Covers a share of the distance that is left, so the object slows as it nears: at speed 5
      // and a frame of 0.02 seconds the share is 0.1, and from 0 towards 10 it goes to 1, then
      // 1.9.
      Object().SetPosition(
          {Lerp<Vec2>(Object().Position(), _targetPosition, _speed * Time::Delta()), 0});
      co_await EndOfFrame();
    }
  }

  float _speed = 5;
  Vec2 _targetPosition;

  ENGINE_COMPONENT(OptimizedSmoothDisplacement, Component, Fields(_speed),
                   Operations(BeginMove, StopMove, SetPosition));
};

// Raises the world position of the one object that its data names, or of its own.
class TransformPositionPointDispatcher : public TransformComponent {
 public:
  void DispatchPoint() { _pointDispatched(Self()->Position()); }

 private:
  OrrinVector2Event _pointDispatched;

  ENGINE_COMPONENT(TransformPositionPointDispatcher, TransformComponent, Fields(_pointDispatched),
                   Operations(DispatchPoint));
};

// Here the caller picks the object on each call, and `TransmitSelf` goes the same way, so both
// raise the same event.
class TransformPositionTransmitter : public Component {
 public:
  void Transmit(Ref<SceneObject> target) { _positionTransmitted(target->Position()); }
  void TransmitSelf() { Transmit(Object()); }

 private:
  OrrinVector2Event _positionTransmitted;

  ENGINE_COMPONENT(TransformPositionTransmitter, Component, Fields(_positionTransmitted),
                   Operations(Transmit, TransmitSelf));
};

}  // namespace VezodOdod::CoreFramework::inline TransformModule::inline PositionDisplacement
