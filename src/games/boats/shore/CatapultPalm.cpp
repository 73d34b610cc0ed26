/*
 * Runs the slingshot as a cycle of three states. Untied waits for a boat in the trigger box and
 * moves it to the top point; Tied follows the drag, clamping the stretch and turning the boat;
 * Done covers the short time between letting go and the reset. The physics step drives the change
 * from Tied to Done, and two delayed routines then fling the boat and make the palm ready again.
 * The trigger box stays off from the catch until the reset finds the boat clear of it.
 */
#include "games/boats/shore/CatapultPalm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/Tweens.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/toys/Props.h"

namespace Boats {

namespace {

// Degrees of the direction from `to` to `from`; none when the two all but meet.
float AngleAway(Vec3 from, Vec3 to) {
  // A point straight above the target gives 90 degrees, and one level with it to the right gives
  // 0. When the points meet, the zero vector avoids a division by zero and the angle is 0.
  Vec2 d(from.x - to.x, from.y - to.y);
  const float length = std::hypot(d.x, d.y);
  d = length > 0.00001f ? d / length : Vec2();
  return std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>;
}

bool BoatDragged() {
  BoatDrag* boat = BoatDrag::Current();
  return boat && boat->isDraging();
}

}  // namespace

void CatapultPalmController::OnEnable() { StartRoutine(ResetCatapultPalm()); }
void CatapultPalmController::OnDisable() { StartRoutine(ResetCatapultPalm()); }

void CatapultPalmController::OnFirstFrame() {
  _boxCollider = GetComponent<BoxCollider>();
  if (_topPointObject) {
    _topPointRigidbody = _topPointObject->GetComponent<Body>();
    _topPointSpringJoint = _topPointObject->GetComponent<SpringJoint>();
    _topPointFixedJoint = _topPointObject->GetComponent<FixedJoint>();
  }
  _sound = GetComponent<SoundWithSource>();
}

void CatapultPalmController::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() != ConstantsBoat::boatTag) return;
  BoatDrag* boat = BoatDrag::Current();
  if (boat && boat->Object().Position().y < other.Object().Position().y) return;
  // The state stays Untied while the boat is still being pulled in, and `TieBoatToPalm` changes it
  // only at the end; switching off the box below keeps the boat from being caught twice meanwhile.
  if (_currentState != CatapultStates::Untied || !_topPointObject) return;
  _boatObject = Ref<SceneObject>(&other.Object());
  _boatRigidbody = other.Object().GetComponent<Body>();
  if (_boxCollider) _boxCollider->SetEnabled(false);
  if (_boatRigidbody) {
    const float vx = _boatRigidbody->Velocity().x;
    // A speed of exactly 0.5 keeps the last direction.
    if (vx < 0.5f) _psDirectedStraight = false;
    if (vx > 0.5f) _psDirectedStraight = true;
    PlayParticles(_psDirectedStraight);
  }
  _tieBoatTween.Kill();
  _tieBoatTween = Tweens::Move(_boatObject, _topPointObject->Position(), _tieFixedJointDelay)
                      .OnComplete(this, &CatapultPalmController::TieBoatToPalm);
}

void CatapultPalmController::TieBoatToPalm() {
  if (!_boatRigidbody || !_topPointFixedJoint) return;
  _topPointFixedJoint->SetEnabled(true);
  _topPointFixedJoint->Connect(_boatRigidbody);
  _canPlayStretchSound = true;
  _currentState = CatapultStates::Tied;
}

void CatapultPalmController::OnPhysicsStep() {
  if (_currentState != CatapultStates::Tied) return;
  // Changing to Done in the same step means the release starts once. A boat that nobody is
  // dragging when it gets tied is let go on the next step.
  if (!BoatDragged()) {
    if (_boatRigidbody) {
      StartRoutine(ReleaseBoat());
      _currentState = CatapultStates::Done;
    }
    return;
  }
  if (_canPlayStretchSound) PlayStretchingSound();
  const float x = _topPointObject->LocalPosition().x;
  // With the default rectangle, x from -0.5 to 0.5 re-arms the sound.
  if (x >= _stretchSoundRect.x && x <= _stretchSoundRect.x + _stretchSoundRect.z &&
      !_canPlayStretchSound)
    _canPlayStretchSound = true;
  if (_point4Transform) BoatLookAt(*_point4Transform);
  ClampOnDrag();
}

void CatapultPalmController::PlayStretchingSound() {
  if (_sound) {
    _sound->StopSoundClip();
    _sound->PlaySoundClip(_stretchSoundIndex);
  }
  _canPlayStretchSound = false;
}

