/*
 * A tap on the pinata leads to PinataClick, while AddForceOnTouch starts a hit routine that pushes
 * the body, plays the effects and holds off further hits for a while. The cloud component is
 * separate: it passes touches on itself to its events and plays drops under the finger.
 */
#include "games/planes/props/Pinata.h"

namespace Planes::Pinata {

void PinataController::OnGesture(GestureType type, const Gesture& gesture) {
  if (type == GestureType::Tap && gesture.pickedObject == &Object()) PinataClick();
}

// Stopping the routine can cut Hit off during its wait, so the click is allowed again here;
// otherwise no later hit would be accepted.
void PinataController::OnDisable() {
  StopRoutines();
  _canClick = true;
}

void PinataController::AddForceOnTouch() {
  if (!_canClick) return;
  if (_body2D) {
    // Clearing the motion makes each push start from rest instead of adding to the last swing.
    _body2D->SetVelocity({0, 0});
    _body2D->SetAngularVelocity(0);
  }
  _canClick = false;
  StartRoutine(Hit());
}

void PinataController::PlayParticle(const Ref<ParticleSystem>& particle) {
  if (!particle) return;
  particle->Object().SetActive(true);
  particle->Play();
}

Task<> PinataController::Hit() {
  bool super = _counter > SuperHitAfter;
  float force = super ? _touchForce * 2 : _touchForce;
  if (_body2D) {
    _body2D->AddForce({0, force});
    _body2D->AddForce({force * static_cast<float>(_direction), 0});
  }
  if (super) PlayParticle(_superHitParticle);
  if (_animator) _animator->Play(super ? "SuperHit" : "OnHit");
  PlayParticle(_squareParticle);
  PlayParticle(_hitParticle);
  if (super) {
    _counter = 0;
    if (_sound) _sound->PlaySound();
  } else if (_sound) {
    _sound->PlayRandomSound();
  }
  // Runs after the reset too, so a super hit leaves 1. If SuperHitAfter were 3, counts 1 to 3
  // would be ordinary hits and 4 the next super one.
  _counter += 1;
  // Flips the sideways push: 1 becomes -1, and -1 becomes 1.
  _direction = _direction < 0 ? 1 : _direction - 2;
  co_await Seconds(_timeBetweenClicks);
  _canClick = true;
}

void PlayParticleOnCloudTouchPoint::OnFirstFrame() {
  if (_cloudDropsParticle) _particleStartPos = Vec2(_cloudDropsParticle->Object().Position());
}

void PlayParticleOnCloudTouchPoint::OnGesture(GestureType type, const Gesture& gesture) {
  if (gesture.pickedObject != &Object()) return;
  switch (type) {
    case GestureType::TouchStart:
      onTouchStart();
      PlayParticleOnTouchPoint(gesture);
      break;
    case GestureType::TouchHeld:
      onTouchDown();
      break;
    case GestureType::TouchEnd:
      onTouchUp();
      break;
    default:
      break;
  }
}

void PlayParticleOnCloudTouchPoint::PlayParticleOnTouchPoint(const Gesture& gesture) {
  if (!_cloudDropsParticle) return;
  Vec3 point = gesture.WorldPoint(Object().Position().z);
  // Only x follows the finger; the height stays as it was in the first frame.
  _targetPos = {point.x, _particleStartPos.y};
  _cloudDropsParticle->Object().SetPosition(Vec3(_targetPos, 0));
  _cloudDropsParticle->Stop();
  _cloudDropsParticle->Play();
}

}  // namespace Planes::Pinata
