// The places of space and the sea's edge: an asteroid field whose rocks spin and drift off once
// bumped far enough, a falling asteroid that streaks across the view when the plane comes, things
// eaten bite by bite, and the crab that clings to the plane's hook for a while.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "games/planes/environment/InteractionType.h"
#include "games/planes/vehicles/PlaneBehaviour.h"
#include "games/vehicles/sounds/Sound.h"

namespace Planes::Asteroids {

// One rock of the field. Both kinds of contact start the same check, which follows the drift and
// ends the rock's collisions past the limit.
class AsteroidPart : public Component, public TriggerHandler, public CollisionHandler {
 public:
  static constexpr float MaxOffsetDistance = 20;

  void StartDistanceCheck();
  void StopDistanceCheck();
  // As last measured by Check; it keeps its old value while no check runs.
  float Distance() const { return _distance; }

 private:
  void OnEnable() override;
  void OnDisable() override { StopDistanceCheck(); }
  void OnTriggerEnter(Collider&) override { StartDistanceCheck(); }
  void OnCollisionEnter(const Collision&) override { StartDistanceCheck(); }
  Task<> Check();

  float _maxOffsetDistance = MaxOffsetDistance;
  Ref<Collider> _col;
  float _distance = 0;
  Vec2 _startPosition{0};
  Task<> _moveRoutine;

  ENGINE_COMPONENT(AsteroidPart, Component, Fields(_maxOffsetDistance));
};

// Sizes and spins the bodies in asteroids, and gives each object in asteroidsArray an AsteroidPart
// if it lacks one. The two lists are filled separately, and null entries are skipped.
class AsteroidsController : public Component, public TriggerHandler {
 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider&) override;

  std::vector<Ref<Body>> asteroids;
  Ref<Collider> col;
  std::vector<Ref<SceneObject>> asteroidsArray;

  ENGINE_COMPONENT(AsteroidsController, Component, Fields(asteroids, asteroidsArray));
};

// Makes one flight per activation and switches its object off at the end, so the same object
// serves the next flight.
class FallingAsteroid : public Component {
 public:
  // Only stores the offsets, both counted from the camera; set them before an activation to shape
  // that flight.
  void SetOffsets(Vec3 startOffset, Vec3 endOffset);
  bool Playing() const { return _playing; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override { KillTweens(); }
  void KillTweens();
  void ResetAsteroid();
  Vec3 CameraPosition();

  float _duration = 2;
  Ref<Vehicles::Sound> _sound;
  Ref<TrailRenderer> _trail;
  Vec3 _positionShakePower{1, 1, 0};
  Vec3 _rotationShakePower{0, 0, 10};
  Vec3 _startOffset{0}, _endOffset{0};
  Vec3 _startPosition{0}, _endPosition{0};
  Vec3 _normal{0};
  Ref<SceneObject> _cameraTransform;
  Tween _fallTween, _shake, _shakeRotation;
  bool _playing = false;

  ENGINE_COMPONENT(FallingAsteroid, Component,
                   Fields((_duration, AtLeast(0.1)), _sound, _trail, _positionShakePower,
                          _rotationShakePower, _startOffset, _endOffset));
};

// Launches one reused asteroid when the plane enters, with at least _updateDelay seconds of
// physics time between launches.
class AsteroidSpawner : public Component, public TriggerHandler {
 public:
  float Elapsed() const { return _elapsed; }

 private:
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;

  float _elapsed = 0;
  float _updateDelay = 10;
  Ref<FallingAsteroid> _asteroid;

  ENGINE_COMPONENT(AsteroidSpawner, Component, Fields((_updateDelay, AtLeast(0)), _asteroid));
};

}  // namespace Planes::Asteroids

namespace Planes::Eatable {

// The interaction mode decides who can eat: a tap or the plane's entry, while the other is logged
// and ignored. Each bite fires the next trigger in _stateTriggers, going round at the end.
class Eatable : public Component, public TriggerHandler, public GestureHandler {
 public:
  void EatPart();
  void EatWhole() {}
  const std::string& CurrentState() const { return _currentState; }

