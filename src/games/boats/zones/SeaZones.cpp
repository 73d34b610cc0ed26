/*
 * Pushes, lifts or holds the boat according to the zone it is in. The force zones act from
 * OnBoatStay and leave a dragged boat alone, so the finger wins over the sea. A crater starts its
 * bubble's rise, and the bubble then runs in a cycle of catch, carry, burst and rest, kept in
 * order by its flags and by a collider that is on only between the end of a rise and the burst.
 * The regulator works apart from the zones: scene-load signals switch it on and off, and it sets
 * the chosen boat's joint frequency.
 */
#include "games/boats/zones/SeaZones.h"

#include <algorithm>

#include "core/signals/SceneTransition.h"
#include "engine/tween/Tweens.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/boat/BoatsAnimation.h"
#include "games/boats/sea/WaterBubbles.h"
#include "games/boats/selection/BoatData.h"
#include "games/boats/zones/SeaShared.h"

namespace Boats {

namespace {

bool IsBoat(const Collider& other) { return other.Object().Tag() == ConstantsBoat::boatTag; }

// The boat's wake bubbles stop while a crater bubble holds it and come back when it is let go.
void SetBubbleTrail(BoatDrag& boat, bool on) {
  for (const auto& trail :
       boat.Object().GetComponentsInChildren<PoolingWaterBubbles>(Search::All)) {
    // A trail on the boat's own object is switched as a component, because deactivating that
    // object would take the whole boat with it.
    if (&trail->Object() == &boat.Object()) {
      trail->SetEnabled(on);
    } else {
      trail->Object().SetActive(on);
    }
  }
}

}  // namespace

// --- Currents and lifts ---

void BoatForce::OnBoatStay(BoatDrag& boat) {
  const auto& body = boat.Rigid();
  if (boat.isDraging() || !body) return;
  // Rotation is freed on each stay, so the push can turn the boat; OnBoatExit freezes it again,
  // even if the boat leaves while dragged.
  body->SetFreezeRotation(false);
  body->AddRelativeForce(ForceFor(body->Mass()));
}

void BoatForce::OnBoatExit(BoatDrag& boat) {
  if (const auto& body = boat.Rigid()) body->SetFreezeRotation(true);
}

void WhaleBoatForce::OnBoatStay(BoatDrag& boat) {
  const auto& body = boat.Rigid();
  if (boat.isDraging() || !body) return;
  // With a multiplier of 1.5, mass 2 and gravity scale 1, the force is 2 * 9.81 * 1.5 = 29.43 up.
  // Against a world gravity of 9.81 that leaves 9.81 to raise the boat.
  body->AddForce({0, body->Mass() * body->GravityScale() * gravity * _additionalForceMultiplier});
}

// --- The ramp ---

void TramplineForceField::OnBoatStay(BoatDrag& boat) {
  const auto& body = boat.Rigid();
  if (boat.isDraging() || !body || body->Velocity().x <= minVelocityToAccelerate) return;
  // The push follows the boat's own x axis, so it tilts with the boat on the slope; it is not
  // scaled by mass, and a heavier boat gains less speed.
  body->AddForce(body->ToWorld({1, 0}) * forwardForceMultiplyer);
}

void TramplineEffectorController::OnBoatStay(BoatDrag& boat) {
  const auto& body = boat.Rigid();
  if (boat.isDraging() || !body) {
    DisableEffector();
    return;
  }
  // Without an activator the push stays off; without a disabler nothing stops it past the top. The
  // boat must also be moving to the right faster than the minimum.
  _shouldActivateEffector = effectorActivator && effectorActivator->isFromStart &&
                            body->Velocity().x > minVelocityToAccelerate &&
                            !(effectorDisabler && effectorDisabler->shouldDisableEffector);
  if (!_shouldActivateEffector) {
    DisableEffector();
    return;
  }
  if (tramplineEffector) tramplineEffector->SetActive(true);
  if (accelerationSound && _canPlaySound) {
    CallAfter(soundDelay, &TramplineEffectorController::PlaySound);
    // Stays repeat while the boat is inside, so the sound is locked after one call;
    // DisableEffector unlocks it only when it really switches the push off.
    _canPlaySound = false;
  }
}

void TramplineEffectorController::PlaySound() { PlayOneShot(accelerationSound); }

void TramplineEffectorController::DisableEffector() {
  if (tramplineEffector && tramplineEffector->IsActiveSelf()) {
    tramplineEffector->SetActive(false);
    _canPlaySound = true;
  }
}

// --- The crater bubble ---

void Bubble::OnCreate() {
  _collider2D = GetComponent<Collider>();
  // The collider stays off until BubbleRise has finished growing the bubble, so a bubble at rest
  // cannot catch the boat.
  SetColliderEnabled(false);
}

void Bubble::OnFirstFrame() {
  _initPosition = Object().Position();
  const auto parent = Object().Parent();
  // The parent's height is where the rise ends; without a parent the bubble grows at its own
  // height.
  _bubblePoint = parent ? parent->Position() : _initPosition;
}

void Bubble::BubbleRise() {
  if (!_needRise) return;
  // Later touches of the crater do not restart the rise; ResetBubble allows the next one.
  _needRise = false;
  Ref<SceneObject> self(&Object());
  Tweens::MoveY(self, _bubblePoint.y, _blowUpTime);
  Tweens::Scale(self, _bubbleScale, _blowUpTime).OnComplete({this, [this] {
                                                               SetColliderEnabled(true);
                                                             }});
}

void Bubble::OnTriggerEnter(Collider& other) {
  if (_boatIn || !IsBoat(other)) return;
  if (BoatDrag* boat = BoatDrag::Current()) Catch(*boat);
}

void Bubble::Catch(BoatDrag& boat) {
  BubbleEnterSound();
  _boatIn = true;
  _boat = Ref<BoatDrag>(&boat);
  boat.SetTouchable(false);
  boat.ResetRigidbodyVelocity();
  if (const auto& animation = boat.Animation()) animation->isInBubble = true;
  SetBubbleTrail(boat, false);
  Ref<SceneObject> self(&Object());
  // Tweens owned by the bubble's object are stopped before the capture starts scaling it.
  Tweens::Kill(Ref<const Owner>(&Object()));
  _followPosition = self;
  // In the same half second the bubble grows to 2.5 * 2.1 = 5.25 by default and the boat is drawn
  // to its centre; Carry waits for both.
  captureSequence =
      Tweens::Sequence()
          .Append(Tweens::Scale(self, _scaleFactor * _bubbleScale, CatchSeconds))
          .Join(Tweens::Move(Ref<SceneObject>(&boat.Object()), Object().Position(), CatchSeconds))
          .OnComplete({this, [this] { Carry(); }});
  // The time runs from the catch, not from the carry: of the default 3 s, 0.5 s goes to the
  // capture and about 2.5 s is left for the lift.
  _blowUpCall = CallAfter(_time, &Bubble::BlowUp);
}

void Bubble::Carry() {
  if (!_boat) return;
  _followPosition = Ref<SceneObject>(&_boat->Object());
  const Vec3 at = Object().Position();
  // The move is asked for along y only, so the 12 of LiftBy counts and its 2 does not. It would
  // last the full `_time`, so the burst cuts it short through ResetBoat.
  _boat->JointMove(at + Vec3(LiftBy.x, LiftBy.y, 0), _time, 0, true, false);
  _canGoUp = true;
  _isBlowUp = false;
}

void Bubble::OnPhysicsStep() {
  if (!_canGoUp || !_followPosition) return;
  const Vec3 followed = _followPosition->Position();
  _followPositionOffset = followed + Vec3(0, 0.5f, 0);
  // `_smooth` takes a fixed share of the half-unit offset and is not a lag over time: at 0.25 the
  // bubble sits 0.125 above the boat's position, so a boat at y 4 puts it at 4.125.
  Object().SetPosition(Lerp(followed, _followPositionOffset, std::clamp(_smooth, 0.f, 1.f)));
}

void Bubble::BlowUp() {
  if (_isBlowUp) return;
  _isBlowUp = true;
  Object().SetLocalScale(Vec3(0));
  // If the burst comes before the capture ends, this keeps Carry from running afterwards.
  captureSequence.Kill();
  SetColliderEnabled(false);
  BubbleExitSound();
  if (_particleExplosion) _particleExplosion->Play();
  ResetBoat();
  // `_boatIn` stays true during this rest, so no new catch can begin before ResetBubble has put
  // the bubble back.
  CallAfter(RestDelay, &Bubble::ResetBubble);
}

void Bubble::ResetBoat() {
  // `_boat` is emptied at the end, so a second release, such as a disable during the rest after a
  // burst, does nothing.
  if (!_boat) return;
  _boat->StopJointMove();
  _boat->SetTouchable(true);
  _boat->SetIsDraggingBool(false);
  if (const auto& animation = _boat->Animation()) animation->isInBubble = false;
  SetBubbleTrail(*_boat, true);
  _boat = {};
}

void Bubble::ResetBubble() {
  Object().SetLocalScale(Vec3(0));
  Object().SetPosition(_initPosition);
  if (_bubble) _bubble->SetActive(true);
  _needRise = true;
  _boatIn = false;
  _canGoUp = false;
}

// A bubble that goes with the boat inside lets it go at once: the burst that would have freed it
// goes with the bubble.
void Bubble::OnDisable() {
  if (!_boatIn) return;
  _canGoUp = false;
  Tweens::Kill(Ref<const Owner>(&Object()));
  captureSequence.Kill();
  // The pending burst is stopped, or it would later act on a bubble that has already been reset.
  _blowUpCall.Stop();
  // This has to come before ResetBoat, which lets go of the boat reference.
  if (_boat && _boat->Rigid()) _boat->ResetRigidbodyVelocity();
  ResetBoat();
  SetColliderEnabled(false);
  ResetBubble();
}

void Bubble::SetColliderEnabled(bool value) {
  if (_collider2D) _collider2D->SetEnabled(value);
}

void Bubble::BubbleEnterSound() { PlayOneShot(bubbleEnter); }
void Bubble::BubbleExitSound() { PlayOneShot(bubbleExit); }

void CraterBubble::OnTriggerEnter(Collider& other) {
  if (_bubble && IsBoat(other)) _bubble->BubbleRise();
}

// --- The drag's softness ---

// The voyage's load ends before the scene's first frame, so the regulator listens from its making.
void DragFrequencyRegulator::OnCreate() {
  SceneTransition::OnSceneLoadStart.Add(this, &DragFrequencyRegulator::DisableChangingFrequency);
  SceneTransition::OnBoatsLoaded.Add(this, &DragFrequencyRegulator::EnableChangingFrequency);
}

void DragFrequencyRegulator::OnDestroy() {
  SceneTransition::OnSceneLoadStart.RemoveAllOf(this);
  SceneTransition::OnBoatsLoaded.RemoveAllOf(this);
}

void DragFrequencyRegulator::EnableChangingFrequency() {
  _canChange = true;
  // The boat's frequency at load is the one to return to after a drag. With no boat chosen yet,
  // `_initFrequency` keeps its value, and -1 makes OnPhysicsStep fall back on JointFreq.
  if (BoatDrag* boat = ChosenBoat()) _initFrequency = boat->joint().Frequency();
}

// The frequency is set on every step while enabled, so grabbing and releasing the boat need no
// events of their own.
void DragFrequencyRegulator::OnPhysicsStep() {
  if (!_canChange) return;
  BoatDrag* boat = ChosenBoat();
  if (!boat) return;
  if (boat->isDraging()) {
    boat->ChangeFrequency(_targetFrequency);
  } else {
    boat->ChangeFrequency(_initFrequency == -1 ? BoatDrag::JointFreq : _initFrequency);
  }
}

}  // namespace Boats
