// The small things that dress the sky: triggers that tell a bigger place the plane has come,
// stayed, gone or bumped into it; props that push back, balloons that pop, paint blots that colour
// the trail, the candy train, the pigeon, things that face the way the plane flies, sounds that
// play by themselves or at the plane, and scenery chosen at random.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/touch/Gestures.h"
#include "games/planes/scenecontrol/PlanesSound.h"
#include "games/vehicles/sounds/Sound.h"

namespace Planes {

class OnPlaneDetected : public Component, public TriggerHandler {
 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  bool Counts(const Collider& other) const;

  bool _collideWithFace = false;
  Event<> _onPlaneEnter, _onPlaneExit;

  ENGINE_COMPONENT(OnPlaneDetected, Component,
                   Fields(_collideWithFace, _onPlaneEnter, _onPlaneExit));
};

class OnPlaneStay : public Component, public TriggerHandler {
 private:
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Event<> _onPlaneStay, _onPlaneExit;

  ENGINE_COMPONENT(OnPlaneStay, Component, Fields(_onPlaneStay, _onPlaneExit));
};

class OnPlaneHit : public Component, public CollisionHandler {
 public:
  void StartDelay() { _canInvoke = true; }

 private:
  void OnCollisionEnter(const Collision& collision) override;
  void OnDestroy() override { _delayed.Kill(); }

  Event<> _onPlaneHit;
  bool _hitDelay = false;
  float _delay = 1.5f;
  bool _canInvoke = true;
  Tween _delayed;

  ENGINE_COMPONENT(OnPlaneHit, Component, Fields(_onPlaneHit, _hitDelay, (_delay, AtLeast(0))),
                   Operations(StartDelay));
};

class AddForceOnCollision : public Component, public CollisionHandler {
 private:
  void OnCreate() override { _rigid = GetComponent<Body>(); }
  void OnCollisionEnter(const Collision& collision) override;

  float _forceOnCollision = 15;
  Ref<Body> _rigid;

  ENGINE_COMPONENT(AddForceOnCollision, Component, Fields(_forceOnCollision));
};

class BalloonAnimated : public Component, public GestureHandler, public TriggerHandler {
 public:
  void Pop();

 private:
  void OnCreate() override { _balloonAnimator = GetComponent<Animator>(); }
  void OnGesture(GestureType type, const Gesture& gesture) override;
  void OnTriggerEnter(Collider& other) override;

  std::string _popTrigger = "_pop";
  Ref<Animator> _balloonAnimator;

  ENGINE_COMPONENT(BalloonAnimated, Component, Fields(_popTrigger), Operations(Pop));
};

// The plane's trail takes the blot's colours.
class BlotPlaintTrail : public Component, public TriggerHandler {
 private:
  void OnTriggerEnter(Collider& other) override;

  Gradient paintColor;

  ENGINE_COMPONENT(BlotPlaintTrail, Component, Fields(paintColor));
};

// Comes in from the right two times in three, from the left otherwise.
class CandyTrainAnimation : public Component {
 public:
  static constexpr std::string_view StartSide = "StartSide";

 private:
  void OnCreate() override { _trainAnimator = GetComponent<Animator>(); }
  void OnEnable() override;

  Ref<Animator> _trainAnimator;

  ENGINE_COMPONENT(CandyTrainAnimation, Component);
};

// Mirrors the object when the plane flies left as it comes into view.
class FlipSpawnedObject : public Component {
 public:
  void Flip();

 private:
  void OnCreate() override;
  void OnEnable() override { Flip(); }
  void OnDisable() override;

  Ref<SceneObject> _flippingObject;
  float _direction = 1;
  Vec3 _startScale{1};

  ENGINE_COMPONENT(FlipSpawnedObject, Component, Fields(_flippingObject), Operations(Flip));
};

namespace Pigeon {

// Flaps once at a tap, and again after it has been switched off and on.
class PigeonController : public Component, public GestureHandler {
 public:
  static constexpr std::string_view TapTrigger = "Tap";

  void OnTap();

 private:
  void OnCreate() override;
  void OnEnable() override { _isTriggered = false; }
  void OnGesture(GestureType type, const Gesture& gesture) override;

  Ref<Animator> _pigeonAnimator;
  bool _isTriggered = false;

  ENGINE_COMPONENT(PigeonController, Component, Fields(_pigeonAnimator), Operations(OnTap));
};

}  // namespace Pigeon

class PlayParticles : public Component {
 public:
  void PlayAllParticles();
  bool CanPlayParticles() const { return _canPlay; }

 private:
  void OnCreate() override;

  std::vector<Ref<ParticleSystem>> _particles;
  bool _canPlay = false;

  ENGINE_COMPONENT(PlayParticles, Component, Fields(_particles), Operations(PlayAllParticles));
};

class RandomEnvironment : public Component {
 private:
  void OnFirstFrame() override;

  std::vector<Ref<SceneObject>> versions;

  ENGINE_COMPONENT(RandomEnvironment, Component, Fields(versions));
};

class PlayIdleSound : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  Task<> Loop();

  Ref<Vehicles::Sound> _sound;
  bool _ownAudioSource = false;
  int _idleSoundIndex = 0;
  float _duration = 1;
  bool _canPlay = false;
  bool _running = false;

  ENGINE_COMPONENT(PlayIdleSound, Component,
                   Fields(_sound, _ownAudioSource, (_idleSoundIndex, AtLeast(0)),
                          (_duration, AtLeast(0.05))));
};

// Sound sets of a prop: at a bump or entry, while the plane stays, as it leaves, and idle.
// Louder the nearer the plane: 10 over the distance, up to the set's `maxVolume`.
class PlaySoundOnHit : public Component, public TriggerHandler, public CollisionHandler {
 public:
  float GetVolume(float maxVolume) const;

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void PlayHit();
  Task<> Loop(Parameters* set);

  Ref<Vehicles::Sound> _soundScript;
  Parameters _onHit, _onStay, _onExit, _idle, _forAnimations;
  bool trigger = true;
  Task<> _idleLoop, _stayLoop;

  ENGINE_COMPONENT(PlaySoundOnHit, Component,
                   Fields(_soundScript, _onHit, _onStay, _onExit, _idle, _forAnimations));
};

}  // namespace Planes
