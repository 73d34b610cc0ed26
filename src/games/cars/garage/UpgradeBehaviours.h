// What an upgrade does once it rides the car into a race. In the garage these stay quiet; a track's
// load wakes them, the finish silences the loops, and the next garage puts them to rest again.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace engine {
class Animator;
class Body;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace Vehicles {
class Sound;
}

namespace Cars {

class CarWheel;

// Parts of an upgrade that swing freely on the track: each dynamic body under it is put back to
// where it hung as a garage loads, held there for a frame and let go again.
class UpgradeEnabledPhysics : public Component {
 public:
  void EnablePhysic();
  void DisablePhysic();
  void SetBodyDynamic();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Unsubscribe();
  void Release();

  std::vector<Ref<engine::Body>> _bodies2D;
  std::vector<Vec3> _physicPartLocalPosition;
  std::vector<Quat> _physicPartLocalRotation;
  int _partsCount = 0;
  // Disabled or destroyed: a pending release is not carried out.
  bool _isDie = false;
  Tween _release;

  ENGINE_COMPONENT(UpgradeEnabledPhysics, Component,
                   Operations(EnablePhysic, DisablePhysic, SetBodyDynamic));
};

// Opens while the child brakes the car from faster than `OpenSpeed`.
class Parachute : public Component {
 public:
  static constexpr std::string_view IsStop = "isStop";
  static constexpr float OpenSpeed = 10;

  void EnableAnimator();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }
  void OnFrame() override;

  Ref<engine::Animator> animator;
  bool _isCurrentScene = false;

  ENGINE_COMPONENT(Parachute, Component, Fields(animator), Operations(EnableAnimator));
};

// An upgrade's particles, shown on the track only, running faster the faster the car goes.
class ParticlesController : public Component {
 public:
  static constexpr float SpeedPerSimulationSpeed = 10, LeastSpeed = 1, MostSpeed = 8;

  void EnableParticles();
  void DisableParticles();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;
  void SetShown(bool shown);

  bool stopWhenNegativeValue = false;
  std::vector<Ref<engine::ParticleSystem>> _particles;
  Ref<engine::Body> _body2D;
  float _speed = 0;
  bool _isSpread = false, _subscribed = false;

  ENGINE_COMPONENT(ParticlesController, Component, Fields(stopWhenNegativeValue),
                   Operations(EnableParticles, DisableParticles));
};

// Rockets whose animation follows the car's speed, as a share of `maxSpeed`; slow cars reach the
// full flame sooner. A rotating rocket turns about to face backwards while the car reverses.
class Rockets : public Component {
 public:
  static constexpr float SlowCarMaxSpeed = 800, SlowCarRocketSpeed = 12;

  float power = 0, maxSpeed = 30;
  std::string animatorStateName = "Value";

  void Init();
  void SetSpreadEnable() { _canSpread = true; }
  void SetSpreadDisable();
  void RotateAnimationOnMove();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;

  // Of the remaining turn, per physics step.
  static constexpr float TurnShare = 0.03f;
  static constexpr float ReverseShare = -0.1f;

  bool shouldRotateOnMove = false;
  Ref<CarWheel> _carWheel;
  Ref<engine::Animator> _animator;
  Ref<engine::Body> _body2D;
  float _rotateAngle = 180;
  bool _canSpread = false, _subscribed = false;

  ENGINE_COMPONENT(Rockets, Component, Fields(maxSpeed, animatorStateName, shouldRotateOnMove),
                   Operations(Init, SetSpreadEnable, SetSpreadDisable));
};

// An animation that plays again every `delay` seconds of real time while the car races.
class UpgradeAnimation : public Component {
 public:
  void PlayAnimation();
  void EnableAnimation();
  void DisableAnimation();

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  Task<> Replay();

  float delay = 10;
  Ref<engine::Animator> _animator;
  // Replays on real time, whatever the game's time scale.
  Task<> _tweenAnimation;

  ENGINE_COMPONENT(UpgradeAnimation, Component, Fields((delay, AtLeast(0.1f))),
                   Operations(PlayAnimation, EnableAnimation, DisableAnimation));
};

// Parts of an upgrade that exist only on the track: particles, an animator, a trail and objects.
// Its animation's events may sound the object's clips until the finish.
class UpgradesEnabledAnimation : public Component {
 public:
  void SetEnabledObjects(bool enable);
  void SetEnable();
  void SetDisable() { SetEnabledObjects(false); }
  void EnableAnimation(bool enable);
  void DisableSound();
  void PlayAnimationSound(int idSound);

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  std::vector<Ref<engine::ParticleSystem>> particles;
  Ref<engine::Animator> anim;
  Ref<engine::TrailRenderer> trail;
  std::vector<Ref<SceneObject>> sceneObjects;
  bool _disableAnim = false;
  Ref<Vehicles::Sound> _soundComponent;
  bool _canPlay = false;

  ENGINE_COMPONENT(UpgradesEnabledAnimation, Component,
                   Fields(particles, anim, trail, sceneObjects, _disableAnim),
                   Operations(SetEnable, SetDisable, DisableSound, PlayAnimationSound));
};

// A sound that comes again every `delay` seconds of real time while the car races.
class UpgradeSound : public Component {
 public:
  void RepeatingSound();
  void DisableSound();

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }
  Task<> Repeat();

  float delay = 6;
  Ref<Vehicles::Sound> _sound;
  // Comes again on real time, whatever the game's time scale.
  Task<> _playSound;

  ENGINE_COMPONENT(UpgradeSound, Component, Fields((delay, AtLeast(0.1f))),
                   Operations(RepeatingSound, DisableSound));
};

}  // namespace Cars
