// The small creatures of the planes' sky: they rest or wander near home, flee when the plane comes
// close and come back afterwards.
//
// Two bodies do the flying. `FlyingEntity` turns smoothly towards its target direction and flies
// along its heading; `FlyingEntityLinear` takes its target direction at once, tilting towards it
// while it flies away and straightening on its way home. `JitteryEntity` wanders around its home
// and flees; `StaticEntity` sits at home on a spawned object and keeps that object in flight while
// it is gone. `PathWaypoints` moves an object once along a smooth path.
#pragma once

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Contacts.h"
#include "games/planes/environment/InteractionType.h"
#include "games/planes/spawning/SpawnedObject.h"
#include "kit/gamebase/Resettable.h"

namespace Planes::Environment {

enum class BirdMode { None, Fly, Slave };
enum class FlyMode { None, FlyAway, FlyHome, Slave };

// What both flying bodies share: a speed that eases towards its target, and a heading.
class FlyingBody : public GameBase::ResettableComponent {
 public:
  float Velocity() const { return _velocity; }
  // Sets the current speed and the target at once.
  void SetVelocity(float velocity) { _velocity = _velocityTarget = velocity; }
  float VelocityTarget() const { return _velocityTarget; }
  void SetVelocityTarget(float velocity) { _velocityTarget = velocity; }
  Vec2 DirectionTarget() const { return _directionTarget; }
  void SetDirectionTarget(Vec2 direction) { _directionTarget = direction; }
  Vec2 Direction() const { return _direction; }

 protected:
  void EaseSpeed();
  // A share of the way per frame, from a rate per second.
  static float Ease(float factor);
  void MoveBy(Vec2 step);

  // Per second.
  float _accelerationFactor = 0.5f;
  float _angularVelocityFactor = 2;
  float _velocity = 5, _velocityTarget = 5;
  Vec2 _direction{0};
  // Need not be of unit length.
  Vec2 _directionTarget{0};

  ENGINE_COMPONENT(FlyingBody, GameBase::ResettableComponent,
                   Fields((_accelerationFactor, AtLeast(0)), (_angularVelocityFactor, AtLeast(0)),
                          _velocity, _velocityTarget));
};

class FlyingEntity : public FlyingBody {
 public:
  void SetMode(BirdMode mode) {
    if (mode != _mode) _mode = mode;
  }
  BirdMode Mode() const { return _mode; }
  void OnModeChanged(BirdMode prevMode) {}

 private:
  void OnFrame() override;

  BirdMode _mode = BirdMode::None;

  ENGINE_COMPONENT(FlyingEntity, FlyingBody, Fields(_mode));
};

class FlyingEntityLinear : public FlyingBody {
 public:
  void SetMode(FlyMode mode) {
    if (mode != _mode) _mode = mode;
  }
  FlyMode Mode() const { return _mode; }
  void OnModeChanged(FlyMode prevMode) {}
  // Home reached.
  bool Stopped() const { return _stopped; }
  float ZAngle() const { return _zAngle; }

  void UpdateDirection() { _direction = _directionTarget; }
  // Clockwise from +y, in degrees from 0 to 360.
  static float Angle(Vec2 v);
  static bool isNearlyEqual(float a, float b, float eps) { return b - eps <= a && a <= b + eps; }

 private:
  // Within this of home a creature counts as there.
  static constexpr float HomeReach = 0.1f;

  void OnFrame() override;
  void Tilt(float towards);

  bool _stopped = true;
  FlyMode _mode = FlyMode::None;
  float _zAngle = 0;

  ENGINE_COMPONENT(FlyingEntityLinear, FlyingBody, Fields(_mode));
};

// A creature that flies from the plane and back: one action at a time (a wander, a flight home
// or a flight away), and the plane it flees while it has one.
class FleeingCreature : public Component, public TriggerHandler {
 public:
  Ref<SceneObject> Target() const { return _target; }
  // A new target calls off the running action.
  void SetTarget(Ref<SceneObject> target);
  void OnTargetChanged() { StopAction(); }
  bool IsActionRun() const { return _action.IsRunning(); }
  // Only when none runs.
  bool StartAction(const std::function<Task<>()>& routine);
  bool StopAction();

 protected:
  // Keeps away for `_flingAwayDuration`, then forgets the target; ends early when it goes.
  Task<> FleeForAWhile();
  bool IsPlayer(const Collider& other) const;

  float _flyVelocity = 4;
  float _flyingAwayVelocity = 10;
  float _flingAwayDuration = 10;
  std::string _playerTag = "Player";
  Ref<SceneObject> _target;

 private:
  Task<> _action;

  ENGINE_COMPONENT(FleeingCreature, Component,
                   Fields(_flyVelocity, _flyingAwayVelocity, (_flingAwayDuration, AtLeast(0.01f)),
                          _playerTag));
};

class JitteryEntity : public FleeingCreature {
 public:
  void SelectNextAction();
  // A random point of its area around home, at least a tenth of its radius away.
  Vec2 GetPosition() const;
  Task<> MoveTo(Vec2 point, float velocity);
  Task<> FlyAway();
  Vec2 Home() const { return _homePosition; }

 private:
  void OnCreate() override { _homePosition = Object().Position(); }
  void OnFrame() override { SelectNextAction(); }
  void OnTriggerEnter(Collider& other) override;

  Ref<FlyingEntity> _flyingEntity;
  float _areaRadius = 10;
  Vec2 _homePosition{0};

  ENGINE_COMPONENT(JitteryEntity, FleeingCreature,
                   Fields(_flyingEntity, (_areaRadius, AtLeast(0))));
};

class StaticEntity : public FleeingCreature {
 public:
  void SelectNextAction();
  Vec2 GetPosition() const { return _homePosition; }
  Task<> MoveHome(Vec2 point, float velocity);
  Task<> FlyAway();
  void UnPauseAway();
  bool CanHit() const { return _canHit; }

 private:
  // How long its object stays in flight after the plane startles it.
  static constexpr float PauseAwaySeconds = 10;

  void OnCreate() override { _homeLocalPosition = Object().LocalPosition(); }
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<FlyingEntityLinear> _flyingEntity;
  // 0.1 or less: the plane startles it wherever it is.
  float _maxOffsetDistance = -1;
  Event<> onFlyAway, onFlyHome, onIdle;
  Vec2 _homePosition{0}, _homeLocalPosition{0};
  Ref<Collider> _collider;
  Ref<Spawning::SpawnedObjectBase> spObject;
  float _distance = 0;
  bool _canHit = true;
  Task<> _unPause;

  ENGINE_COMPONENT(StaticEntity, FleeingCreature,
                   Fields(_flyingEntity, _maxOffsetDistance, onFlyAway, onFlyHome, onIdle),
                   Operations(UnPauseAway));
};

// Moves its object once through its waypoints, in 5 s.
class PathWaypoints : public Component {
 public:
  void Process();

 private:
  static constexpr float PathSeconds = 5;

  void OnFirstFrame() override;

  std::vector<Ref<SceneObject>> _wayPoints;
  std::vector<Vec3> _wayPointsPosition;

  ENGINE_COMPONENT(PathWaypoints, Component, Fields(_wayPoints), Operations(Process));
};

}  // namespace Planes::Environment
