#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

enum class BodyType {
  Dynamic,    // moved by forces and collisions
  Kinematic,  // moved by its velocity alone
  Static,
};

// Moves its object in the plane, with the colliders at and below it as its shape. Moving the object
// puts the body there and keeps its velocity. Disabling it takes it out of the simulation together
// with its colliders; deactivating its object also stops it.
//
// Angles are degrees, anticlockwise; points, forces and velocities are in the world.
class Body : public Component {
 public:
  Body();
  ~Body() override;

  BodyType Type() const { return _type; }
  void SetType(BodyType type);
  float Mass() const { return std::max(_mass, LeastMass); }
  void SetMass(float mass) { _mass = mass; }
  // From the object's position, turning with it but not scaled. By default, that of its shape.
  void SetCenterOfMass(std::optional<Vec2> center) { _centerOfMass = center; }
  // About the centre of mass. By default, as though the mass were spread evenly over its shape.
  // Given or not, the mass, centre and inertia stay through changes of shape, type and freezes.
  float Inertia() const { return _inertia.value_or(_shapeInertia); }
  void SetInertia(std::optional<float> inertia) { _inertia = inertia; }
  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale) { _gravityScale = scale; }
  float LinearDrag() const { return _linearDrag; }
  void SetLinearDrag(float drag) { _linearDrag = drag; }
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag) { _angularDrag = drag; }

  bool FreezesRotation() const { return _freezeRotation; }
  void SetFreezeRotation(bool freeze) { _freezeRotation = freeze; }
  bool FreezesX() const { return _freezeX; }
  void SetFreezeX(bool freeze) { _freezeX = freeze; }
  void SetFreezeY(bool freeze) { _freezeY = freeze; }
  // No body passes through static shapes; a continuous one does not pass through moving ones.
  void SetContinuous(bool continuous) { _continuous = continuous; }
  void SetInterpolate(bool interpolate) { _interpolate = interpolate; }

  // Where the last step left it. Between steps its object is shown on the way there.
  Vec2 Position() { return FollowObject(), _pose.position; }
  // It counts on past whole turns.
  float Rotation() { return FollowObject(), _pose.angle; }
  void SetPosition(Vec2 position) { Place({position, Rotation()}); }
  void SetRotation(float degrees) { Place({Position(), degrees}); }
  // These travel there during the next step, and push what is in the way.
  void MovePosition(Vec2 position) { _next.position = position; }
  void MoveRotation(float degrees) { _next.angle = degrees; }

  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }
  float AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(float degreesPerSecond);
  Vec2 WorldCenterOfMass();
  Vec2 VelocityAt(Vec2 point);

  // Only a dynamic body answers to these. Forces and torques act during the next step.
  void AddForce(Vec2 force) { _next.force += force; }
  // In the body's own axes: x along its right, y along its up.
  void AddRelativeForce(Vec2 force) { AddForce(ToWorld(force)); }
  // A direction in the body's own axes, turned into the world's.
  Vec2 ToWorld(Vec2 direction);
  void AddForceAt(Vec2 force, Vec2 point);
  void AddTorque(float torque) { _next.torque += torque; }
  void AddImpulse(Vec2 impulse);
  // It shows in the angular velocity after the next step.
  void AddAngularImpulse(float impulse) { _next.angularImpulse += impulse; }

  // Changes whenever a body comes or goes.
  static uint64_t Generation() { return _generation; }

 private:
  friend class Simulation;

  struct Pose {
    Vec2 position;
    float angle = 0;
    bool operator==(const Pose&) const = default;
  };

  void OnCreate() override { ++_generation; }
  void OnDisable() override;

  static Pose PoseOf(const SceneObject& object);
  // Its object's, known without working it out again while the object stays where it was shown.
  Pose ObjectPose() {
    return Object().TransformVersion() == _shownVersion ? _shown : PoseOf(Object());
  }
  // Takes over whatever others have done to the object since `Show`.
  void FollowObject();
  void Show(Pose pose);
  void Place(Pose pose);

  static constexpr float LeastMass = 1e-4f;
  static inline uint64_t _generation = 1;

  BodyType _type = BodyType::Dynamic;
  float _mass = 1;
  std::optional<Vec2> _centerOfMass;
  std::optional<float> _inertia;
  float _gravityScale = 1;
  float _linearDrag = 0, _angularDrag = 0.05f;
  bool _freezeRotation = false, _freezeX = false, _freezeY = false;
  bool _continuous = false;
  bool _interpolate = true;
  Vec2 _velocity;
  float _angularVelocity = 0;

  Pose _pose, _poseBefore;
  // The object's pose when the body last read or wrote it, and the version of its transform then.
  Pose _shown;
  uint32_t _shownVersion = 0;
  // What `Show` was last asked for, which it need not do again while the transform stays.
  Pose _shownFor;
  // The last frame in which it was moved from outside.
  int64_t _steeredFrame = -1;
  Vec2 _centerOfShape;
  float _shapeInertia = 0;
  // What the next step is to do.
  struct Orders {
    Vec2 force;
    float torque = 0, angularImpulse = 0;
    std::optional<Vec2> position;
    std::optional<float> angle;
  } _next;

  ENGINE_COMPONENT(Body, Component,
                   Fields(_type, _mass, _centerOfMass, _inertia, _gravityScale, _linearDrag,
                          _angularDrag, _freezeRotation, _freezeX, _freezeY, _continuous,
                          _interpolate, _velocity, _angularVelocity),
                   Operations(SetType, SetMass, SetGravityScale, SetVelocity, SetAngularVelocity,
                              AddImpulse, SetFreezeRotation));
};

}  // namespace engine
