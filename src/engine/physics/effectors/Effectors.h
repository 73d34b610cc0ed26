// Forces that act by themselves in every physics step: on one body, or on the dynamic bodies whose
// colliders overlap a trigger. Each acts while it is enabled, and can be switched at any time.
//
//   - name: Current
//     components:
//       - BoxCollider: {trigger: true, size: [8, 4]}
//       - AreaPush: {angle: 0, magnitude: 6}
#pragma once

#include <optional>

#include "engine/physics/Body.h"
#include "engine/physics/colliders/Collider.h"

namespace engine {

// Pushes and turns the body beside it.
class ConstantForce : public Component {
 public:
  Vec2 Force() const { return _force; }
  void SetForce(Vec2 force) { _force = force; }
  // In the body's own axes, turning with it.
  void SetRelativeForce(Vec2 force) { _relativeForce = force; }
  void SetTorque(float torque) { _torque = torque; }

 private:
  void OnPhysicsStep() override;

  Vec2 _force, _relativeForce;
  float _torque = 0;

  ENGINE_COMPONENT(ConstantForce, Component, Fields(_force, _relativeForce, _torque),
                   Operations(SetForce, SetRelativeForce, SetTorque));
};

// Acts on what overlaps the trigger collider beside it, as of the last step.
class Effector : public Component {
 protected:
  Effector() = default;
  // Once in each step that something may be inside, before any `Act`.
  virtual void Prepare(Collider& trigger) {}
  // Once for each collider of a dynamic body that is inside.
  virtual void Act(Body& body, Collider& collider) = 0;
  // Slows a body down in proportion to how much of it is inside.
  static void Slow(Body& body, float share, float drag, float angularDrag);

 private:
  void OnPhysicsStep() override;

  ENGINE_COMPONENT(Effector, Component);
};

// Pushes everything inside along a direction.
class AreaPush : public Effector {
 public:
  enum class Axes { World, Area, Body };

  // Degrees anticlockwise from the x axis of `axes`.
  void SetAngle(float degrees) { _angle = degrees; }
  void SetMagnitude(float force) { _magnitude = force; }

 private:
  void Act(Body& body, Collider& collider) override;

  Axes _axes = Axes::World;
  float _angle = 0, _magnitude = 0;
  float _drag = 0, _angularDrag = 0;

  ENGINE_COMPONENT(AreaPush, Effector, Fields(_axes, _angle, _magnitude, _drag, _angularDrag),
                   Operations(SetAngle, SetMagnitude));
};

// Pushes everything inside away from its object's position; a negative magnitude pulls.
class PointPush : public Effector {
 public:
  void SetMagnitude(float force) { _magnitude = force; }

 private:
  void Act(Body& body, Collider& collider) override;

  float _magnitude = 0;
  float _drag = 0, _angularDrag = 0;

  ENGINE_COMPONENT(PointPush, Effector, Fields(_magnitude, _drag, _angularDrag),
                   Operations(SetMagnitude));
};

// Whatever has a surface that moves, such as a sea.
struct WaterSurface {
  // In the world. None beyond its ends.
  virtual std::optional<float> GetWaterPeak(float x) const = 0;
};

// Floats what is inside: each is lifted by the weight of the fluid that it puts aside below the
// surface, so that light bodies float at their own depth and heavy ones sink. A body whose weight
// lies clearly above the middle of its shape, as a boat on its back, is lifted at that middle
// instead, so that it rolls over and rights itself. The surface is that of a `WaterSurface` at or
// above its object, or else a level above its object.
class Buoyancy : public Effector {
 public:
  void SetDensity(float density) { _density = density; }
  // Rates a second, of the part inside.
  void SetDrag(float drag, float angularDrag) { _drag = drag, _angularDrag = angularDrag; }

 private:
  void Prepare(Collider& trigger) override;
  void Act(Body& body, Collider& collider) override;

  // Above the object's position, when there is no surface beside it.
  float _surfaceLevel = 0;
  // Mass a square unit.
  float _density = 1;
  float _drag = 1, _angularDrag = 1;
  // Found once a step for all that is inside.
  Ref<WaterSurface> _surface;
  float _level = 0;
  Bounds _water;

  ENGINE_COMPONENT(Buoyancy, Effector, Fields(_surfaceLevel, _density, _drag, _angularDrag),
                   Operations(SetDensity));
};

}  // namespace engine
