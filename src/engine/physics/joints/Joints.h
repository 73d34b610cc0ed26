// The kinds of joint. See Joint.h for anchors, units and breaking.
#pragma once

#include "engine/physics/joints/Joint.h"

namespace engine {

// A joint that gives like a spring: of a frequency in hertz, damped by a share of critical damping.
class SprungJoint : public Joint {
 public:
  float Frequency() const { return _frequency; }
  void SetFrequency(float hertz) { _frequency = hertz; }
  float DampingRatio() const { return _dampingRatio; }
  void SetDampingRatio(float ratio) { _dampingRatio = ratio; }

 protected:
  SprungJoint(float frequency, float dampingRatio)
      : _frequency(frequency), _dampingRatio(dampingRatio) {}

  float _frequency, _dampingRatio;

  ENGINE_COMPONENT(SprungJoint, Joint, Fields(_frequency, _dampingRatio),
                   Operations(SetFrequency, SetDampingRatio));
};

// Pulls its anchor towards a target in the world, like a finger dragging the body: a spring of
// the given frequency that never pulls harder than its maximum force.
class TargetJoint : public SprungJoint {
 public:
  TargetJoint() : SprungJoint(5, 1) {}

  Vec2 Target() const { return _target; }
  void SetTarget(Vec2 target) { _target = target; }
  // The target then follows the anchor, so that the joint holds the body only while it is still.
  void SetAutoTarget(bool automatic) { _autoTarget = automatic; }
  float MaxForce() const { return _maxForce; }
  void SetMaxForce(float force) { _maxForce = force; }

 private:
  b2Joint* Build(b2World& world, const Ends& ends) override;
  void Tune(b2Joint& native) override;
  bool PullsToWorld() const override { return true; }

  Vec2 _target;
  bool _autoTarget = false;
  float _maxForce = 1000;

  ENGINE_COMPONENT(TargetJoint, SprungJoint, Fields(_target, _autoTarget, _maxForce),
                   Operations(SetTarget, SetAutoTarget, SetMaxForce));
};

// Holds the connected body, a wheel, on a sprung axis of its own body, and can turn it by a motor.
class WheelJoint : public SprungJoint {
 public:
  WheelJoint() : SprungJoint(2, 0.7f) {}

  // Degrees in the own body's frame: 90 is its up.
  void SetSuspensionAngle(float degrees) { Rebuild(_suspensionAngle, degrees); }

  bool UsesMotor() const { return _useMotor; }
  void SetUseMotor(bool use) { _useMotor = use; }
  // Of the wheel against the body: a negative speed rolls a wheel on the ground to the right.
  float MotorSpeed() const { return _motorSpeed; }
  void SetMotorSpeed(float degreesPerSecond) { _motorSpeed = degreesPerSecond; }
  float MaxMotorTorque() const { return _maxMotorTorque; }
  void SetMaxMotorTorque(float torque) { _maxMotorTorque = torque; }
  // Sets the speed and torque, and switches the motor on.
  void Drive(float degreesPerSecond, float maxTorque);

 private:
  b2Joint* Build(b2World& world, const Ends& ends) override;
  void Tune(b2Joint& native) override;

  float _suspensionAngle = 90;
  bool _useMotor = false;
  float _motorSpeed = 0, _maxMotorTorque = 10000;

  ENGINE_COMPONENT(WheelJoint, SprungJoint,
                   Fields(_suspensionAngle, _useMotor, _motorSpeed, _maxMotorTorque),
                   Operations(SetUseMotor, SetMotorSpeed, SetMaxMotorTorque));
};

// Keeps the two anchors at a distance, as a spring of the given frequency, or rigidly at zero.
class SpringJoint : public SprungJoint {
 public:
  SpringJoint() : SprungJoint(1, 0) {}

  // Unless given, the distance at which it connected.
  float Distance() const { return _distance.value_or(_foundDistance); }
  void SetDistance(std::optional<float> distance) { _distance = distance; }

 private:
  b2Joint* Build(b2World& world, const Ends& ends) override;
  void Tune(b2Joint& native) override;

  std::optional<float> _distance;
  float _foundDistance = 0;

  ENGINE_COMPONENT(SpringJoint, SprungJoint, Fields(_distance), Operations(SetDistance));
};

// Holds the two bodies as they were placed against each other when it connected. With a frequency
// it gives like a spring; at zero it is rigid.
class FixedJoint : public SprungJoint {
 public:
  FixedJoint() : SprungJoint(0, 0) {}

 private:
  b2Joint* Build(b2World& world, const Ends& ends) override;
  void Tune(b2Joint& native) override;

  ENGINE_COMPONENT(FixedJoint, SprungJoint);
};

// Holds a point of its body to a point of the other, or of the world, and lets it turn there.
class PinJoint : public Joint {
 private:
  b2Joint* Build(b2World& world, const Ends& ends) override;

  ENGINE_COMPONENT(PinJoint, Joint);
};

}  // namespace engine
