/*
 * Carries a caught plane inside a bubble and hands it back when the bubble bursts. The catcher
 * stops the plane's own flight and calls InflateBubble; Carry then moves plane and bubble together
 * until Burst, and AfterBurst raises OnBubbleBurst, on which the catcher releases the plane.
 * CanInflate stays false from the start of the flight until ResetBubble.
 */
#include "games/planes/vehicles/PlaneBubbleController.h"

#include "engine/physics/colliders/Collider.h"
#include "games/planes/heroes/HeroPlanes.h"
#include "games/planes/vehicles/PlaneBehaviour.h"
#include "shell/services/sound/SoundsPlayer.h"

namespace Planes {

namespace {

void PlayOnce(const std::shared_ptr<AudioClip>& clip) {
  if (Ref<Fenra::Common::SoundsPlayer> player = Fenra::Common::SoundsPlayer::Instance)
    player->PlaySoundOneShot(clip);
}

}  // namespace

void PlaneBubbleController::OnFirstFrame() {
  // Must be taken before ResetBubble, which moves the bubble to this position.
  _initialPosition = Object().Position();
  ResetBubble();
}

void PlaneBubbleController::OnDisable() {
  // Both are stopped before the reset, or they could go on scaling and moving the bubble after it.
  _tween.Kill();
  _carry.Stop();
  ResetBubble();
}

void PlaneBubbleController::ResetBubble() {
  _mode = Mode::Off;
  _resetPending = false;
  Object().SetLocalScale(_initialScale);
  Object().SetPosition(_initialPosition);
}

void PlaneBubbleController::InflateBubble(Ref<SceneObject> planeTransform, float planeDirection) {
  if (!CanInflate() || !planeTransform) return;
  _planeTransform = planeTransform;
  _planeDirection = planeDirection;
  Object().SetPosition(planeTransform->Position());
  PlayOnce(_bubbleInflationSound);
  _tween.Kill();
  _tween = Tweens::Sequence().Append(
      Tweens::Scale(&Object(), _bubbleInflationScale, _bubbleInflationTime));
  // The flight starts along with the inflation, not after it, so a 1 s inflation takes up part of
  // a 3 s flight.
  Fly();
}

void PlaneBubbleController::Fly() {
  if (_mode != Mode::Off) return;
  _mode = Mode::Fly;
  _fraction = 0;
  // A duration of 3 gives a third per second, so _fraction reaches 1 after 3 s. The field's lower
  // limit keeps the divisor above zero.
  _fractionVelocity = 1 / _flyDuration;
  _carry.Stop();
  _carry = StartRoutine(Carry());
}

Task<> PlaneBubbleController::Carry() {
  while (true) {
    if (_fraction >= 1) {
      Burst();
      co_return;
    }
    float dt = Time::Delta();
    if (_planeTransform) {
      Vec3 at = _planeTransform->Position() +
                Vec3(_planeDirection * _flyVelocityX * dt, _flyVelocityY * dt, 0);
      _planeTransform->SetPosition(at);
      Object().SetPosition(at);
    }
    // Advances even without a plane, so the bubble still bursts in time.
    _fraction += _fractionVelocity * dt;
    co_await NextFrame();
  }
}

void PlaneBubbleController::Burst() {
  if (_mode != Mode::Fly) return;
  _mode = Mode::Off;
  // Off, but no other plane until the reset.
  _resetPending = true;
  _carry.Stop();
  // An early burst can meet the inflation still running, and two tweens would fight over the
  // scale.
  _tween.Kill();
  _tween = Tweens::Sequence()
               .Append(Tweens::Scale(&Object(), BurstGrowth * _bubbleInflationScale, BurstSeconds))
               .AppendCall({this, &PlaneBubbleController::AfterBurst});
}

void PlaneBubbleController::AfterBurst() {
  if (_explosionParticles) _explosionParticles->Play();
  PlayOnce(_bubbleBurstSound);
  if (Ref<HeroPlanes> hero = HeroPlanes::instance) {
    Ref<Animator> animator = hero->HeroAnimator();
    if (animator && animator->HasState(HeroLaugh)) animator->Play(HeroLaugh);
  }
  Object().SetLocalScale(_initialScale);
  OnBubbleBurst();
  // The released plane may still be inside the catcher; the pending reset keeps it from being
  // caught again during this delay.
  CallAfter(ResetDelay, [this] { ResetBubble(); });
}

void PlaneBubbleCatcher::OnFirstFrame() {
  if (_bubble) _bubble->OnBubbleBurst.Add(this, &PlaneBubbleCatcher::Release);
}

void PlaneBubbleCatcher::OnTriggerEnter(Collider& other) {
  if (!_bubble || _caught || !_bubble->CanInflate()) return;
  Ref<PlaneBehaviour> plane = other.Object().GetComponentInParent<PlaneBehaviour>();
  // Colliders below the plane whose tag differs from the plane's do not count as the plane.
  if (!plane || plane->Object().Tag() != other.Object().Tag()) return;
  _caught = plane;
  // In None the plane no longer moves itself, which leaves its position to Carry.
  plane->DisablePlane(PlaneMode::None);
  // A catcher at x = 10 sends a plane at 8 right and one at 12 left; equal positions go left.
  float direction = plane->Object().Position().x < Object().Position().x ? 1.0f : -1.0f;
  _bubble->InflateBubble(&plane->Object(), direction);
}

void PlaneBubbleCatcher::Release() {
  if (_caught) _caught->EnablePlane(PlaneMode::Autopilot, true);
  _caught = nullptr;
}

}  // namespace Planes
