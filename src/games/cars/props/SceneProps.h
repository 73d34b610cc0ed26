// The small props that dress the cars scenes: each reacts to the car passing (a trigger or a bump),
// to a tap, or to an operation that an animation or an event calls, and changes only itself, its
// particles and sounds, and, for the bouncers, the car's body. The car is what is tagged "Car",
// some props also take what lies on the layer "Cars" or a wheel (an object named "…Wheel…",
// whose parent carries the car's body).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/pointers/PointerEvent.h"

namespace engine {
class Animator;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace Vehicles {
class Sound;
}

namespace Cars {

using engine::Animator;
using engine::ParticleSystem;

// Four fireworks and a bang each time the car drives through.
class ConesFirework : public Component, public TriggerHandler {
  void OnTriggerEnter(Collider& other) override;

  Ref<ParticleSystem> ConeFirework, ConeFirework1, ConeFirework2, ConeFirework3;
  Ref<AudioSource> ConeSound;

  ENGINE_COMPONENT(ConesFirework, Component,
                   Fields(ConeFirework, ConeFirework1, ConeFirework2, ConeFirework3, ConeSound));
};

// Cracks by number, as its animation asks: the trigger "crack" + id.
class CrackAnimation : public Component {
 public:
  void SetIntAnimation(int id);

 private:
  Ref<Animator> _animator;
  std::string _crack = "crack";

  ENGINE_COMPONENT(CrackAnimation, Component, Fields(_animator, _crack),
                   Operations(SetIntAnimation));
};

// The car blows the seeds off a dandelion, the way it goes; the flower grows them again in 10 s.
class Dandelion : public Component, public TriggerHandler {
 private:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void Regrow();

  static constexpr float Cooldown = 10, RegrowSeconds = 9.9f, SeedDrift = 5;

  Ref<ParticleSystem> dandelionParticle;
  // Scaled time before which the car is not heard.
  float delay = 0;
  float initialVelocity = 0;

  ENGINE_COMPONENT(Dandelion, Component, Fields(dandelionParticle, delay));
};

// A star that falls off the sky once the car passes, away from the car, and bursts where it lands.
class FallingStar : public Component, public TriggerHandler {
 private:
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<SceneObject> _tail, _star;
  Ref<engine::TrailRenderer> _trail;
  Ref<ParticleSystem> _explosionParticles;
  float _starRotation = 0, _fallDuration = 1.5f, _xEndPosition = 0, _yEndPosition = 0;
  float _starScaleDuration = 0.5f;
  Ref<Collider> _collider2D;
  Ref<Vehicles::Sound> _sound;

  ENGINE_COMPONENT(FallingStar, Component,
                   Fields(_tail, _star, _trail, _explosionParticles, _starRotation,
                          (_fallDuration, AtLeast(0)), _xEndPosition, _yEndPosition));
};

// A present that bursts as the car or a wheel hits it, its confetti thrown the way the car goes.
class GiftExploding : public Component, public TriggerHandler {
  void OnTriggerEnter(Collider& other) override;

  static constexpr float Throw = 0.7f;

  Ref<ParticleSystem> explode;
  Ref<AudioSource> soundFX;

  ENGINE_COMPONENT(GiftExploding, Component, Fields(explode, soundFX));
};

// An icicle that drops as the car touches it and shatters on the road, until `ResetIce`.
class IceloopIcicleFallAndBreak : public Component, public TriggerHandler {
 public:
  void ResetIce();
  bool isBroken = false, isFalling = false;

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void Fall();
  void Break();
  void PlayOne(const std::vector<std::shared_ptr<AudioClip>>& clips);

  float _speed = 2000;
  Ref<Body> _body2D;
  Vec2 _initialPosIce{};
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<ParticleSystem> _icePiecesParticle;
  Ref<AudioSource> _source;
  std::vector<std::shared_ptr<AudioClip>> hitsAudioClips, breaksAudioClips;
  float maxDistance = 50, minPitch = 0.85f, maxPitch = 1.1f;

  ENGINE_COMPONENT(IceloopIcicleFallAndBreak, Component,
                   Fields(_speed, _icePiecesParticle, hitsAudioClips, breaksAudioClips, maxDistance,
                          minPitch, maxPitch),
                   Operations(ResetIce));
};

// What the jelly and the trampoline share: a push straight up that spends the prop until its
// animation switches the collider on again.
class Bouncer : public Component {
 public:
  void ResetParametr();
  void SwitchOnCollider();

 protected:
  Bouncer() = default;

  void OnCreate() override;
  // Upwards, as an impulse or as a force for one physics step.
  void Bounce(Body& car, bool impulse);

  float force = 20000;
  bool isRebindAnimation = true;
  // An animator bool set as the car bounces; none when empty.
  std::string parametr;
  Ref<Animator> _animator;
  Ref<BoxCollider> _boxCollider2D;

