/*
 * Softens the pull of BoatDrag's joint while the hull touches an object tagged as sand, then
 * tightens it again. The first spring is read once on the first frame, and contact swaps in the
 * softer frequency and damping with a low force limit. Leaving the sand puts the first spring back
 * but keeps the low limit, which RestoreForce then raises frame by frame.
 */
#include "games/boats/boat/BoatRotation.h"

#include "games/boats/boat/BoatDrag.h"

namespace Boats {

namespace {
constexpr std::string_view SandTag = "Sand";
}

bool BoatRotation::IsSand(const Collision& collision) {
  return collision.other && collision.other->Object().Tag() == SandTag;
}

void BoatRotation::OnFirstFrame() {
  _boatDrag = GetComponent<BoatDrag>();
  if (!_boatDrag) return;
  TargetJoint& joint = _boatDrag->joint();
  _initJointFrequency = joint.Frequency();
  _initJointDampingRatio = joint.DampingRatio();
  // This limit is set rather than read, so ResetMass gives back 1000 whatever the joint began
  // with.
  joint.SetMaxForce(InitialForce);
  _initJointMaxForce = InitialForce;
}

void BoatRotation::BoatFreeze(float jointFrequency, float jointDamping, float jointMaxForce) {
  if (!_boatDrag) _boatDrag = GetComponent<BoatDrag>();
  if (!_boatDrag) return;
  if (_boatDrag->Rigid()) _boatDrag->Rigid()->SetFreezeRotation(false);
  TargetJoint& joint = _boatDrag->joint();
  joint.SetFrequency(jointFrequency);
  joint.SetDampingRatio(jointDamping);
  joint.SetMaxForce(jointMaxForce);
}

void BoatRotation::ResetMass() {
  BoatFreeze(_initJointFrequency, _initJointDampingRatio, _initJointMaxForce);
}

void BoatRotation::OnCollisionEnter(const Collision& collision) {
  if (!IsSand(collision) || !_boatDrag) return;
  _boatDrag->onSand = true;
  BoatFreeze(frequency, damping, _collisionMaxForce);
}

void BoatRotation::OnCollisionStay(const Collision& collision) {
  if (!IsSand(collision) || !_boatDrag) return;
  // Leaving one piece of sand while still touching another starts the restore, so lasting contact
  // stops it here. RestoreForce freezes the rotation, and a frozen rotation is the sign that the
  // soft spring must be set again.
  _forceRoutine.Stop();
  if (_boatDrag->Rigid() && _boatDrag->Rigid()->FreezesRotation()) {
    BoatFreeze(frequency, damping, _collisionMaxForce);
  }
}

void BoatRotation::OnCollisionExit(const Collision& collision) {
  if (!IsSand(collision) || !_boatDrag) return;
  _boatDrag->onSand = false;
  BoatFreeze(_initJointFrequency, _initJointDampingRatio, _collisionMaxForce);
  _forceRoutine.Stop();
  if (Object().IsActive()) _forceRoutine = StartRoutine(RestoreForce());
}

Task<> BoatRotation::RestoreForce() {
  if (_boatDrag->Rigid()) _boatDrag->Rigid()->SetFreezeRotation(true);
  // Left to itself the limit climbs from 50 by 10 a frame and passes 1000 after 96 frames, so the
  // full pull doesn't come back in one jerk.
  while (_boatDrag && _boatDrag->joint().MaxForce() <= _initJointMaxForce) {
    co_await EndOfFrame();
    TargetJoint& joint = _boatDrag->joint();
    joint.SetMaxForce(joint.MaxForce() + ForceStep);
  }
}

}  // namespace Boats
