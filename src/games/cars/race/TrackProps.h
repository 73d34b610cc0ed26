// The props that dress a race's track pieces and answer the car: obstacles it knocks away, pennants
// that swing its way, stars to catch, speed pads, rough ground with its bumps, the wheels' road
// contact (`GetOnRoad`, with the car), the ghost car and the point that companions follow. The car
// is `CarWheel::instance`; its objects are tagged "Car" and sit on the layer "Cars".
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "games/cars/props/SpeedAnimation.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Vehicles {
class Sound;
}

namespace Cars {

class CarWheel;

// A loose thing on the road. The first time the car hits it, it leaves its piece, tells
// `onCollision`, sounds once and, as set, lets the car through or flies off with the car's speed;
// once it has fallen below the world it goes. At the finish the car passes through every one.
class CollisionObject : public Component, public CollisionHandler {
 public:
  void Init();
  // From now on no collider of the car meets this one.
  void DisableCollision();
  bool Collided() const { return _isCollide; }

  Event<> onCollision;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override { Init(); }
  void OnCollisionEnter(const Collision& collision) override;
  Task<> RemoveOnceFallen();

  static constexpr float FallenY = -50;
  static constexpr float FallenCheckSeconds = 3;

  bool disableCollisionCarOnCollide = false, addForceOnCollide = false;
  bool _haveSound = false, _isPlayedSound = false, _isCollide = false;
  Ref<Collider> _objectCollider;
  int _targetLayer = engine::Layers::Cars;
  Ref<CarWheel> _carWheel;
  Ref<engine::AudioSource> _sound;
  Ref<Body> _objectRigidbody;

  ENGINE_COMPONENT(CollisionObject, Component,
                   Fields(disableCollisionCarOnCollide, addForceOnCollide, onCollision),
                   Operations(Init, DisableCollision));
};

// A pennant on a curve: as the car comes by it swings hard the car's way (the animator's float
// `parametrName` toward 1 going right, toward 0 going left, 0.5 at rest) and flutters back.
class CurveFlags : public Component, public TriggerHandler {
 public:
  void AnimateObject(float value);
  float Value() const { return _value; }

 private:
  void OnCreate() override;
  void OnDestroy() override { _tween.Kill(); }
  void OnTriggerEnter(Collider& other) override;
  void Write(float value);

  static constexpr float StandingSpeed = 0.01f;
  static constexpr float Rest = 0.5f;
  static constexpr float SwingSeconds = 0.3f;
  static constexpr float ReturnSecondsMin = 2, ReturnSecondsMax = 3;

  float amplitude = 15;
  std::string parametrName = "value";
  Ref<engine::Animator> _animator;
  Ref<Vehicles::Sound> _sound;
  Tween _tween;
  float _value = Rest;

  ENGINE_COMPONENT(CurveFlags, Component, Fields(amplitude, parametrName),
                   Operations(AnimateObject));
};

// The ghost car's looks follow its own body's speed, checked every half second once the track has
// loaded: it moves, goes fast, or rests; its eyes blink when told.
class GhostCar : public SpeedAnimation {
 public:
  void EnableEyeBlink();
  void DisableEyeBlink();
  // Lets go of the road and rises out of the way, through whatever it meets.
  void FloatAway();

 private:
  void OnCreate() override;
  void ShowSpeed(engine::Animator& animator, float speed) override;

  // Units a second.
  static constexpr float FloatAwaySpeed = 1.5f;

  float minVelocity = 2, middleVelocity = 3, maxVelocity = 18;

  ENGINE_COMPONENT(GhostCar, SpeedAnimation, Fields(minVelocity, middleVelocity, maxVelocity),
                   Operations(EnableEyeBlink, DisableEyeBlink, FloatAway));
};

// A pad that pushes a car going forward, the driver cheering; touched, it rests for a second, also
// when the car was rolling back and got no push.
class SpeedUps : public Component, public TriggerHandler {
 public:
  void Delay();
  bool CanSpeed() const { return _canSpeeding; }

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  static constexpr float RestSeconds = 1;

  float force = 30000;
  Ref<Vehicles::Sound> _sound;
  bool _canSpeeding = true;
  Tween _rest;

  ENGINE_COMPONENT(SpeedUps, Component, Fields(force), Operations(Delay));
};

// Rough ground: it pulls down every wheel in it, and a wheel crossing it fast shakes the driver.
class OffRoad : public Component, public TriggerHandler {
 private:
  void OnTriggerStay(Collider& other) override;

  static constexpr float BadRoadSpeed = 15;

  float forceDown = -300;

  ENGINE_COMPONENT(OffRoad, Component, Fields(forceDown));
};

// The bumps of rough ground: a wheel that hits it plays one of two clips of its `Vehicles.Sound`,
// at most one every `delay` seconds however many wheels hit.
class OffRoadSound : public Component, public CollisionHandler {
 private:
  void OnCreate() override;
  void OnCollisionEnter(const Collision& collision) override;

  float delay = 0.4f;
  double _time = -1;
  int _i = 0;
  Ref<Vehicles::Sound> _sound;

  ENGINE_COMPONENT(OffRoadSound, Component, Fields(delay));
};

}  // namespace Cars

namespace Cars::Track {

// A star on the road: it rocks, pulses and, if it may, bobs; the car catches it once, with a sound,
// a burst and a flash, and it goes 3 s later. Switched off and on with its piece, it rocks again.
class StarOnRoad : public Component, public TriggerHandler {
 public:
  void StartInitStar();
  void RotateAnimation();
  void InteractionAnimation();
  bool IsCatched() const { return _isCatched; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override {
    KillTweens();
    _gone.Kill();
  }
  void OnTriggerEnter(Collider& other) override;
  void KillTweens();

  static constexpr float FlashGrowth = 0.7f, FlashSeconds = 0.2f;
  static constexpr float PulseGrowth = 0.3f;
  static constexpr float GoneSeconds = 3;

  Ref<engine::ParticleSystem> particle;
  Ref<SceneObject> star;
  bool canMove = false;
  bool _isCatched = false;
  float _scaleValue = 1, _time = 1, _rotateDelta = 10, _defaultYPosition = 0;
  Ref<Vehicles::Sound> _soundPlayer;
  bool _isAnimate = true, _isInitStar = false;
  Tween _bob, _rock, _pulse, _flash, _gone;

  ENGINE_COMPONENT(StarOnRoad, Component, Fields(particle, star, canMove),
                   Operations(StartInitStar, RotateAnimation, InteractionAnimation));
};

}  // namespace Cars::Track
