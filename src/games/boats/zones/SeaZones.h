// Zones along the route that act on the boat as it sails through them: currents and lifts that
// push it, the whale's lift, the ramp that speeds it up, and the crater bubble that catches the
// boat, carries it up and bursts. The regulator softens the boat's pull while a finger holds it.
#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "games/boats/boat/BoatDetection.h"

namespace Boats {

// A current or a lift: pushes the boat in its own axes while it is not dragged, and lets it turn
// freely meanwhile. Boats heavier than `_massOfSubmarines` take their own push.
class BoatForce : public BoatDetection {
 public:
  // The push for a boat of `mass`.
  Vec2 ForceFor(float mass) const {
    return mass > _massOfSubmarines ? _valueForSubmarines : _value;
  }

 private:
  void OnBoatStay(BoatDrag& boat) override;
  void OnBoatExit(BoatDrag& boat) override;

  Vec2 _value{0, 1}, _valueForSubmarines{0, 1};
  float _massOfSubmarines = 2;

  ENGINE_COMPONENT(BoatForce, BoatDetection,
                   Fields(_value, _valueForSubmarines, _massOfSubmarines));
};

// The whale's back: lifts a boat that is not dragged with one and a half times its weight.
class WhaleBoatForce : public BoatDetection {
  void OnBoatStay(BoatDrag& boat) override;

  static constexpr float gravity = 9.81f;
  float _additionalForceMultiplier = 1.5f;

  ENGINE_COMPONENT(WhaleBoatForce, BoatDetection, Fields(_additionalForceMultiplier));
};

// The ramp's slope: speeds up a boat that runs forwards up it on its own.
class TramplineForceField : public BoatDetection {
  void OnBoatStay(BoatDrag& boat) override;

  float forwardForceMultiplyer = 25, minVelocityToAccelerate = 0.1f;

  ENGINE_COMPONENT(TramplineForceField, BoatDetection,
                   Fields(forwardForceMultiplyer, minVelocityToAccelerate));
};

// The area at the ramp's foot: whether the boat is in it.
class TramplineEffectorActivator : public BoatDetection {
 public:
  bool isFromStart = false;

 private:
  void OnBoatStay(BoatDrag&) override { isFromStart = true; }
  void OnBoatExit(BoatDrag&) override { isFromStart = false; }

  ENGINE_COMPONENT(TramplineEffectorActivator, BoatDetection);
};

// The area past the ramp's top, where its push stops.
class TramplineEffectorDisabler : public BoatDetection {
 public:
  bool shouldDisableEffector = false;

 private:
  void OnBoatStay(BoatDrag&) override { shouldDisableEffector = true; }
  void OnBoatExit(BoatDrag&) override { shouldDisableEffector = false; }

  ENGINE_COMPONENT(TramplineEffectorDisabler, BoatDetection);
};

// Switches the ramp's push zone on while the boat runs up from the foot fast enough, and sounds
// once each time the push comes on.
class TramplineEffectorController : public BoatDetection {
 public:
  void PlaySound();
  void DisableEffector();

 private:
  void OnBoatStay(BoatDrag& boat) override;

  Ref<SceneObject> tramplineEffector;
  Ref<TramplineEffectorActivator> effectorActivator;
  Ref<TramplineEffectorDisabler> effectorDisabler;
  std::shared_ptr<AudioClip> accelerationSound;
  float minVelocityToAccelerate = 0.1f, soundDelay = 0.1f;
  bool _shouldActivateEffector = false, _canPlaySound = true;

  ENGINE_COMPONENT(TramplineEffectorController, BoatDetection,
                   Fields(tramplineEffector, effectorActivator, effectorDisabler, accelerationSound,
                          minVelocityToAccelerate, (soundDelay, AtLeast(0))),
                   Operations(PlaySound, DisableEffector));
};

// A crater bubble: rises as the boat comes, catches it, carries it up for `_time` seconds and
// bursts, giving the boat back to the child; half a second later it rests in its crater again.
class Bubble : public Component, public TriggerHandler {
 public:
  void BubbleRise();
  void BlowUp();
  void ResetBubble();
  // Lets the boat go: out of the bubble's hold, touchable, no longer in a bubble.
  void ResetBoat();
  void SetColliderEnabled(bool value);
  void BubbleEnterSound();
  void BubbleExitSound();

  bool BoatIn() const { return _boatIn; }
  bool CanGoUp() const { return _canGoUp; }
  bool NeedRise() const { return _needRise; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void Catch(BoatDrag& boat);
  void Carry();

  static constexpr float _blowUpTime = 1.0f, _bubbleScale = 2.1f;
  static constexpr float CatchSeconds = 0.5f, RestDelay = 0.5f;
  static constexpr Vec2 LiftBy{2, 12};

  float _scaleFactor = 2.5f, _time = 3;
  Ref<SceneObject> _bubble;
  Ref<ParticleSystem> _particleExplosion;
  Ref<SceneObject> _followPosition;
  float _smooth = 0.25f;
  std::shared_ptr<AudioClip> bubbleEnter, bubbleExit;
  Vec3 _followPositionOffset, _initPosition, _bubblePoint;
  Ref<Collider> _collider2D;
  bool _canGoUp = false, _isBlowUp = false, _needRise = true, _boatIn = false;
  Ref<BoatDrag> _boat;
  Tween captureSequence;
  Task<> _blowUpCall;

  ENGINE_COMPONENT(Bubble, Component,
                   Fields((_scaleFactor, AtLeast(0)), (_time, AtLeast(0)), _bubble,
                          _particleExplosion, (_smooth, Between(0, 1)), bubbleEnter, bubbleExit),
                   Operations(BubbleRise, BlowUp, ResetBubble, ResetBoat, SetColliderEnabled,
                              BubbleEnterSound, BubbleExitSound));
};

// The crater under a bubble: the boat coming over it makes the bubble rise.
class CraterBubble : public Component, public TriggerHandler {
  void OnTriggerEnter(Collider& other) override;

  Ref<Bubble> _bubble;

  ENGINE_COMPONENT(CraterBubble, Component, Fields(_bubble));
};

// Softens the boat's drag joint while a finger pulls it, from the voyage's load to the next load.
class DragFrequencyRegulator : public Component {
 public:
  void EnableChangingFrequency();
  void DisableChangingFrequency() { _canChange = false; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;

  float _targetFrequency = 2.5f, _initFrequency = -1;
  bool _canChange = false;

  ENGINE_COMPONENT(DragFrequencyRegulator, Component, Fields((_targetFrequency, AtLeast(0.1))),
                   Operations(EnableChangingFrequency, DisableChangingFrequency));
};

}  // namespace Boats
