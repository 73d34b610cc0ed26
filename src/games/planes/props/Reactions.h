// How things of the sky answer the child: the object plays a short animation of its own when it is
// tapped or the plane touches it, the hero riding the plane reacts (laughs, clashes, is stunned),
// or both; the pepper makes the hero eat it and blush.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/touch/Gestures.h"
#include "games/vehicles/VehicleSignals.h"

namespace Planes::ObjectAndHeroReaction {

using Vehicles::HeroAnimationType;

// Which reaction the hero plays, at once or `_delay` real seconds later.
struct HeroAnimationToObject {
  HeroAnimationType _heroAnimation = HeroAnimationType::Laugh;
  bool _useDelay = false;
  float _delay = 0;

  HeroAnimationType Type() const { return _heroAnimation; }
  bool UseDelay() const { return _useDelay; }
  float Delay() const { return _delay; }

  ENGINE_RECORD(HeroAnimationToObject, Fields(_heroAnimation, _useDelay, (_delay, AtLeast(0))));
};

// Asks the hero for `reaction`, at once or later on real time; a pending one goes with `owner`.
void ProcessHeroAnimationToObject(const HeroAnimationToObject& reaction, Component& owner);

// Whether `other` is a collider of the plane.
bool IsPlane(const Collider& other);

// Hears taps on its own object (not on its children); after a reaction it may be deaf for
// `delayTouching` seconds.
class TouchDetector : public Component, public GestureHandler {
 public:
  bool CanTouch() const { return canTouch; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnGesture(GestureType type, const Gesture& gesture) override;
  virtual void Init() { canTouch = true; }
  virtual void ProcessTouchStart() { SetDelayForTouching(); }
  void SetDelayForTouching();

  bool canTouch = true;
  float delayTouching = 0;
  Tween _pause;

  ENGINE_COMPONENT(TouchDetector, Component, Fields((delayTouching, AtLeast(0))));
};

// Also hears the plane touching it, by trigger or by bump.
class HeroTriggerAndTouchDetector : public TouchDetector,
                                    public TriggerHandler,
                                    public CollisionHandler {
 protected:
  virtual void ProcessTriggerEvent() {}

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  ENGINE_COMPONENT(HeroTriggerAndTouchDetector, TouchDetector);
};

// Hears the plane coming and going, by trigger or by bump.
class HeroTriggerDetector : public Component, public TriggerHandler, public CollisionHandler {
 protected:
  virtual void ProcessTriggerEnterEvent() {}
  virtual void ProcessTriggerExitEvent() {}

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

  ENGINE_COMPONENT(HeroTriggerDetector, Component);
};

class PlayingObjectAnimationByTouch : public TouchDetector {
 private:
  void OnCreate() override { animator = GetComponent<Animator>(); }
  void ProcessTouchStart() override;

  std::string _triggerName = "Hit";
  Ref<Animator> animator;

  ENGINE_COMPONENT(PlayingObjectAnimationByTouch, TouchDetector, Fields(_triggerName));
};

class PlayingObjectAnimationByTriggerAndTouch : public HeroTriggerAndTouchDetector {
 public:
  // Taps and the plane both come here; the pause holds back taps only.
  virtual void PlayAnimation();

 protected:
  void OnCreate() override { animator = GetComponent<Animator>(); }
  void ProcessTouchStart() override { PlayAnimation(); }
  void ProcessTriggerEvent() override { PlayAnimation(); }

  std::string _triggerAnimationName = "Hit";
  Ref<Animator> animator;

  ENGINE_COMPONENT(PlayingObjectAnimationByTriggerAndTouch, HeroTriggerAndTouchDetector,
                   Fields(_triggerAnimationName), Operations(PlayAnimation));
};

class PlayingHeroAndObjectAnimationByTouchAndTrigger
    : public PlayingObjectAnimationByTriggerAndTouch {
 private:
  void ProcessTouchStart() override;
  void ProcessTriggerEvent() override;

  HeroAnimationToObject heroAnimationReaction;

  ENGINE_COMPONENT(PlayingHeroAndObjectAnimationByTouchAndTrigger,
                   PlayingObjectAnimationByTriggerAndTouch, Fields(heroAnimationReaction));
};

// The hero eats the pepper the plane touches, and blushes a moment later.
class PepperReaction : public PlayingObjectAnimationByTriggerAndTouch {
 private:
  void OnDestroy() override { Tweens::Kill(this); }
  void ProcessTouchStart() override;
  void ProcessTriggerEvent() override;
  void HeroBlush();

  ParticleColor _eatParticleColor;
  std::string _heroAnimationTrigger = "Eat";
  float _delayBlush = 1;

  ENGINE_COMPONENT(PepperReaction, PlayingObjectAnimationByTriggerAndTouch,
                   Fields(_eatParticleColor, _heroAnimationTrigger, (_delayBlush, AtLeast(0))));
};

class PlayingHeroAnimationByTrigger : public HeroTriggerDetector {
 protected:
  void ProcessTriggerEnterEvent() override;

  HeroAnimationToObject _heroAnimationReaction;

  ENGINE_COMPONENT(PlayingHeroAnimationByTrigger, HeroTriggerDetector,
                   Fields(_heroAnimationReaction));
};

class PlayingObjectAnimationByTrigger : public HeroTriggerDetector {
 public:
  void PlayObjectAnimation() { PlayAnimation(_triggerAnimationName); }
  virtual void PlayAnimation(const std::string& trigger);

 protected:
  void OnCreate() override { _animator = GetComponent<Animator>(); }

  std::string _triggerAnimationName = "Hit";
  Ref<Animator> _animator;

  ENGINE_COMPONENT(PlayingObjectAnimationByTrigger, HeroTriggerDetector,
                   Fields(_triggerAnimationName), Operations(PlayObjectAnimation));
};

class PlayingHeroAndObjectAnimationByTrigger : public PlayingObjectAnimationByTrigger {
 protected:
  void ProcessTriggerEnterEvent() override;

  HeroAnimationToObject _heroAnimationReaction;

  ENGINE_COMPONENT(PlayingHeroAndObjectAnimationByTrigger, PlayingObjectAnimationByTrigger,
                   Fields(_heroAnimationReaction));
};

// Eaten by the hero when its wired operations say so, at most once in half a second.
class EatingObjectByTrigger : public PlayingObjectAnimationByTrigger {
 public:
  void ProcessClickEvent();
  void OnClickEvent() { ProcessClickEvent(); }
  void DelayedHeroAnimation() { PlayHeroAnimations(); }

 private:
  void OnDestroy() override { _overTheDelay.Kill(); }
  void PlayHeroAnimations();

  HeroAnimationToObject _heroAnimationReaction;
  ParticleColor _eatParticleColor;
  std::string _heroAnimationTrigger = "Eat";
  bool _delayIsOver = true;
  Tween _overTheDelay;

  ENGINE_COMPONENT(EatingObjectByTrigger, PlayingObjectAnimationByTrigger,
                   Fields(_heroAnimationReaction, _eatParticleColor, _heroAnimationTrigger),
                   Operations(ProcessClickEvent, OnClickEvent, DelayedHeroAnimation));
};

}  // namespace Planes::ObjectAndHeroReaction
