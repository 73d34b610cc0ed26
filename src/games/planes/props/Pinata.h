// The piñata hangs on its string and swings at each tap, right, left, right; every so often a
// tap is a super hit that knocks it twice as hard. A tap on the rain cloud beside it rains there.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/touch/Gestures.h"
#include "games/planes/scenecontrol/PlanesSound.h"

namespace Planes::Pinata {

class PinataController : public Component, public GestureHandler {
 public:
  // Taps after a super hit until the next one is due: the counter starts near it.
  static constexpr int SuperHitAfter = 20;

  void PinataClick() { AddForceOnTouch(); }
  // One counted tap; nothing during the pause after the last one.
  void AddForceOnTouch();
  void SetOnIsland() { _onIsland = true; }
  void SetNotOnIsland() { _onIsland = false; }

  int Counter() const { return _counter; }
  int Direction() const { return _direction; }
  bool CanClick() const { return _canClick; }

 private:
  void OnFirstFrame() override { _body2D = GetComponent<Body>(); }
  void OnDisable() override;
  void OnGesture(GestureType type, const Gesture& gesture) override;
  Task<> Hit();
  static void PlayParticle(const Ref<ParticleSystem>& particle);

  Ref<PlanesSound> _sound;
  float _touchForce = 300;
  float _timeBetweenClicks = 0.3f;
  Ref<ParticleSystem> _squareParticle, _hitParticle, _superHitParticle;
  Ref<Animator> _animator;
  Ref<Body> _body2D;
  int _direction = 1;
  int _counter = 10;
  bool _canClick = true;
  bool _onIsland = false;

  ENGINE_COMPONENT(PinataController, Component,
                   Fields(_sound, (_touchForce, AtLeast(0)), (_timeBetweenClicks, AtLeast(0)),
                          _squareParticle, _hitParticle, _superHitParticle, _animator),
                   Operations(PinataClick, AddForceOnTouch, SetOnIsland, SetNotOnIsland));
};

// Rain drops from the cloud wherever along it the finger comes down.
class PlayParticleOnCloudTouchPoint : public Component, public GestureHandler {
 public:
  Event<> onTouchStart, onTouchDown, onTouchUp;

  void PlayParticleOnTouchPoint(const Gesture& gesture);
  Vec2 TargetPos() const { return _targetPos; }

 private:
  void OnFirstFrame() override;
  void OnGesture(GestureType type, const Gesture& gesture) override;

  Ref<ParticleSystem> _cloudDropsParticle;
  Vec2 _particleStartPos{0};
  Vec2 _targetPos{0};

  ENGINE_COMPONENT(PlayParticleOnCloudTouchPoint, Component,
                   Fields(onTouchStart, onTouchDown, onTouchUp, _cloudDropsParticle));
};

}  // namespace Planes::Pinata