  ENGINE_COMPONENT(Bouncer, Component, Fields(force, isRebindAnimation, parametr),
                   Operations(ResetParametr, SwitchOnCollider));
};

// Throws the car up as it comes in, unless the child is holding the car up in the view.
class Jelly : public Bouncer, public TriggerHandler {
  void OnTriggerEnter(Collider& other) override;

  ENGINE_COMPONENT(Jelly, Bouncer);
};

// Pushes the car up once its middle is over the trampoline's; it may keep the car from being
// lifted for a moment after.
class Trampline : public Bouncer, public TriggerHandler {
  void OnTriggerStay(Collider& other) override;
  void AllowDrag();

  static constexpr float CentreReach = 0.5f, NoDragSeconds = 0.5f;

  bool shouldDisableCarDrag = false;
  Task<> _delay;

  ENGINE_COMPONENT(Trampline, Bouncer, Fields(shouldDisableCarDrag));
};

// Notes when a wheel that is going fast leaves it, the way that car drives off a ramp.
class JumpingPlatform : public Component, public CollisionHandler {
 public:
  float timePlayed = 0;

 private:
  void OnCollisionExit(const Collision& collision) override;

  static constexpr float LeastSpeed = 20;

  float delay = 2;

  ENGINE_COMPONENT(JumpingPlatform, Component, Fields(delay));
};

// Runs its animator while the car is in the trigger: with a bool to set and clear, or once.
class OnColliderPlayAnimation : public Component, public TriggerHandler {
 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  std::string boolParameterValue;
  bool isPlayOnce = false;
  bool _isParameter = false;
  Ref<Animator> _animator;

  ENGINE_COMPONENT(OnColliderPlayAnimation, Component, Fields(boolParameterValue, isPlayOnce));
};

// A mole pops out of its hole as the car comes by, unless it is already out.
class Mole : public Component, public TriggerHandler {
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<Animator> animator;
  Ref<AudioSource> audioSource;

  ENGINE_COMPONENT(Mole, Component, Fields(animator, audioSource));
};

// A loose thing that the car knocks away, and then drives through.
class OffPhysics : public Component, public CollisionHandler {
  void OnCollisionEnter(const Collision& collision) override;

  static constexpr float Knock = 1000, Lift = 100;

  Ref<SceneObject> _go;
  Ref<Collider> _thisC2D;

  ENGINE_COMPONENT(OffPhysics, Component, Fields(_thisC2D));
};

// An animation that starts as the car comes or a finger taps, and stops when its clip says.
class PlayAnimation : public Component, public TriggerHandler, public PointerClickHandler {
 public:
  void DisableAnimator();

 private:
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnPointerClick(PointerEvent&) override;

  Ref<Animator> animator;

  ENGINE_COMPONENT(PlayAnimation, Component, Fields(animator), Operations(DisableAnimator));
};

// A penguin that the car sends flying, spinning, once; it lands in the snow where it comes down on
// the road, or is gone once it has fallen far below.
class Penguin : public Component, public CollisionHandler, public TriggerHandler {
 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

  static constexpr float FlyingDepth = 0.2f, LowestY = -100;
  static constexpr int FlyingOrder = -15, ExtraPushRange = 10;

  Vec2 forceOnCollision{30, 15};
  Ref<ParticleSystem> particle;
  int soundIndexPadenieVsneg = 0, soundIndexOnFly = 4;
  Ref<Body> _body2D;
  Ref<PolygonCollider> _polygonCollider2D;
  float rotateAngle = 40;
  Ref<Animator> _animator;
  bool _isAnimate = false;

  ENGINE_COMPONENT(Penguin, Component,
                   Fields(forceOnCollision, particle, soundIndexPadenieVsneg, soundIndexOnFly,
                          rotateAngle));
};

// A cake in the driver's face, with a splat.
class PlayCakeAnimation : public Component {
 public:
  void PlayCakeAnimationHero();

 private:
  std::shared_ptr<AudioClip> cakeSound;
  float splashVol = 0.8f;

  ENGINE_COMPONENT(PlayCakeAnimation, Component, Fields(cakeSound, (splashVol, Between(0, 1))),
                   Operations(PlayCakeAnimationHero));
};

// Sets an animator's bool and a random int, as animation events ask.
class PlayRandomAnimation : public Component {
 public:
  void PlayAnimation();
  void ResetAnimation();
  void UpdateRandomNumber();

 private:
  void OnCreate() override { _animator = GetComponent<Animator>(); }

  // The int is drawn from 0 up to, not with, this.
  int maxRandomValue = 0;
  std::string parametrInt, parametrBool;
  Ref<Animator> _animator;

