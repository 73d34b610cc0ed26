// The jelly monster: a jelly on a stretchy stalk that watches the plane go by, stretches to bring
// its mouth level with it, swallows a plane that flies into its mouth and holds it, wiggles at the
// child's taps, and spits the plane out in turbo after the third counted tap or five seconds. Its
// parts speak only to the mediator, which switches them on and off.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/render/renderers/SortingGroup.h"

namespace Common::EyesStaring {
class EyesStaring;
}

namespace Planes {

class PlaneHitTrigger;

enum class JellyMonsterAction {
  In_Sight,
  Eat,
  Touch_On,
  Timer_On,
  Wiggle,
  Touch_Counter_Completed,
  Release,
};

class JellyMonsterBodySurveillance;
class JellyMonsterScalling;
class JellyMonsterMouth;
class JellyMonsterEating;
class JellyMonsterLiberator;
class JellyMonsterTouchReaction;
class JellyMonsterParticle;

// The jelly monster's state machine: balloons read whether the plane it holds may pop them. With
// no jelly monster in the sky, balloons pop. Every block of sky carries its own monster; `Instance`
// is the one switched on last, the one in the sky now.
class JellyMonsterMediator : public Component {
 public:
  static constexpr std::string_view HeroTrigger = "JellyInTrigger";
  static inline Ref<JellyMonsterMediator> Instance;

  void PerformAction(JellyMonsterAction action);
  JellyMonsterAction PrevAction() const { return _prevAction; }

  bool canBalloonPop = true;
  Ref<PlaneHitTrigger> PlaneHitTrigger;

 private:
  void OnEnable() override { Instance = this; }
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
  Ref<JellyMonsterMediator> AnotherInSky() const;
  void SetTrigger(std::string_view name);

  Ref<JellyMonsterMouth> _mouth;
  Ref<JellyMonsterScalling> _scalling;
  Ref<JellyMonsterTouchReaction> _touchReaction;
  Ref<JellyMonsterBodySurveillance> _bodySurveillance;
  Ref<JellyMonsterEating> _eating;
  Ref<JellyMonsterLiberator> _liberator;
  Ref<JellyMonsterParticle> _particle;
  Ref<Animator> _jellyMonsterAnimator;
  JellyMonsterAction _prevAction = JellyMonsterAction::In_Sight;

  ENGINE_COMPONENT(JellyMonsterMediator, Component,
                   Fields(canBalloonPop, _mouth, _scalling, _touchReaction));
};

// What every part of the jelly monster shares: it reports to the mediator of its own monster.
class JellyMonsterBehaviour : public Component {
 protected:
  Ref<JellyMonsterMediator> Mediator() const {
    return Object().GetComponentInParent<JellyMonsterMediator>(Search::All);
  }
  void Send(JellyMonsterAction action) const {
    if (Ref<JellyMonsterMediator> mediator = Mediator()) mediator->PerformAction(action);
  }
};

// Sees the plane come, turns the body toward it and has the eyes follow the hero.
class JellyMonsterBodySurveillance : public JellyMonsterBehaviour, public TriggerHandler {
 public:
  void Notify();
  // Turns the body toward `target`, within its angles.
  void Watch(Vec3 target);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _rotateTweener.Kill(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Rotate(float angle, float seconds);
  void StopWatching();
  Task<> SmoothBack();
  void SetEyes(bool on);

  float _maxAngle = 60, _minAngle = -60;
  float _longDuration = 1.4f, _timeToSmoothRotation = 1.2f, _shortDuration = 0.1f;
  float _degreeOffset = -90;
  Ref<SceneObject> _jellyRotation;
  Ref<Common::EyesStaring::EyesStaring> _jelleMonsterEyesStaring;
  JellyMonsterAction _action = JellyMonsterAction::Release;
  Ref<BoxCollider> _collider;
  Tween _rotateTweener;
  Task<> _smoothing;
  bool _canRotate = true;

  ENGINE_COMPONENT(JellyMonsterBodySurveillance, Component,
                   Fields(_maxAngle, _minAngle, (_longDuration, AtLeast(0)),
                          (_timeToSmoothRotation, AtLeast(0.01f)), (_shortDuration, AtLeast(0)),
                          _degreeOffset, _jellyRotation));
};

// Stretches the stalk until the mouth is level with the plane.
class JellyMonsterScalling : public JellyMonsterBehaviour, public TriggerHandler {
 public:
  static constexpr float OffsetToStopScale = 1.5f, MinScaleY = 0, MaxScaleY = 20;

  void Notify();

