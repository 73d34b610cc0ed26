/*
 * Runs one catch as a chain of actions passed through the mediator: sight switches on the stalk
 * and the eating part, a plane in the mouth starts the pull, the end of the pull starts the timer,
 * and the timer or the last tap lets go. Parts call the mediator directly, so an action has done
 * its work on the other parts by the time Send returns. The caught plane is shared through the
 * mediator's `PlaneHitTrigger`. Tweens and routines carry the time between steps and send the next
 * action when they end, so killing one stops the chain there.
 */
#include "games/planes/places/jelly/JellyMonster.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "games/planes/heroes/HeroPlanes.h"
#include "games/planes/vehicles/PlaneBehaviour.h"
#include "games/planes/vehicles/PlaneController.h"
#include "shell/services/eyes/FollowingEyes.h"

namespace Planes {

namespace {

constexpr std::string_view PlayerTag = "Player";

// Null when there is no trigger or the trigger has no plane, so callers need only one test.
Ref<PlaneBehaviour> PlaneOf(const Ref<PlaneHitTrigger>& trigger) {
  return trigger ? trigger->planeBehaviour : nullptr;
}

}  // namespace

// --- The mediator ---

void JellyMonsterMediator::OnFirstFrame() {
  _bodySurveillance = GetComponent<JellyMonsterBodySurveillance>();
  _eating = GetComponent<JellyMonsterEating>();
  _liberator = GetComponent<JellyMonsterLiberator>();
  _particle = GetComponent<JellyMonsterParticle>();
  _jellyMonsterAnimator = GetComponent<Animator>();
}

void JellyMonsterMediator::OnDisable() {
  // Only the current monster hands over; one that was already replaced leaves `Instance` alone.
  if (Instance == this) Instance = AnotherInSky();
  // Gone with the plane inside (its block went on): the plane flies on, and the monster is ready.
  bool holding =
      _prevAction != JellyMonsterAction::Release && _prevAction != JellyMonsterAction::In_Sight;
  Ref<PlaneBehaviour> plane = PlaneOf(PlaneHitTrigger);
  if (!holding) return;
  // Kills a pull still under way, so that its completion can't send Timer_On after the release
  // below.
  if (_eating) _eating->SetEnabled(false);
  PerformAction(JellyMonsterAction::Release);
  if (_mouth) _mouth->SetHolding(false);
  if (plane) plane->EnablePlane(PlaneMode::Autopilot, true);
}

Ref<JellyMonsterMediator> JellyMonsterMediator::AnotherInSky() const {
  for (const Ref<JellyMonsterMediator>& other : FindComponents<JellyMonsterMediator>()) {
    if (other != this && other->IsActiveAndEnabled()) return other;
  }
  return nullptr;
}

void JellyMonsterMediator::SetTrigger(std::string_view name) {
  if (_jellyMonsterAnimator) _jellyMonsterAnimator->SetTrigger(name);
}

void JellyMonsterMediator::PerformAction(JellyMonsterAction action) {
  // Parts are optional: a missing one is passed over and the rest of the action still runs.
  auto enable = [](const auto& part, bool on) {
    if (part) part->SetEnabled(on);
  };
  switch (action) {
    case JellyMonsterAction::In_Sight:
      enable(_scalling, true);
      enable(_eating, true);
      break;
    case JellyMonsterAction::Eat:
      if (_scalling) _scalling->Notify();
      SetTrigger("Mouth");
      SetTrigger("Eat");
      // Must come before the eating part is notified, which looks the plane up here and does
      // nothing without one. The mouth stored it just before sending Eat.
      if (_mouth) PlaneHitTrigger = _mouth->PlaneHitTrigger;
      enable(_mouth, false);
      if (_eating) _eating->Notify();
      break;
    case JellyMonsterAction::Touch_On:
      // Taps count only once the plane is held, so the stalk's fold has to end after the pull.
      // With the default times the fold takes 0.5 + 0.6 * 1.5 = 1.4 seconds and the pull 0.4. If
      // the fold ended first, taps would stay off for this catch.
      if (_prevAction == JellyMonsterAction::Timer_On) enable(_touchReaction, true);
      break;
    case JellyMonsterAction::Timer_On:
      // Switched on before it is notified: its OnEnable clears the timer flag, and with the flag
      // clear the Notify below starts the timer instead of releasing at once.
      enable(_liberator, true);
      canBalloonPop = false;
      if (Ref<HeroPlanes> hero = HeroPlanes::instance)
        hero->SetHeroTrigger(std::string(HeroTrigger));
      if (_mouth) {
        // The mouth has been switched off since Eat, but its OnTriggerStay doesn't ask whether it
        // is enabled, so this flag alone makes it hold the plane.
        _mouth->SetHolding(true);
        _mouth->SetReacting(false);
      }
      if (_bodySurveillance) _bodySurveillance->Notify();
      enable(_bodySurveillance, false);
      if (_liberator) _liberator->Notify();
      break;
    case JellyMonsterAction::Wiggle:
      SetTrigger("Wiggle");
      break;
    case JellyMonsterAction::Touch_Counter_Completed:
      // The timer is already running, so this second Notify ends the wait and releases the plane.
      if (_liberator) _liberator->Notify();
      break;
    case JellyMonsterAction::Release:
      // Also kills the stalk's tween, so a fold still under way can't send Touch_On once the plane
      // is gone.
      enable(_scalling, false);
      enable(_liberator, false);
      enable(_touchReaction, false);
      enable(_bodySurveillance, true);
      // Switching the mouth on clears its hold and starts its reaction delay, which keeps it from
      // swallowing the departing plane again in the first 0.8 seconds.
      enable(_mouth, true);
      if (Ref<HeroPlanes> hero = HeroPlanes::instance) hero->PlayStunAnimation();
      canBalloonPop = true;
      SetTrigger("Mouth");
      SetTrigger("Eject");
      if (Ref<PlaneBehaviour> plane = PlaneOf(PlaneHitTrigger); plane && _particle) {
        _particle->SetParticle(plane->GetPlaneDirection());
      }
      break;
  }
  _prevAction = action;
}

// --- Sight ---

void JellyMonsterBodySurveillance::OnCreate() {
  _collider = GetComponent<BoxCollider>();
  _jelleMonsterEyesStaring = GetComponent<Common::EyesStaring::EyesStaring>();
}

void JellyMonsterBodySurveillance::SetEyes(bool on) {
  if (_jelleMonsterEyesStaring) _jelleMonsterEyesStaring->SetEnabled(on);
}

void JellyMonsterBodySurveillance::OnEnable() {
  if (_collider) _collider->SetEnabled(true);
}

void JellyMonsterBodySurveillance::OnDisable() {
  SetEyes(false);
  if (_collider) _collider->SetEnabled(false);
}

void JellyMonsterBodySurveillance::OnTriggerEnter(Collider& other) {
  if (!IsEnabled() || other.Object().Tag() != PlayerTag) return;
  SetEyes(true);
  _canRotate = true;
  _action = JellyMonsterAction::In_Sight;
  Send(JellyMonsterAction::In_Sight);
}

void JellyMonsterBodySurveillance::OnTriggerStay(Collider& other) {
  // `_action` starts as Release, so the body doesn't turn before the first sighting.
  if (!IsEnabled() || _action != JellyMonsterAction::In_Sight) return;
  Ref<HeroPlanes> hero = HeroPlanes::instance;
  Watch(hero && hero->heroFocusPoint ? hero->heroFocusPoint->Position()
                                     : other.Object().Position());
}

void JellyMonsterBodySurveillance::OnTriggerExit(Collider& other) {
  if (IsEnabled() && other.Object().Tag() == PlayerTag) StopWatching();
}

// Sorts the target's direction into four zones. Above or below, the body follows quickly; far out
// to a side, it makes one slow turn to its limit. `_canRotate` keeps that slow turn from being
// restarted at each physics step, and is set again by the upper and lower zones or a new sighting.
void JellyMonsterBodySurveillance::Watch(Vec3 target) {
  if (!_jellyRotation) return;
  Vec3 body = _jellyRotation->Position();
  // With the default offset of -90, straight up gives 0, left 90, right -90 and straight down
  // -180, so the angle runs from -270 to 90. With limits of -60 and 60 the zones are: upper -60 to
  // 60, right -120 to -60, lower -240 to -120, and left the rest. Exactly -180 belongs to no zone,
  // and the body stays as it is.
  float a = std::atan2(target.y - body.y, target.x - body.x) * 57.29578f + _degreeOffset;
  bool leftOutside = (a <= 90 && a > _maxAngle) || (a >= -270 && a < -180 - _maxAngle);
  bool lower = (a > -180 && a <= -180 - _minAngle) || (a < -180 && a >= -180 - _maxAngle);
  bool rightOutside = a > -180 - _minAngle && a < _minAngle;
  bool upper = _minAngle <= a && a <= _maxAngle;
  bool couldRotate = _canRotate;
  if (_canRotate && leftOutside) {
    Rotate(_maxAngle, _longDuration);
    _canRotate = false;
  } else if (lower) {
    // Leans to the side the target is on, though it is below: down and to the right at -150 gives
    // -30, down and to the left at -210 gives 30.
    Rotate(-(a + 180), _shortDuration);
    _canRotate = true;
  } else if (couldRotate && rightOutside) {
    Rotate(_minAngle, _longDuration);
    _canRotate = false;
  } else if (upper) {
    Rotate(a, _shortDuration);
    _canRotate = true;
  }
}

void JellyMonsterBodySurveillance::Rotate(float angle, float seconds) {
  _rotateTweener.Kill();
  _rotateTweener = Tweens::LocalRotate(_jellyRotation, {0, 0, angle}, seconds);
}

void JellyMonsterBodySurveillance::StopWatching() {
  _smoothing.Stop();
  _smoothing = StartRoutine(SmoothBack());
}

Task<> JellyMonsterBodySurveillance::SmoothBack() {
  if (_jellyRotation) {
    Quat start = _jellyRotation->LocalRotation();
    for (float remaining = _timeToSmoothRotation; remaining > 0;) {
      remaining -= Time::Delta();
      // Measured from the time left, so it doesn't depend on the frame rate: with 0.9 of 1.2
      // seconds left it is 0.25. The last frame usually overshoots, and the clamp makes it end
      // exactly upright.
      float t = std::clamp(1 - remaining / _timeToSmoothRotation, 0.0f, 1.0f);
      _jellyRotation->SetLocalRotation(glm::slerp(start, Quat(1, 0, 0, 0), t));
      if (remaining > 0) co_await NextFrame();
    }
  }
  if (_jelleMonsterEyesStaring) _jelleMonsterEyesStaring->SetDeadpanLook();
  SetEyes(false);
}

void JellyMonsterBodySurveillance::Notify() {
  StopWatching();
  // Set at once as well as at the end of the smoothing, because the mediator switches this part
  // off right after notifying it, and that turns the eyes off.
  if (_jelleMonsterEyesStaring) _jelleMonsterEyesStaring->SetDeadpanLook();
}

// --- The stalk ---

void JellyMonsterScalling::OnEnable() {
  // Starts flat whenever it is switched on. `_checkHeroPosition` isn't cleared here, since the
  // plane may have come into reach while this part was off.
  if (_jellyScale) _jellyScale->SetLocalScale({1, 0, 1});
  if (_collider) _collider->SetEnabled(true);
}

// Heard also while switched off: the plane that came into reach before the monster saw it is
// reached for as soon as it is seen.
void JellyMonsterScalling::OnTriggerEnter(Collider& other) {
  if (other.Object().GetComponent<PlaneHitTrigger>()) _checkHeroPosition = true;
}

void JellyMonsterScalling::OnTriggerStay(Collider& other) {
  if (!IsEnabled() || !_checkHeroPosition || !_mouth) return;
  if (!other.Object().GetComponent<PlaneHitTrigger>()) return;
  float p = other.Object().Position().y;
  float m = _mouth->Position().y;
  // Level means within 1.5 either way. For a plane at 10, a mouth at 8 keeps stretching and one at
  // 9 stops. Killing the tween freezes the stalk at its present height.
  if (p - OffsetToStopScale < m && m < p + OffsetToStopScale) {
    _scaleTweener.Kill();
  } else if (float toward = p > m ? MaxScaleY : MinScaleY;
             !_scaleTweener.IsActive() || toward != _scalingToward) {
    // Each step keeps it going that way; a tween restarted every step would never move.
    Scale(toward, _duration, 0, false);
  }
}

void JellyMonsterScalling::OnTriggerExit(Collider& other) {
  if (IsEnabled() && other.Object().GetComponent<PlaneHitTrigger>()) {
    Scale(MinScaleY, _duration, _delay, false);
  }
}

// Replaces any stretch under way. `touchPossibility` is set only for the fold after a catch, whose
// end is reported as Touch_On. Without a stalk object nothing runs, so that report never comes.
void JellyMonsterScalling::Scale(float value, float seconds, float delay, bool touchPossibility) {
  _scaleTweener.Kill();
  if (!_jellyScale) return;
  _scalingToward = value;
  _scaleTweener = Tweens::ScaleY(_jellyScale, value, seconds)
                      .Ease(Ease::Linear)
                      .Delay(delay)
                      .OnComplete(this, [this, touchPossibility] {
                        _checkHeroPosition = true;
                        if (touchPossibility) {
                          Send(JellyMonsterAction::Touch_On);
                        } else if (_jellyScale->LocalScale().y != MinScaleY) {
                          // A stretch that reached full height without meeting the plane folds
                          // back down; a finished fold ends here.
                          Scale(MinScaleY, _duration, 0, false);
                        }
                      });
}

void JellyMonsterScalling::Notify() {
  // Collider and flag go off together, so the plane being swallowed can't start a new stretch that
  // would replace this fold.
  if (_collider) _collider->SetEnabled(false);
  _checkHeroPosition = false;
  Scale(MinScaleY, _duration * 1.5f, _delay, true);
}

// --- The mouth ---

void JellyMonsterMouth::OnEnable() {
  _canHoldPlaneInside = false;
  _react.Stop();
  _react = StartRoutine(ReactLater());
}

Task<> JellyMonsterMouth::ReactLater() {
  co_await Seconds(ReactDelay);
  if (IsEnabled()) _canReactToTrigger = true;
}

void JellyMonsterMouth::OnDisable() {
  _react.Stop();
  // Trigger calls may still arrive while the mouth is off, so the flag has to be cleared as well
  // as the delay stopped.
  _canReactToTrigger = false;
}

void JellyMonsterMouth::OnTriggerEnter(Collider& other) {
  if (_canHoldPlaneInside || !_canReactToTrigger) return;
  // The type is qualified because the member `PlaneHitTrigger` hides its name inside this class.
  Ref<Planes::PlaneHitTrigger> hit = other.Object().GetComponent<Planes::PlaneHitTrigger>();
  if (!hit || !hit->planeBehaviour) return;
  PlaneHitTrigger = hit;
  Send(JellyMonsterAction::Eat);
}

void JellyMonsterMouth::OnTriggerStay(Collider&) {
  Ref<PlaneBehaviour> plane = PlaneOf(PlaneHitTrigger);
  if (!_canHoldPlaneInside || !plane) return;
  _holdTweener.Kill();
  // Aims at the mouth's present place at each step, so the plane goes along when the body wiggles.
  // Its own depth is kept.
  Vec3 at = Object().Position();
  _holdTweener =
      Tweens::Move(&plane->Object(), {at.x, at.y, plane->Object().Position().z}, HoldSeconds);
}

void JellyMonsterMouth::Notify() {
  _canHoldPlaneInside = true;
  _canReactToTrigger = false;
}

// --- Eating ---

void JellyMonsterEating::Notify() {
  Ref<JellyMonsterMediator> mediator = Mediator();
  Ref<PlaneBehaviour> plane = mediator ? PlaneOf(mediator->PlaneHitTrigger) : nullptr;
  if (!plane) return;
  plane->DisablePlane(PlaneMode::Slave, 0);
  _catchTweener.Kill();
  Vec3 at = _mouth ? _mouth->Position() : Object().Position();
  _catchTweener =
      Tweens::Move(&plane->Object(), {at.x, at.y, plane->Object().Position().z}, _duration)
          .Ease(Ease::InOutQuart)
          .OnComplete(this, [this] {
            Send(JellyMonsterAction::Timer_On);
            for (const Ref<SortingGroup>& group : {_bodyFrontSortingGroup, _cloudSortingGroup}) {
              if (group) group->SetSortingLayer(SortingLayer::ForegroundObjects);
            }
          });
}

// --- Letting go ---

void JellyMonsterLiberator::Notify() {
  // The first call starts the wait, the next one ends it early. The timer is stopped first, or it
  // would release a second time.
  if (_isTimerLaunched) {
    _timerRoutine.Stop();
    Release();
    return;
  }
  _isTimerLaunched = true;
  _timerRoutine = StartRoutine(Timer());
}

Task<> JellyMonsterLiberator::Timer() {
  co_await Seconds(NeededTimeForSpitting);
  Release();
}

void JellyMonsterLiberator::Release() {
  _isTimerLaunched = false;
  Ref<JellyMonsterMediator> mediator = Mediator();
  Ref<PlaneBehaviour> plane = mediator ? PlaneOf(mediator->PlaneHitTrigger) : nullptr;
  // Sent before the plane gets its speed: the mediator switches the mouth back on, which ends the
  // hold, so the mouth doesn't start pulling the plane back as it leaves.
  Send(JellyMonsterAction::Release);
  if (plane) {
    plane->EnablePlane(PlaneMode::Turbo, ReleaseVelocity, PlaneMode::Autopilot,
                       _delayToSetPlaneMode);
  }
  if (_bodyFrontSortingGroup) _bodyFrontSortingGroup->SetSortingLayer(SortingLayer::Middle_2);
  if (_cloudSortingGroup) _cloudSortingGroup->SetSortingLayer(SortingLayer::Middle_1);
}

// --- Taps ---

void JellyMonsterTouchReaction::OnEnable() {
  _counter = 0;
  _canTouch = true;
  _degree = _initDegree;
  _wiggleDuration = _initWiggleDuration;
  if (_collider) _collider->SetEnabled(true);
  // Removed before it is added, so that one touch is never handled twice.
  Gestures::On(GestureType::TouchStart).Remove(this, &JellyMonsterTouchReaction::OnTouchStart);
  Gestures::On(GestureType::TouchStart).Add(this, &JellyMonsterTouchReaction::OnTouchStart);
}

void JellyMonsterTouchReaction::OnDisable() {
  if (_collider) _collider->SetEnabled(false);
  _wiggleTweener.Kill();
  Gestures::On(GestureType::TouchStart).Remove(this, &JellyMonsterTouchReaction::OnTouchStart);
}

void JellyMonsterTouchReaction::Touch(const Ref<SceneObject>& picked) {
  if (!picked || !_canTouch || !IsEnabled()) return;
  Ref<JellyMonsterMediator> mediator = Mediator();
  bool onPlane =
      mediator && mediator->PlaneHitTrigger && picked == &mediator->PlaneHitTrigger->Object();
  if (picked != &Object() && !onPlane) return;
  // Blocks further taps until the wiggle is over, so quick taps during one wiggle count once.
  // After the last tap it stays blocked until this part is switched on again.
  _canTouch = false;
  // The counter rises when a wiggle ends, so it stands at 2 when the third tap comes. That tap
  // releases the plane without a wiggle of its own.
  if (_counter == NeededAmountOfTouches - 1) {
    _counter = 0;
    Send(JellyMonsterAction::Touch_Counter_Completed);
    return;
  }
  _wiggleTweener.Kill();
  Wiggle();
  Send(JellyMonsterAction::Wiggle);
}

void JellyMonsterTouchReaction::Wiggle() {
  if (!_jellyRotation) return EndWiggle();
  _wiggleTweener = Tweens::LocalRotate(_jellyRotation, {0, 0, _degree}, _wiggleDuration)
                       .OnComplete(this, &JellyMonsterTouchReaction::WiggleStepDone);
}

void JellyMonsterTouchReaction::WiggleStepDone() {
  // Each swing goes the other way, a third smaller and shorter. From 12 degrees it runs 12, -8,
  // 5.33; the next would be -3.56, below the limit of 4, so the wiggle ends after three swings.
  _degree /= -1.5f;
  _wiggleDuration /= 1.5f;
  if (std::abs(_degree) >= AngleToAbortWiggle) {
    Wiggle();
  } else {
    EndWiggle();
    _counter += 1;
  }
}

void JellyMonsterTouchReaction::EndWiggle() {
  if (_jellyRotation) {
    // Uses the shortened duration of the last swing, so the reset below has to come after it.
    _wiggleTweener = Tweens::LocalRotate(_jellyRotation, Vec3(0), _wiggleDuration);
  }
  _canTouch = true;
  // The next wiggle starts to the other side.
  _initDegree = -_initDegree;
  _degree = _initDegree;
  _wiggleDuration = _initWiggleDuration;
}

// --- The spit ---

void JellyMonsterParticle::SetParticle(int orientation) {
  if (!_spitting) return;
  SceneObject& effect = _spitting->Object();
  Vec3 at = effect.LocalPosition();
  // The effect is mirrored only when it sits on the wrong side, so repeated spits the same way
  // leave it in place. An orientation of 0 keeps the side it had.
  if (orientation > 0 && at.x < 0) {
    effect.SetLocalPosition({-at.x, at.y, 0});
    effect.SetLocalRotation(Quat(1, 0, 0, 0));
  } else if (orientation < 0 && at.x > 0) {
    effect.SetLocalPosition({-at.x, at.y, 0});
    effect.SetLocalAngles({0, 0, 90});
  }
  for (const Ref<ParticleSystem>& each : effect.GetComponentsInChildren<ParticleSystem>()) {
    each->Play();
  }
}

}  // namespace Planes