void CatapultPalmController::BoatLookAt(const SceneObject& target) {
  if (!_boatRigidbody) return;
  const float angle = AngleAway(_boatRigidbody->Object().Position(), target.Position());
  _boatRigidbody->SetFreezeRotation(false);
  // The torque grows with the angle from straight above the target: at 100 degrees the factor is
  // 10, at 90 there is none. Rotation has to be unfrozen first for it to turn the boat.
  _boatRigidbody->AddTorque((angle - 90) * _boatRotationSpeed * Time::PhysicsStepSeconds);
}

void CatapultPalmController::ClampOnDrag() {
  const Vec3 at = _topPointObject->LocalPosition();
  // The default rectangle lets the top move from -3 to 3 across and from -1 to 2 in height.
  _topPointObject->SetLocalPosition({std::clamp(at.x, _wideRect.x, _wideRect.x + _wideRect.z),
                                     std::clamp(at.y, _wideRect.y, _wideRect.y + _wideRect.w), 0});
}

Task<> CatapultPalmController::ReleaseBoat() {
  co_await Seconds(_releaseFixedJointDelay);
  // The joint goes before the impulse, or the boat would still be fixed to the top when flung.
  if (_topPointFixedJoint) _topPointFixedJoint->SetEnabled(false);
  AddForceToBoat();
  if (_sound) {
    _sound->StopSoundClip();
    _sound->PlaySoundClip(_boatReleaseSoundIndex);
  }
  StartRoutine(ResetCatapultPalm());
}

Task<> CatapultPalmController::ResetCatapultPalm() {
  co_await Seconds(_resetCatapultPalmDelay);
  if (_topPointRigidbody) _topPointRigidbody->SetLinearDrag(_topPointRigidLinearDrag);
  if (_topPointSpringJoint) {
    _topPointSpringJoint->SetEnabled(true);
    _topPointSpringJoint->SetFrequency(_topPointSpringFreq);
  }
  if (_topPointFixedJoint) _topPointFixedJoint->SetEnabled(false);
  _psDirectedStraight = true;
  _canPlayStretchSound = false;
  _currentState = CatapultStates::Untied;
  // A boat flung gently may still be in the palm: waking now would catch it again at once, and
  // again after every fling, so the palm waits until it is clear.
  while (BoatInBox()) co_await NextPhysicsStep();
  if (_boxCollider) _boxCollider->SetEnabled(true);
}

bool CatapultPalmController::BoatInBox() const {
  // With no boat caught so far, or an inactive one, the box counts as clear and the reset does not
  // wait.
  if (!_boatObject || !_boxCollider || !_boatObject->IsActive()) return false;
  auto hull = _boatObject->GetComponent<Collider>();
  return hull && hull->WorldBounds().Intersects(_boxCollider->WorldBounds());
}

Vec2 CatapultPalmController::Launch(float topX, float supportX) const {
  const float half = _wideRect.z / 2;
  // With the default numbers half the width is 3, so a top 1.5 left of its support gives k = 0.5
  // and a strength of 10 + 40 * 0.5 = 30 to the right. A rectangle without width gives full
  // strength instead of dividing by zero.
  const float k = half > 0 ? std::clamp(std::abs(topX - supportX) / half, 0.f, 1.f) : 1;
  const float strength = _minBoatForceSpeed + (_maxBoatForceSpeed - _minBoatForceSpeed) * k;
  return {topX > supportX ? -strength : strength, 0};
}

void CatapultPalmController::AddForceToBoat() {
  if (!_boatRigidbody || !_topPointObject || !_point4Transform) return;
  const float topX = _topPointObject->Position().x, supportX = _point4Transform->Position().x;
  _boatRigidbody->AddImpulse(Launch(topX, supportX));
  // The same comparison as in `Launch`, so the leaves blow the way the boat flies.
  PlayParticles(topX <= supportX);
}

void CatapultPalmController::PlayParticles(bool straight) {
  if (!_leavesParticleSystem) return;
  _leavesParticleSystem->force.x = straight ? _forceOverLifeTimeX : -_forceOverLifeTimeX;
  _leavesParticleSystem->Play();
}

void CatapultPalmLookAt::OnFrame() {
  if (!_target) return;
  // Taking off 90 turns an angle measured from the x axis into one for the up axis: straight above
  // the target, 90 becomes 0 and the object stands upright.
  Object().SetAngles({0, 0, AngleAway(Object().Position(), _target->Position()) - 90});
}

}  // namespace Boats