 private:
  void OnCreate() override { _collider = GetComponent<Collider>(); }
  void OnEnable() override;
  void OnDisable() override { _scaleTweener.Kill(); }
  void OnDestroy() override { _scaleTweener.Kill(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Scale(float value, float seconds, float delay, bool touchPossibility);

  Ref<SceneObject> _mouth, _jellyScale;
  float _duration = 0.6f, _delay = 0.5f;
  // The stretch of sky where it reaches for the plane.
  Ref<Collider> _collider;
  Tween _scaleTweener;
  float _scalingToward = 0;
  bool _checkHeroPosition = false;

  ENGINE_COMPONENT(JellyMonsterScalling, Component,
                   Fields(_mouth, _jellyScale, (_duration, AtLeast(0.01f)), (_delay, AtLeast(0))));
};

// The mouth: it takes the plane that flies in, and holds it while the monster keeps it.
class JellyMonsterMouth : public JellyMonsterBehaviour, public TriggerHandler {
 public:
  static constexpr float ReactDelay = 0.8f, HoldSeconds = 0.05f;

  void Notify();
  void SetHolding(bool holding) { _canHoldPlaneInside = holding; }
  void SetReacting(bool reacting) { _canReactToTrigger = reacting; }
  bool CanReact() const { return _canReactToTrigger; }

  Ref<Planes::PlaneHitTrigger> PlaneHitTrigger;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _holdTweener.Kill(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  Task<> ReactLater();

  bool _canHoldPlaneInside = false, _canReactToTrigger = false;
  Tween _holdTweener;
  Task<> _react;

  ENGINE_COMPONENT(JellyMonsterMouth, Component);
};

// Pulls the eaten plane into the mouth.
class JellyMonsterEating : public JellyMonsterBehaviour {
 public:
  void Notify();

 private:
  void OnDisable() override { _catchTweener.Kill(); }
  void OnDestroy() override { _catchTweener.Kill(); }

  Ref<SceneObject> _mouth;
  float _duration = 0.4f;
  Ref<SortingGroup> _bodyFrontSortingGroup, _cloudSortingGroup;
  Tween _catchTweener;

  ENGINE_COMPONENT(JellyMonsterEating, Component,
                   Fields(_mouth, (_duration, AtLeast(0)), _bodyFrontSortingGroup,
                          _cloudSortingGroup));
};

// Lets the plane go five seconds after it reached the mouth, or at once when the taps are done.
class JellyMonsterLiberator : public JellyMonsterBehaviour {
 public:
  static constexpr float NeededTimeForSpitting = 5, ReleaseVelocity = 20;

  void Notify();
  bool IsTimerLaunched() const { return _isTimerLaunched; }

 private:
  void OnEnable() override { _isTimerLaunched = false; }
  Task<> Timer();
  void Release();

  float _delayToSetPlaneMode = 1;
  Ref<SortingGroup> _bodyFrontSortingGroup, _cloudSortingGroup;
  bool _isTimerLaunched = false;
  Task<> _timerRoutine;

  ENGINE_COMPONENT(JellyMonsterLiberator, Component,
                   Fields(_delayToSetPlaneMode, _bodyFrontSortingGroup, _cloudSortingGroup));
};

// Counts the child's taps on the jelly or the plane inside, wiggling at each.
class JellyMonsterTouchReaction : public JellyMonsterBehaviour {
 public:
  static constexpr int NeededAmountOfTouches = 3;
  static constexpr float AngleToAbortWiggle = 4;

  // A touch that came down on `picked`.
  void Touch(const Ref<SceneObject>& picked);
  int Counter() const { return _counter; }
  bool CanTouch() const { return _canTouch; }

 private:
  void OnCreate() override { _collider = GetComponent<BoxCollider>(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _wiggleTweener.Kill(); }
  void OnTouchStart(Gesture& gesture) { Touch(gesture.pickedObject); }
  void Wiggle();
  void WiggleStepDone();
  void EndWiggle();

  Ref<SceneObject> _jellyRotation;
  float _initWiggleDuration = 0.15f, _initDegree = 12;
  int _counter = 0;
  bool _canTouch = true;
  float _degree = 0, _wiggleDuration = 0;
  Ref<BoxCollider> _collider;
  Tween _wiggleTweener;

  ENGINE_COMPONENT(JellyMonsterTouchReaction, Component,
                   Fields(_jellyRotation, (_initWiggleDuration, AtLeast(0.01f)), _initDegree));
};

// The spit that flies out with the plane, on the side it faces.
class JellyMonsterParticle : public Component {
 public:
  void SetParticle(int orientation);

 private:
  Ref<ParticleSystem> _spitting;

  ENGINE_COMPONENT(JellyMonsterParticle, Component, Fields(_spitting));
};

}  // namespace Planes
