// Small things of the race scenes, the garages and some upgrades that make the world answer the
// car: things that tilt as it passes, balloons that pop, a cake that splashes onto the car and the
// driver, a balloon on a rope, a bridge that hums and sheds dust under it, a bobbing lantern, a
// ball that lets it through after the finish, a box whose dust follows its falls, an animator flag
// for moving and a camera zoom. The car is whatever is tagged "Car", its body
// `CarWheel::instance->rb2d`; the driver is tagged "Hero". A pressed button's colours are the
// toolkit's `ButtonColor`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "games/cars/props/SpeedAnimation.h"

namespace engine {
class Animator;
class Cable;
class ParticleSystem;
class VirtualCamera;
}  // namespace engine

namespace Cars {

class HeroAnimation;

// A paper lantern bobbing at a pace of its own.
class AnimationChinaLightern : public Component {
 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  // Per frame the height changes by a fiftieth of the wave.
  static constexpr float Step = 1.f / 50;

  float _speed = 0;

  ENGINE_COMPONENT(AnimationChinaLightern, Component);
};

// Tilts the way the car comes by, springs back upright once it has gone; one tilt per pass.
class AnimationObjectOnDetect : public Component, public TriggerHandler {
 public:
  bool IsAnimating() const { return _isAnimation; }

 private:
  void OnDestroy() override { _tween.Kill(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  static constexpr float TiltDegrees = 10, BackSeconds = 0.5f;

  float _time = 2;
  bool _isAnimation = false;
  Tween _tween;

  ENGINE_COMPONENT(AnimationObjectOnDetect, Component, Fields((_time, AtLeast(0))));
};

// Starts its animator when told.
class AnimationPlay : public Component {
 public:
  void PlayAnimation();

 private:
  Ref<engine::Animator> _animator;

  ENGINE_COMPONENT(AnimationPlay, Component, Fields(_animator), Operations(PlayAnimation));
};

// A balloon that pops when the car, or a finger, touches it; the pop's end removes it.
class BalloonExplode : public Component, public TriggerHandler {
 public:
  void BalloonTap();
  void DestroyBalloon();

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

  std::string _playerTag = "Car", _animatinoTrigger = "Boom";
  Ref<engine::Animator> _animator;

  ENGINE_COMPONENT(BalloonExplode, Component, Fields(_playerTag, _animatinoTrigger, _animator),
                   Operations(BalloonTap, DestroyBalloon));
};

// A balloon on a rope from the car: it floats (a "B5" rises), turns the way the rope pulls it, and
// its rope is hung anew when the car comes back into a garage.
class BalloonScript : public Component {
 public:
  void ResetRotation();
  void InitCableComponent();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;

  static constexpr float StillSpeed = 0.01f;
  static constexpr float RisingGravity = -0.5f;
  static constexpr float LineHiddenSeconds = 0.1f;

  float _rotationSpeed = 0;
  Ref<SceneObject> _carConnect, _balloonConnect;
  Quat _lookRotation{1, 0, 0, 0};
  Vec3 _direction{0};
  Ref<engine::Cable> _cableComponent;
  Ref<Body> _balloonRigid;
  Tween _showLine;

  ENGINE_COMPONENT(BalloonScript, Component, Fields(_rotationSpeed, _carConnect, _balloonConnect),
                   Operations(ResetRotation, InitCableComponent));
};

// A ball on the road that the car may kick about until the finish, then passes through; it goes
// once it has fallen below the world.
class Basketball : public Component {
 public:
  void IgnoreCar();

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  static constexpr float FallenY = -50;

  Ref<Collider> _ballCollider2D, _carMainCollider;
  std::vector<Ref<Collider>> _wheels;

  ENGINE_COMPONENT(Basketball, Component, Fields(_ballCollider2D), Operations(IgnoreCar));
};

// A box that sheds dust as the car falls past it, the faster the more; still in a garage.
class BoxShake : public Component {
 public:
  void DisableAnimationOnGarage();
  float FallOverTime() const { return fallOverTime; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  static constexpr float MaxRate = 20;

  Ref<engine::ParticleSystem> particles;
  float fallOverTime = 0;
  Ref<engine::Animator> anim;
  Ref<Body> _body2D;
  bool _canPlay = false;

  ENGINE_COMPONENT(BoxShake, Component, Fields(particles, anim));
};

// A bridge under the car: its creak swells while the car is on it and fades once it has gone, and
// its dust falls meanwhile.
class BridgeParticlesController : public Component, public TriggerHandler {
 public:
  const Ref<AudioSource>& Source() const { return _source; }

 private:
  void OnFirstFrame() override;
  void OnDisable() override { StopRoutines(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void SetEmitting(bool on);
  Task<> FadeOut();

  static constexpr float FadeStepSeconds = 0.1f;

  std::vector<Ref<engine::ParticleSystem>> _particles;
  std::shared_ptr<AudioClip> _audioClip;
  float _soundIncreaseDeltaTime = 0.01f, _soundDecreaseDeltaTime = 0.05f, _soundMax = 0.8f;
  Ref<AudioSource> _source;
  Task<> _routine;

  ENGINE_COMPONENT(BridgeParticlesController, Component,
                   Fields(_particles, _audioClip, _soundIncreaseDeltaTime, _soundDecreaseDeltaTime,
                          (_soundMax, Between(0, 1))));
};

// A cake on the road: the car splashes it the way it goes, and the driver it hits wears it.
class CakeSplash : public Component, public TriggerHandler {
 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  static constexpr float StandingSpeed = 0.01f;
  // How long the driver wears a cake; another one meanwhile starts a little way in.
  static constexpr float CakeSeconds = 3, AgainAt = 0.2f;

  Ref<engine::ParticleSystem> splashRight, splashLeft;
  std::shared_ptr<AudioClip> cakeSound;
  float splashVol = 0.8f;
  bool canPlayAnimation = true;
  std::string cake = "Tort";
  bool _isAnimationEnded = true;
  Ref<HeroAnimation> _heroAnimator;
  Ref<engine::Animator> _cakeAnimator;
  Tween _delay;

  ENGINE_COMPONENT(CakeSplash, Component,
                   Fields(splashRight, splashLeft, cakeSound, (splashVol, Between(0, 1)),
                          canPlayAnimation, cake));
};

// Zooms the race's camera out, and its sky with it, and back.
class CameraScale : public Component {
 public:
  void ZoomIn();
  void ZoomOut();

 private:
  void OnFirstFrame() override;
  void Zoom(float fieldOfView, float skyWidth, float skyHeight);

  static constexpr float ZoomSeconds = 2;

  Ref<engine::VirtualCamera> _virtualCamera;
  float _fieldOfView = 115;
  Ref<SceneObject> _skyTransform;
  float _skyWidth = 23000, _skyHeight = 8000;
  Tween _cameraTween, _skyTweenX, _skyTweenY;
  float _initFieldOfView = 60, _initSkyHeight = 0, _initSkyWidth = 0;

  ENGINE_COMPONENT(CameraScale, Component,
                   Fields(_virtualCamera, _fieldOfView, _skyTransform, _skyWidth, _skyHeight),
                   Operations(ZoomIn, ZoomOut));
};

// Tells the animator "IsMoving" while its own body goes faster than `_minVelocity`, on a track.
class CarAnimationBool : public SpeedAnimation {
 private:
  void ShowSpeed(engine::Animator& animator, float speed) override;

  float _minVelocity = 22;

  ENGINE_COMPONENT(CarAnimationBool, SpeedAnimation, Fields(_minVelocity));
};

}  // namespace Cars
