// Flocks of birds that the plane meets in the sky. A flock waits around its centre; a plane that
// flies through it takes its birds along, one bird at each of the plane's bird anchors, for
// `_followDuration`, after which they drift home. The next plane is taken only once every bird is
// home again. The following ends at once when the plane is caught, goes into turbo, lands or enters
// a portal, or a bird climbs above the sky's top; a bird that falls `awayDistance` behind the
// camera sends the whole flock away, and the flock stays away until its spawner sends it again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/colliders/Collider.h"
#include "games/planes/environment/FlyingEntities.h"

namespace Planes {
class PlaneBehaviour;
}

namespace Planes::Birds {

class BirdFlock;

class Bird : public Component {
 public:
  // Given by the spawner, through the flock, each time it sends the flock.
  void Init(Ref<SceneObject> camera, float awayDistance);

  Ref<SceneObject> Target() const { return _target; }
  // A new target calls off the running action.
  void SetTarget(Ref<SceneObject> target);
  // Drops the target and leaves the running action to notice.
  void ForgetTarget() { _target = nullptr; }
  void SetFlock(Ref<BirdFlock> flock) { _birdFlock = flock; }
  Ref<BirdFlock> Flock() const { return _birdFlock; }
  bool IsAway() const { return _isAway; }

  // Only when none runs and the bird is on.
  bool StartAction(const std::function<Task<>()>& routine);
  void StopAction();
  bool IsActionRun() const { return _actionRoutine.IsRunning(); }
  void StartFollowToTargetAction();
  void OnTargetChanged() { StopAction(); }
  // False while the plane is caught or in turbo.
  bool AllowedPlaneMode() const;
  bool IsInSkyRange() const;

  int birdIndexInFlock = 0;
  bool atHome = true;
  Callback<Ref<BirdFlock>> OnAway;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  Task<> UpdateRoutine();
  void SelectNextAction();
  Task<> FollowToTarget();
  Task<> MoveTo(Vec2 point, float velocity);
  void GoAway();

  static constexpr float _minMotionMagnitude = 0, _maxMotionMagnitude = 0.1f;
  static constexpr float _minMotionFrequency = 1, _maxMotionFrequency = 3;

  Ref<Environment::FlyingEntity> _flyingEntity;
  float _flyVelocity = 4;
  // Seconds.
  float _followDuration = 10;
  // The follow speed per unit of distance to the anchor.
  float _followFactor = 0.5f;
  float _followMaxVelocity = 20;
  // Seconds per place in the flock before a bird sets off after its anchor.
  float _targetFollowDelayCoeff = 0.3f;
  Ref<BirdFlock> _birdFlock;
  Ref<SceneObject> _target;
  Task<> _actionRoutine, _updateRoutine, _followCall;
  Ref<SceneObject> _cameraGo;
  bool _isAway = true;
  float _awayDistance = 0;
  Event<> _onAway;
  float _rndMotionMagnitude = 0, _rndMotionFrequency = 1;
  Ref<PlaneBehaviour> _planeBehaviour;

  ENGINE_COMPONENT(Bird, Component,
                   Fields(_flyingEntity, (_flyVelocity, AtLeast(0)),
                          (_followDuration, AtLeast(0.01f)), (_followFactor, AtLeast(0)),
                          (_followMaxVelocity, AtLeast(0)), (_targetFollowDelayCoeff, AtLeast(0)),
                          _onAway));
};

class BirdFlock : public Component, public TriggerHandler {
 public:
  static constexpr float DefaultSkyTop = 40;

  // Hands every bird the camera, the distance behind it at which the flock is away, and the
  // spawner's call that sends the flock away.
  void Init(Ref<SceneObject> camera, float awayDistance, Callback<Ref<BirdFlock>> onAway);
  // Every bird lets go of the plane; their follow ends by itself.
  void FlyAwayImmediately();
  // Every bird lets go of the plane at once (the plane lands).
  void ResetTarget();
  // Below the sky's top.
  bool IsInRange(Vec3 position) const { return position.y <= _cameraMaxYPosition; }
  // A random point of the home area, at least a tenth of its radius from the centre.
  Vec2 GetPosition() const;
  // A bird got home; the flock takes a plane again once all are.
  void BirdStateChanged();
  const std::vector<Ref<Bird>>& Birds() const { return birdAIs; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;

  float _flockRadius = 10;
  std::vector<Ref<Bird>> birdAIs;
  std::string _playerTag = "Player";
  float _cameraMaxYPosition = DefaultSkyTop;
  Ref<CircleCollider> _collider;

  ENGINE_COMPONENT(BirdFlock, Component,
                   Fields((_flockRadius, AtLeast(0.01f)), birdAIs, _playerTag,
                          _cameraMaxYPosition));
};

}  // namespace Planes::Birds
