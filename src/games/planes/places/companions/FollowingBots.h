// Companions that wait in an area of the world and fly along with the plane for a while: a drone,
// a phoenix and a fox in its own little plane. A plane flying into the area wakes the bot; after
// `_initDelay` it joins the plane and circles it at a changing offset (an ellipse half as high as
// it is wide) for `_botLifetime`, then swings out and away, and `_despawnDelay` later it is back in
// its area, switched off. While a bot is with the plane no flock of birds is sent.
//
// Offset, spawn and fly-away angles are in radians, taken by sine and cosine as they stand, and
// turned without wrapping; only `_lookAngle` is in degrees.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Contacts.h"

namespace Planes::Bots {

class FollowingBot : public Component {
 public:
  // Wakes the bot: it joins the current plane after its delay.
  virtual void Init();
  // Sends a following bot away at once, along the plane's way; nothing once its time is over.
  virtual void FlyAwayImmediately();

  bool IsInitalized() const { return _intialized; }
  bool IsSpawningOutside() const { return _spawnOutside; }
  void SetSpawnArea(Ref<SceneObject> area) { botSpawnArea = area; }
  // Back into its area, switched off; the flocks may come again.
  void ResetBot();

 protected:
  void OnCreate() override;
  void OnDisable() override;

  virtual Task<> DelayedInit();
  virtual Task<> SecondaryCycle();
  virtual void FlyAway();
  virtual void SetSpawnPos();
  virtual void UpdateDistance();
  virtual void UpdatePosition();
  virtual void UpdateOffset();
  virtual void UpdateOffsetAngle();
  virtual void SetFinalOffset();
  virtual void GenerateOffset();
  virtual void UpdateRotation();
  // Faces the bot along `_directionVector` (the plane's, updated first unless told otherwise),
  // turned by `extraDegrees`, easing at `rate` per second.
  void TurnTowards(float extraDegrees, float rate);
  void FetchPlaneDirection();

  // Per second.
  static constexpr float TurnRate = 4;

  Ref<SceneObject> botSpawnArea, _target;
  bool _intialized = false;
  Ref<Animator> _botAnimator;

  float _initDelay = 1, _botLifetime = 15, _elapsedTime = 0;
  bool _timeElapsed = false;
  float _offsetUpdateDelay = 3, _despawnDelay = 5;

  bool _spawnOutside = false;
  float _spawnDistance = 15, _minSpawnAngle = 0, _maxSpawnAngle = 0, _spawnAngle = 0;
  Vec3 _spawnPosition{0};

  float _minOffsetAngle = 0, _maxOffsetAngle = 360, _currentOffsetAngle = 0,
        _desiredOffsetAngle = 0;
  // Radians per second.
  float _offsetChangeMultiplier = 0.5f;
  Vec3 _currentOffset{0}, _desiredOffset{0};
  float _nearestDistance = 4, _currentDistance = 0, _desiredDistance = 0;

  float _despawnDistance = 20, _despawnAngle = 180;
  // Below this world y the bot leaves at `_despawnAngle` + 45.
  float _minPlaneHeight = 0;
  float _flightAwayVelocity = 10;
  Vec3 _flyAwayTarget{0};

  float _targetVelocity = 0, _speedMultiplier = 1;
  Vec3 _directionVector{1, 0, 0};
  float _lookAngle = 0;
  Quat _targetRotation{1, 0, 0, 0};
  float _flipAngle = 0, _turnRation = 0;

 private:
  void OnFrame() override;

  // The times as the bot was made; changing the fields later changes nothing.
  float _initWait = 0, _despawnWait = 0, _offsetWait = 0;
  Task<> _joining, _cycle;
  bool _resetting = false;

  ENGINE_COMPONENT(FollowingBot, Component,
                   Fields((_initDelay, AtLeast(0)), (_botLifetime, AtLeast(0)),
                          (_offsetUpdateDelay, AtLeast(0.01f)), (_despawnDelay, AtLeast(0)),
                          _spawnOutside, _spawnDistance, _minSpawnAngle, _maxSpawnAngle,
                          _minOffsetAngle, _maxOffsetAngle, (_offsetChangeMultiplier, AtLeast(0)),
                          (_nearestDistance, AtLeast(0)), _despawnDistance, _despawnAngle,
                          _minPlaneHeight, _flightAwayVelocity, (_speedMultiplier, AtLeast(0)),
                          _flipAngle, _turnRation));
};

// Tilts into the flight when it wakes ("InitTrigger") and brakes ("BrakeTrigger") as it leaves
// facing right; facing left it keeps level and "Orientation" mirrors it.
class FlyingDrone : public FollowingBot {
 public:
  void Init() override;

 protected:
  void FlyAway() override;
  void UpdateRotation() override;

 private:
  std::string _initTrigger = "InitTrigger", _brakeTrigger = "BrakeTrigger",
              _orientation = "Orientation";
  int _currentOrientation = 1;

  ENGINE_COMPONENT(FlyingDrone, FollowingBot, Fields());
};

// Turns about ("Turn") whenever the plane turns, "Orientation" telling which way it now faces.
class FlyingPhoenix : public FollowingBot {
 protected:
  void UpdateRotation() override;

 private:
  static constexpr std::string_view _orientation = "Orientation", _turnTrigger = "Turn";
  int _currentOrientation = 1;

  ENGINE_COMPONENT(FlyingPhoenix, FollowingBot, Fields());
};

// Faces the plane's way ("MoveDirection"), and the fox waves ("Greet") once as it comes alongside.
class FoxOnPlane : public FollowingBot {
 protected:
  void OnEnable() override { _hasGreeted = false; }
  void UpdateDistance() override;
  void UpdateRotation() override;

 private:
  static constexpr std::string_view MoveDirection = "MoveDirection", Turn = "Turn",
                                    _greetingTrigger = "Greet";
  Ref<Animator> _foxAnimator;
  bool _hasGreeted = false;
  float _greetingDistanceOffset = 1;

  ENGINE_COMPONENT(FoxOnPlane, FollowingBot, Fields(_foxAnimator));
};

// Where a bot waits. The plane flying in wakes it, once until the area is switched on again.
class BotSpawnArea : public Component, public TriggerHandler {
 private:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

  static constexpr std::string_view _playerTag = "Player";

  Ref<SceneObject> _bot;
  Ref<FollowingBot> _botInstance;
  bool _isTriggered = false;

  ENGINE_COMPONENT(BotSpawnArea, Component, Fields(_bot));
};

}  // namespace Planes::Bots
