/*
 * Makes the solver's joint for each kind of joint and keeps it up to date. `Build` settles what is
 * fixed for the life of the native joint, such as its anchors, axis or reference angle, so a
 * change to those needs a new one. `Tune` writes springs, motors, targets and lengths into the
 * existing joint, so their setters only store a value. Negative or non-finite settings are mostly
 * replaced here, before the solver sees them.
 */
#include "engine/physics/joints/Joints.h"

#include <box2d/box2d.h>

#include <cfloat>

namespace engine {
namespace {

b2Vec2 ToNative(Vec2 v) { return {v.x, v.y}; }

// The solver turns by radians.
float Radians(float degrees) { return std::isfinite(degrees) ? degrees * DegreesToRadians : 0; }

// Gives the solver's joint the stiffness and damping of a spring of that frequency and damping
// ratio between its bodies, as their masses are now.
template <class Native>
Native& Sprung(b2Joint& native, float frequency, float ratio, bool turning = false) {
  // Unchecked, so `Native` must be the type that the same class creates in `Build`.
  auto& joint = static_cast<Native&>(native);
  // Two bodies of mass 2 act as a single mass of 1: at 2 hertz the stiffness is (2 * pi * 2)^2,
  // about 158, and a ratio of 0.7 gives a damping of about 17.6.
  float stiffness, damping;
  (turning ? b2AngularStiffness : b2LinearStiffness)(stiffness, damping, std::max(frequency, 0.f),
                                                     std::max(ratio, 0.f), native.GetBodyA(),
                                                     native.GetBodyB());
  joint.SetStiffness(stiffness);
  joint.SetDamping(damping);
  return joint;
}

}  // namespace

b2Joint* TargetJoint::Build(b2World& world, const Ends& ends) {
  b2MouseJointDef definition;
  // The solver pulls its second body, and takes the anchor from where the target is at first.
  definition.bodyA = ends.other;
  definition.bodyB = ends.own;
  // Not `_target`, which would become the gripped point itself; `Tune` moves the target away
  // afterwards, and that stretches the spring.
  definition.target = ends.own->GetWorldPoint(ToNative(ends.ownAnchor));
  return world.CreateJoint(&definition);
}

void TargetJoint::Tune(b2Joint& native) {
  auto& joint = Sprung<b2MouseJoint>(native, _frequency, _dampingRatio);
  joint.SetMaxForce(std::max(_maxForce, 0.f));
  // Replaces whatever `SetTarget` stored, so that the spring starts from no stretch.
  if (_autoTarget) {
    b2Vec2 anchor = joint.GetAnchorB();
    _target = {anchor.x, anchor.y};
  }
  // The sum is finite only if both parts are; otherwise the solver's joint keeps its previous
  // target.
  if (std::isfinite(_target.x + _target.y)) joint.SetTarget(ToNative(_target));
}

void WheelJoint::Drive(float degreesPerSecond, float maxTorque) {
  _motorSpeed = degreesPerSecond;
  _maxMotorTorque = maxTorque;
  _useMotor = true;
}

b2Joint* WheelJoint::Build(b2World& world, const Ends& ends) {
  auto definition = Between<b2WheelJointDef>(ends);
  float angle = Radians(_suspensionAngle);
  // The default of 90 degrees gives about (0, 1), the own body's up.
  definition.localAxisA = {std::cos(angle), std::sin(angle)};
  return world.CreateJoint(&definition);
}

void WheelJoint::Tune(b2Joint& native) {
  auto& joint = Sprung<b2WheelJoint>(native, _frequency, _dampingRatio);
  joint.EnableMotor(_useMotor);
  joint.SetMotorSpeed(Radians(_motorSpeed));
  // An infinite torque counts as none, not as unlimited.
  joint.SetMaxMotorTorque(std::isfinite(_maxMotorTorque) ? std::max(_maxMotorTorque, 0.f) : 0);
}

b2Joint* SpringJoint::Build(b2World& world, const Ends& ends) {
  auto definition = Between<b2DistanceJointDef>(ends);
  b2Vec2 from = ends.own->GetWorldPoint(definition.localAnchorA);
  b2Vec2 to = ends.other->GetWorldPoint(definition.localAnchorB);
  // Must come before `Distance()`, which falls back on it: anchors 3 apart give a length of 3
  // unless a distance was set.
  _foundDistance = (to - from).Length();
  definition.length = std::max(Distance(), b2_linearSlop);
  return world.CreateJoint(&definition);
}

void SpringJoint::Tune(b2Joint& native) {
  float length = std::isfinite(Distance()) ? std::max(Distance(), b2_linearSlop) : b2_linearSlop;
  auto& joint = Sprung<b2DistanceJoint>(native, _frequency, _dampingRatio);
  joint.SetLength(length);
  // Read after `Sprung`, which has just set the stiffness.
  bool sprung = joint.GetStiffness() > 0;
  // With a frequency it is a spring about the distance; without one it holds that distance.
  joint.SetMinLength(sprung ? 0 : length);
  joint.SetMaxLength(sprung ? FLT_MAX : length);
}

b2Joint* FixedJoint::Build(b2World& world, const Ends& ends) {
  auto definition = Between<b2WeldJointDef>(ends);
  // Without it the solver would turn the bodies to equal angles instead of keeping the difference
  // they connected with.
  definition.referenceAngle = Radians(ends.angle);
  return world.CreateJoint(&definition);
}

void FixedJoint::Tune(b2Joint& native) {
  // Only the turning gives; the solver's weld holds the anchors together rigidly at any frequency.
  Sprung<b2WeldJoint>(native, _frequency, _dampingRatio, true);
}

b2Joint* PinJoint::Build(b2World& world, const Ends& ends) {
  auto definition = Between<b2RevoluteJointDef>(ends);
  // Only the zero from which the solver measures the joint's angle; with no limit or motor set,
  // the bodies turn freely.
  definition.referenceAngle = Radians(ends.angle);
  return world.CreateJoint(&definition);
}

}  // namespace engine
