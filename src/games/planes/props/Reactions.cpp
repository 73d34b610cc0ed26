/*
 * Carries a touch or a contact from the engine's callbacks to the reactions of the object and the
 * hero. The detectors filter first, taps by picked object and pause, contacts by the plane's tag,
 * and then call virtual handlers that the other classes override. Those set animator triggers and
 * ask the hero to react, at once or by a delayed call.
 */
#include "games/planes/props/Reactions.h"

#include "engine/physics/colliders/Collider.h"
#include "games/planes/heroes/HeroPieces.h"
#include "games/planes/heroes/HeroPlanes.h"
#include "games/planes/places/PlaceSeams.h"
#include "games/planes/scenecontrol/ConstantsPlanes.h"

namespace Planes::ObjectAndHeroReaction {

void ProcessHeroAnimationToObject(const HeroAnimationToObject& reaction, Component& owner) {
  // Copied out so that the delayed call holds the value itself and not a reference to the caller's
  // record.
  HeroAnimationType type = reaction.Type();
  if (!reaction.UseDelay()) {
    PlayingHeroAnimation::InvokeHeroAnimationReaction(type);
    return;
  }
  Tweens::DelayedCall(reaction.Delay(), {&owner, [type] {
                                           PlayingHeroAnimation::InvokeHeroAnimationReaction(type);
                                         }});
}

bool IsPlane(const Collider& other) { return other.Object().Tag() == ConstantsPlanes::player.name; }

void TouchDetector::OnEnable() { Init(); }

void TouchDetector::OnDisable() {
  _pause.Kill();
  // The killed pause can no longer do this, and the object would otherwise stay deaf.
  canTouch = true;
}

void TouchDetector::OnGesture(GestureType type, const Gesture& gesture) {
  if (type != GestureType::TouchStart || !canTouch || gesture.pickedObject != &Object()) return;
  ProcessTouchStart();
}

void TouchDetector::SetDelayForTouching() {
  // With no delay set, taps are never held back. Otherwise each call starts the pause afresh: with
  // 2 seconds, calls at 0 and 1.5 reopen it at 3.5.
  if (delayTouching == 0) return;
  canTouch = false;
  _pause.Kill();
  _pause = Tweens::DelayedCall(delayTouching, {this, [this] { canTouch = true; }});
}

// `canTouch` isn't consulted for the plane; a handler that wants the pause to apply must test it.
void HeroTriggerAndTouchDetector::OnTriggerEnter(Collider& other) {
  if (IsPlane(other)) ProcessTriggerEvent();
}

void HeroTriggerAndTouchDetector::OnCollisionEnter(const Collision& collision) {
  if (collision.other && IsPlane(*collision.other)) ProcessTriggerEvent();
}

void HeroTriggerDetector::OnTriggerEnter(Collider& other) {
  if (IsPlane(other)) ProcessTriggerEnterEvent();
}

void HeroTriggerDetector::OnTriggerExit(Collider& other) {
  if (IsPlane(other)) ProcessTriggerExitEvent();
}

void HeroTriggerDetector::OnCollisionEnter(const Collision& collision) {
  if (collision.other && IsPlane(*collision.other)) ProcessTriggerEnterEvent();
}

void HeroTriggerDetector::OnCollisionExit(const Collision& collision) {
  if (collision.other && IsPlane(*collision.other)) ProcessTriggerExitEvent();
}

void PlayingObjectAnimationByTouch::ProcessTouchStart() {
  if (animator) animator->SetTrigger(_triggerName);
  SetDelayForTouching();
}

void PlayingObjectAnimationByTriggerAndTouch::PlayAnimation() {
  if (animator) animator->SetTrigger(_triggerAnimationName);
  SetDelayForTouching();
}

void PlayingHeroAndObjectAnimationByTouchAndTrigger::ProcessTouchStart() {
  PlayAnimation();
  ProcessHeroAnimationToObject(heroAnimationReaction, *this);
}

void PlayingHeroAndObjectAnimationByTouchAndTrigger::ProcessTriggerEvent() {
  PlayAnimation();
  ProcessHeroAnimationToObject(heroAnimationReaction, *this);
}

// A tap only moves the pepper; eating and blushing need the plane.
void PepperReaction::ProcessTouchStart() {
  if (canTouch) PlayAnimation();
}

void PepperReaction::ProcessTriggerEvent() {
  if (Ref<HeroPlanesParticle> particle = HeroPlanesParticle::instance) {
    // The colour is set ahead of the trigger that starts the eating.
    particle->SetHeroEatParticle(_eatParticleColor);
  }
  if (canTouch) PlayAnimation();
  if (Ref<HeroPlanes> hero = HeroPlanes::instance) hero->SetHeroTrigger(_heroAnimationTrigger);
  // Each contact blushes on its own.
  Tweens::DelayedCall(_delayBlush, this, &PepperReaction::HeroBlush);
}

void PepperReaction::HeroBlush() {
  Ref<HeroPlanes> hero = HeroPlanes::instance;
  // A hero already in the pepper state isn't triggered again, so blushes from contacts close
  // together don't pile up.
  if (!hero || hero->GetCurrentAnimationClip().name == ConstantsPlanes::pepperStateName) return;
  hero->SetHeroTrigger(std::string(ConstantsPlanes::pepperTrigger));
}

void PlayingHeroAnimationByTrigger::ProcessTriggerEnterEvent() {
  ProcessHeroAnimationToObject(_heroAnimationReaction, *this);
}

void PlayingObjectAnimationByTrigger::PlayAnimation(const std::string& trigger) {
  if (_animator) _animator->SetTrigger(trigger);
}

// Only the hero reacts here; the object's own animation is left to PlayObjectAnimation or to a
// derived class.
void PlayingHeroAndObjectAnimationByTrigger::ProcessTriggerEnterEvent() {
  ProcessHeroAnimationToObject(_heroAnimationReaction, *this);
}

// During the half-second pause the hero's part is skipped, but the object still animates.
void EatingObjectByTrigger::ProcessClickEvent() {
  PlayHeroAnimations();
  PlayAnimation(_triggerAnimationName);
}

void EatingObjectByTrigger::PlayHeroAnimations() {
  // Calls at 0, 0.3 and 0.6 seconds feed the hero twice: the second falls within the pause and
  // doesn't prolong it.
  if (!_delayIsOver) return;
  _delayIsOver = false;
  _overTheDelay = Tweens::DelayedCall(0.5f, {this, [this] { _delayIsOver = true; }});
  if (Ref<HeroPlanesParticle> particle = HeroPlanesParticle::instance) {
    particle->SetHeroEatParticle(_eatParticleColor);
  }
  PlayAnimation(_triggerAnimationName);
  // An empty trigger name leaves out the eating animation; the particle colour and the reaction
  // below still apply.
  if (!_heroAnimationTrigger.empty()) {
    if (Ref<HeroPlanes> hero = HeroPlanes::instance) hero->SetHeroTrigger(_heroAnimationTrigger);
  }
  ProcessHeroAnimationToObject(_heroAnimationReaction, *this);
}

}  // namespace Planes::ObjectAndHeroReaction
