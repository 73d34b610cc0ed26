// Joints hold a body to another body or to the world. Each sits beside the `Body` that it moves;
// anchors are points in the own object's space, scaled and turned with it. The connected anchor is
// in the connected object's space, or a point in the world when there is no connected body.
//
//   - name: Wheel
//     components:
//       - Body
//       - CircleCollider: {radius: 0.5}
//   - name: Car
//     components:
//       - Body: {mass: 4}
//       - WheelJoint: {connectedBody: /Wheel, anchor: [-1.2, -0.6], motorSpeed: -600}
//
// Frequencies are in hertz and damping ratios are of critical damping; both hold whatever the
// masses are, also after a mass changes. Motor speeds are degrees a second, anticlockwise.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/base/Event.h"
#include "engine/physics/Body.h"

class b2Joint;
class b2World;
class b2Body;
struct b2JointDef;

namespace engine {

class Joint : public Component {
 public:
  // The body beside it, which it moves.
  Ref<Body> GetBody() const { return GetComponent<Body>(); }

  // None: the world.
  Ref<Body> ConnectedBody() const { return _connectedBody; }
  // Connects anew in the next step, taking the connected anchor again when it is automatic.
  void Connect(Ref<Body> body);
  Vec2 Anchor() const { return _anchor; }
  void SetAnchor(Vec2 anchor) { Rebuild(_anchor, anchor); }
  // Unless given, it is where the anchor was when the joint connected.
  Vec2 ConnectedAnchor() const { return _connectedAnchor.value_or(_foundAnchor); }
  void SetConnectedAnchor(std::optional<Vec2> anchor) { Rebuild(_connectedAnchor, anchor); }
  // Whether the two bodies still collide with each other.
  void SetCollideConnected(bool collide) { Rebuild(_collideConnected, collide); }

  // It breaks, switching itself off, when the force or torque that it needs exceeds these.
  void SetBreakForce(float force) { _breakForce = force; }
  void SetBreakTorque(float torque) { _breakTorque = torque; }
  Event<> Broke;

  // What it did in the last step to hold its body: newtons, and newton metres anticlockwise.
  Vec2 ReactionForce() const { return _reactionForce; }
  float ReactionTorque() const { return _reactionTorque; }

  void OnFieldsChanged() override { ++_version; }

 protected:
  friend class Simulation;

  // The solver's view of the two bodies, for building a joint between them.
  struct Ends {
    b2Body *own, *other;
    // In the frames of the solver's bodies.
    Vec2 ownAnchor, otherAnchor;
    // Of the other, less that of the own.
    float angle;
  };

  Joint();
  void OnDisable() override;

  virtual b2Joint* Build(b2World& world, const Ends& ends) = 0;
  // Passes on what may change from step to step.
  virtual void Tune(b2Joint& native) {}
  // Whether it is the world end that the own anchor is pulled towards, as a target joint's.
  virtual bool PullsToWorld() const { return false; }

  // For fields that the solver's joint keeps from when it is built.
  template <class T>
  void Rebuild(T& field, T value) {
    if (std::exchange(field, value) != value) ++_version;
  }
  uint32_t Version() const { return _version; }

  // The bodies and whether they collide.
  void Prepare(b2JointDef& definition, const Ends& ends) const;
  // A definition of the solver's, between the two ends at their anchors.
  template <class Definition>
  Definition Between(const Ends& ends) const {
    Definition definition;
    Prepare(definition, ends);
    definition.localAnchorA = {ends.ownAnchor.x, ends.ownAnchor.y};
    definition.localAnchorB = {ends.otherAnchor.x, ends.otherAnchor.y};
    return definition;
  }

 private:
  Ref<Body> _connectedBody;
  Vec2 _anchor;
  std::optional<Vec2> _connectedAnchor;
  Vec2 _foundAnchor;
  bool _collideConnected = false;
  float _breakForce = INFINITY, _breakTorque = INFINITY;

  Vec2 _reactionForce;
  float _reactionTorque = 0;
  uint32_t _version = 0;

  ENGINE_COMPONENT(Joint, Component,
                   Fields(_connectedBody, _anchor, _connectedAnchor, _collideConnected, _breakForce,
                          _breakTorque, Broke),
                   Operations(Connect, SetBreakForce, SetBreakTorque));
};

}  // namespace engine