 private:
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnGesture(GestureType type, const Gesture& gesture) override;

  std::string _playerTag = "Player";
  Environment::InteractionType _interactionType = Environment::InteractionType::ByTap;
  Ref<Animator> _stateMachine;
  std::vector<std::string> _stateTriggers;
  // The trigger last fired; EatPart looks it up in the list to find the next.
  std::string _currentState;
  Ref<AudioSource> _audioSource;
  std::shared_ptr<AudioClip> _eatAudio;
  Ref<ParticleSystem> _particles;

  ENGINE_COMPONENT(Eatable, Component,
                   Fields(_playerTag, _interactionType, _stateMachine, _stateTriggers, _audioSource,
                          _eatAudio, _particles),
                   Operations(EatPart, EatWhole));
};

}  // namespace Planes::Eatable

namespace Planes::Crab {

// Waits at its place; when the plane passes low it jumps onto the hook and hangs there for up to
// 15 s, until the plane climbs too high, dives too low, turns round or lands.
class CrabController : public Component {
 public:
  static constexpr float HoldSeconds = 15;
  // World heights of the plane at which the crab can jump on, both ends included.
  static constexpr float CatchMinY = 10, CatchMaxY = 30;
  // Measured along x only. Far larger than the default _checkDistance, so a crab that has just
  // come back is not at once in reach of the plane.
  static constexpr float ComeBackDistance = 100;

  void CatchPlane();
  void ReleasePlane();
  // Puts the crab back at its recorded place and hides crabObject; no catch follows from OnFrame
  // until EnableCrab.
  void ResetCrab();
  void EnableCrab();
  bool OutOfPlaneHeight() const;
  void DestroyCrab();
  bool IsHooked() const { return _isHooked; }
  // Set from the release until the plane is far enough off, so also while the reset crab waits
  // hidden.
  bool IsFall() const { return _isFall; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;
  void KeepUpright();
  void Landed() { ReleasePlane(); }

  Ref<SceneObject> crabObject;
  Vec2 hookPosition{0, -0.6f};
  // Range in which a hooked crab holds on, bounds included: at 40 it stays, above 40 it lets go.
  float _planeMinY = 10, _planeMaxY = 40;
  SortingLayer _catchSortingLayer = SortingLayer::OverVehicle;
  int _catchSortingOrder = 5;
  SortingLayer _defaultSortingLayer = SortingLayer::Default;
  int _defaultSortingOrder = 10;
  Ref<SortingGroup> _sortingGroup;
  Ref<Animator> _animator;
  Vec3 _initialPosition{0};
  Ref<SceneObject> _parent;
  Vec2 _targetScale{0.7f, 0.7f};
  // Taken at the catch; a different orientation later makes the crab let go.
  PlaneOrientation _planeStartOrientation = PlaneOrientation::Right;
  // Both false means waiting, the one state in which OnFrame starts a catch.
  bool _isHooked = false, _isFall = false;
  float _planePositionX = 0, _planePositionY = 0, _distanceBetweenObjects = 0;
  float _checkDistance = 5;
  Ref<Collider> _crabCollider;
  // _moveTween serves both the jump and the fall, so each kills the one before it. _rotationTween
  // also times the hold, and its end releases the plane.
  Tween _rotationTween, _scaleTween, _moveTween;
  Ref<PlaneBehaviour> _plane;
  Ref<SceneObject> _planeHookTransform;
  // Set once _parent and _initialPosition are known; before that, OnDisable must not reset the
  // crab to them.
  bool _started = false;

  ENGINE_COMPONENT(CrabController, Component,
                   Fields(crabObject, hookPosition, _planeMinY, _planeMaxY, _catchSortingLayer,
                          _catchSortingOrder, _defaultSortingLayer, _defaultSortingOrder,
                          _targetScale, (_checkDistance, AtLeast(0))),
                   Operations(CatchPlane, ReleasePlane, ResetCrab, EnableCrab, DestroyCrab));
};

}  // namespace Planes::Crab
