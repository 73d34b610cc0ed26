// The hero's smaller parts: its eyes, which follow a target, its mouth, which eats presents or
// pushes them away, its eating and dirt particles, and the world objects that make it react when
// the plane or its face touches them.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Contacts.h"
#include "shell/services/eyes/FollowingEyes.h"

namespace Planes {

class HeroPlanes;
class PresentContent;

class HeroPlanesStalkingEyes : public Component {
 public:
  void SetTarget(Ref<SceneObject> target) { _target = target; }
  Ref<SceneObject> Target() const { return _target; }
  void EnableStalking() { _canStalk = true; }
  void DisableStalking() { _canStalk = false; }
  bool CanStalk() const { return _canStalk; }
  void ResetEyesPosition(float resetDuration);
  void ResetEyes();

  float eyeSpeed = 5;
  std::vector<Common::EyesStaring::Eye> eyes;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<HeroPlanes> _hero;
  Ref<SceneObject> _target;
  bool _canStalk = false;

  ENGINE_COMPONENT(HeroPlanesStalkingEyes, Component, Fields(eyeSpeed, eyes),
                   Operations(EnableStalking, DisableStalking, ResetEyes));
};

class HeroPlanesEat : public Component, public TriggerHandler {
 public:
  static constexpr float LaughAnimationDelay = 1;
  static constexpr float HeroCloseMouthDelay = 0.8f;
  static constexpr float TweenGrabTime = 1;
  static constexpr float TweenRotationDegrees = 360;
  // After a present that is no food, the hero laughs sooner.
  static constexpr float ArgueLaughDelay = 0.3f;

  void GrabPresent(Ref<Component> present);
  void OpenMouth();
  void Argue();
  void CloseMouth();
  void MovePresentToHero();
  void PlayHeroAnimations();
  void ResetHeroPlanesEat();

  bool IsMouthOpen() const { return _isMouthOpen; }
  bool IsArguing() const { return _isArguing; }

  Ref<SceneObject> MouthPosition;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void FinishGrab();

  Vec3 _ediblePos, _nonEdiblePos;
  bool _isMouthOpen = false, _isArguing = false, _presentMovingToMouth = false;
  Ref<PresentContent> _present;
  Tween _tween, _heroCloseMouth;
  Ref<HeroPlanes> _hero;

  ENGINE_COMPONENT(HeroPlanesEat, Component, Fields(MouthPosition),
                   Operations(OpenMouth, Argue, CloseMouth, ResetHeroPlanesEat));
};

class HeroPlanesParticle : public Component {
 public:
  static inline Ref<HeroPlanesParticle> instance;
  static constexpr float StopDelay = 5;

  void SetHeroEatParticle(const ParticleColor& color);
  void PlayParticles();
  // Five seconds later; a newer call replaces a pending one.
  void StopParticles();

 private:
  void OnCreate() override;
  void OnDisable() override { _delayedDisable.Kill(); }

  Ref<ParticleSystem> _eatParticle, _dirtParticle;
  Tween _delayedDisable;

  ENGINE_COMPONENT(HeroPlanesParticle, Component, Fields(_eatParticle, _dirtParticle),
                   Operations(PlayParticles, StopParticles));
};

// Fires a trigger on the hero when the plane, or the hero's face, touches it.
class PlayHeroAnimation : public Component, public TriggerHandler {
 public:
  void PlayHeroAnimationOnly();
  void PlayAnimationByName(const std::string& name);

  std::string triggerName;

 private:
  void OnTriggerEnter(Collider& other) override;

  bool _playOnCollision = true;
  bool _collideWithFace = false;

  ENGINE_COMPONENT(PlayHeroAnimation, Component,
                   Fields(triggerName, _playOnCollision, _collideWithFace),
                   Operations(PlayHeroAnimationOnly, PlayAnimationByName));
};

// Makes the hero laugh, clash or get stunned when the plane meets it, at once or after a while.
class HeroObjectAnimation : public Component, public TriggerHandler, public CollisionHandler {
 public:
  enum class Animations { Laugh, Clash, Stun };

  void Play();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { _delayed.Kill(); }
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  void Meet(const Collider& other);

  Animations _animation = Animations::Laugh;
  bool _playWithDelay = false;
  float _delay = 0;
  bool _isTrigger = false;
  Ref<Collider> _collider;
  Tween _delayed;

  ENGINE_COMPONENT(HeroObjectAnimation, Component,
                   Fields(_animation, _playWithDelay, _delay, _isTrigger), Operations(Play));
};

}  // namespace Planes
