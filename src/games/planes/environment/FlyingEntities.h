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
#include "games/planes/spawning/SpawnedObject.h"
#include "kit/gamebase/Resettable.h"

namespace Planes::Environment {

enum class BirdMode { None, Fly, Slave };
enum class FlyMode { None, FlyAway, FlyHome, Slave };
// How an eatable object of the world was taken.
enum class InteractionType { ByTap, ByPlane };

class FlyingEntity : public GameBase::ResettableComponent {
 public:
  void SetMode(BirdMode mode) {
    if (mode != _mode) _mode = mode;
  }
  BirdMode Mode() const { return _mode; }
  void OnModeChanged(BirdMode prevMode) {}
  float Velocity() const { return _velocity; }
  // Sets the current speed and the target at once.
  void SetVelocity(float velocity) { _velocity = _velocityTarget = velocity; }
  float VelocityTarget() const { return _velocityTarget; }
  void SetVelocityTarget(float velocity) { _velocityTarget = velocity; }
  Vec2 DirectionTarget() const { return _directionTarget; }
  void SetDirectionTarget(Vec2 direction) { _directionTarget = direction; }
  Vec2 Direction() const { return _direction; }

 private:
  void OnFrame() override;

  // Per second.
  float _accelerationFactor = 0.5f;
  float _angularVelocityFactor = 2;
  float _velocity = 5, _velocityTarget = 5;
  Vec2 _direction{0};
  // Need not be of unit length.
  Vec2 _directionTarget{0};
  BirdMode _mode = BirdMode::None;

  ENGINE_COMPONENT(FlyingEntity, GameBase::ResettableComponent,
                   Fields((_accelerationFactor, AtLeast(0)), (_angularVelocityFactor, AtLeast(0)),
                          _velocity, _velocityTarget, _mode));
};

class FlyingEntityLinear : public GameBase::ResettableComponent {
 public:
  void SetMode(FlyMode mode) {
    if (mode != _mode) _mode = mode;
  }
  FlyMode Mode() const { return _mode; }
  void OnModeChanged(FlyMode prevMode) {}
  float Velocity() const { return _velocity; }
  void SetVelocity(float velocity) { _velocity = _velocityTarget = velocity; }
  float VelocityTarget() const { return _velocityTarget; }
  void SetVelocityTarget(float velocity) { _velocityTarget = velocity; }
  Vec2 DirectionTarget() const { return _directionTarget; }
  void SetDirectionTarget(Vec2 direction) { _directionTarget = direction; }
  Vec2 Direction() const { return _direction; }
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
  void EaseSpeed();

  float _accelerationFactor = 0.5f;
  float _angularVelocityFactor = 2;
  float _velocity = 5, _velocityTarget = 5;
  bool _stopped = true;
  Vec2 _direction{0}, _directionTarget{0};
  FlyMode _mode = FlyMode::None;
  float _zAngle = 0;

  ENGINE_COMPONENT(FlyingEntityLinear, GameBase::ResettableComponent,
                   Fields((_accelerationFactor, AtLeast(0)), (_angularVelocityFactor, AtLeast(0)),
                          _velocity, _velocityTarget, _mode));
};

// One action at a time: a wander, a flight home or a flight away.
class EntityActions {
 public:
  bool IsActionRun() const { return _action.IsRunning(); }
  bool StartAction(Component& owner, const std::function<Task<>()>& routine);
  bool StopAction();

 private:
  Task<> _action;
};

class JitteryEntity : public Component, public TriggerHandler {
 public:
  Ref<SceneObject> Target() const { return _target; }
  void SetTarget(Ref<SceneObject> target);
  void OnTargetChanged() { _actions.StopAction(); }
  bool IsActionRun() const { return _actions.IsActionRun(); }
  bool StartAction(const std::function<Task<>()>& routine) {
    return _actions.StartAction(*this, routine);
  }
  bool StopAction() { return _actions.StopAction(); }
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
  float _flyVelocity = 4;
  float _flyingAwayVelocity = 10;
  float _flingAwayDuration = 10;
  float _areaRadius = 10;
  std::string _playerTag = "Player";
  Vec2 _homePosition{0};
  EntityActions _actions;
  Ref<SceneObject> _target;

  ENGINE_COMPONENT(JitteryEntity, Component,
                   Fields(_flyingEntity, _flyVelocity, _flyingAwayVelocity,
                          (_flingAwayDuration, AtLeast(0.01f)), (_areaRadius, AtLeast(0)),
                          _playerTag));
};

class StaticEntity : public Component, public TriggerHandler {
 public:
  Ref<SceneObject> Target() const { return _target; }
  void SetTarget(Ref<SceneObject> target);
  void OnTargetChanged() { _actions.StopAction(); }
  bool IsActionRun() const { return _actions.IsActionRun(); }
  bool StartAction(const std::function<Task<>()>& routine) {
    return _actions.StartAction(*this, routine);
  }
  bool StopAction() { return _actions.StopAction(); }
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
  float _flyVelocity = 4;
  float _flyingAwayVelocity = 10;
  float _flingAwayDuration = 10;
  // 0.1 or less: the plane startles it wherever it is.
  float _maxOffsetDistance = -1;
  std::string _playerTag = "Player";
  Event<> onFlyAway, onFlyHome, onIdle;
  Vec2 _homePosition{0}, _homeLocalPosition{0};
  EntityActions _actions;
  Ref<SceneObject> _target;
  Ref<Collider> _collider;
  Ref<Spawning::SpawnedObjectBase> spObject;
  float _distance = 0;
  bool _canHit = true;
  Task<> _unPause;

  ENGINE_COMPONENT(StaticEntity, Component,
                   Fields(_flyingEntity, _flyVelocity, _flyingAwayVelocity,
                          (_flingAwayDuration, AtLeast(0.01f)), _maxOffsetDistance, _playerTag,
                          onFlyAway, onFlyHome, onIdle),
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