  ENGINE_COMPONENT(PlayRandomAnimation, Component,
                   Fields(maxRandomValue, parametrInt, parametrBool),
                   Operations(PlayAnimation, ResetAnimation, UpdateRandomNumber));
};

// A state that picks which of its variants plays next: the int `parameter` becomes one of 1 up
// to, not with, `count` (1 when there is only one).
class RandomIndexPicker : public engine::StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const engine::AnimatorStateInfo&, int) override;
  int LastIndex() const { return _randomIndex; }

 protected:
  void Pick(Animator& animator, const std::string& parameter, int count);

  int _randomIndex = 0;

  ENGINE_TYPE(RandomIndexPicker, engine::StateBehaviour);
};

class RandomAnimationPlay : public RandomIndexPicker {
 public:
  void OnStateEnter(Animator& animator, const engine::AnimatorStateInfo&, int) override {
    Pick(animator, _parameter, _animationCount);
  }

 private:
  std::string _parameter = "RandomIndex";
  int _animationCount = 1;

  ENGINE_TYPE(RandomAnimationPlay, RandomIndexPicker, Fields(_parameter, _animationCount));
};

class RandomAnimPlay : public RandomIndexPicker {
 public:
  void OnStateEnter(Animator& animator, const engine::AnimatorStateInfo&, int) override {
    Pick(animator, parameter, animationCount);
  }

 private:
  std::string parameter = "RandomIndex";
  int animationCount = 0;

  ENGINE_TYPE(RandomAnimPlay, RandomIndexPicker, Fields(parameter, animationCount));
};

// The red crane lifts at a tap.
class RedCraneCar : public Component, public PointerClickHandler {
  void OnCreate() override { _animator = GetComponent<Animator>(); }
  void OnEnable() override { _canPlay = true; }
  void OnPointerClick(PointerEvent&) override;

  std::string parametr = "Tap";
  Ref<Animator> _animator;
  bool _canPlay = false;

  ENGINE_COMPONENT(RedCraneCar, Component, Fields(parametr));
};

// Snow children that jump, fall in the snow and, once, run off out of sight.
class SnowKidsAnimation : public Component {
 public:
  void Jump();
  void Fall();
  void Move();

 private:
  static constexpr float JumpSeconds = 0.5f, TurnSeconds = 1.5f, FallSeconds = 1.2f;
  static constexpr float MoveSeconds = 10;

  Vec2 jumpPoint{}, fallPoint{}, movePoint{};
  bool shouldRotate = false;
  bool _isAnimate = false;

  ENGINE_COMPONENT(SnowKidsAnimation, Component,
                   Fields(jumpPoint, fallPoint, movePoint, shouldRotate),
                   Operations(Jump, Fall, Move));
};

// Keeps its object high over the target, where the snow falls from.
class SnowFollow : public Component {
  void OnFrame() override;

  static constexpr float Height = 70;

  Ref<SceneObject> targetFollow;

  ENGINE_COMPONENT(SnowFollow, Component, Fields(targetFollow));
};

// The stones come alive (the animator's layers 1 to 3) while the car is on them.
class StoneLandAnimation : public Component, public TriggerHandler {
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void SetWeights(float weight);

  Ref<Animator> stoneland;

  ENGINE_COMPONENT(StoneLandAnimation, Component, Fields(stoneland));
};

// The toy houses wake (one animator layer each) as the car comes and doze off as it goes.
class ToysHomeController : public Component {
 public:
  void TriggerEnter(int layerIndex);
  void TriggerExit(int layerIndex);

 private:
  void OnCreate() override;
  void FadeLayer(int layer, float weight);

  static constexpr float FadeSeconds = 0.75f;

  Ref<Animator> _animator;
  Tween _sequence;

  ENGINE_COMPONENT(ToysHomeController, Component, Operations(TriggerEnter, TriggerExit));
};

// Leaves shaken off a tree while a fast wheel rolls under it.
class TreeLeafFall : public Component, public TriggerHandler {
  void OnTriggerStay(Collider& other) override;

  static constexpr float LeastSpeed = 5;

  float delay = 1;
  double lastGen = -1e9;
  Ref<ParticleSystem> leaf;
  Vec3 offset{};

  ENGINE_COMPONENT(TreeLeafFall, Component, Fields(delay, leaf, offset));
};

// A splash where a fast wheel drives into the water.
class WaterParticles : public Component, public TriggerHandler {
  void OnTriggerEnter(Collider& other) override;

  static constexpr float LeastSpeed = 6, LowPitch = 0.6f, HighPitch = 1.8f;

  Vec3 offset{};
  Ref<ParticleSystem> splash;
  Ref<AudioSource> soundFX;
  Color color{0.3764706f, 0.7137255f, 1, 1};

  ENGINE_COMPONENT(WaterParticles, Component, Fields(offset, splash, soundFX, color));
};

}  // namespace Cars
