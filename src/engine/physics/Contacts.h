// The interfaces by which a component hears of contacts. After each physics step, every pair of
// colliders reports once to the objects of both, and to those of their bodies; disabled components
// hear it too. Triggers, like the solver's own contacts, tell what touched as the step began. A
// collider that is disabled, deactivated or destroyed exits at once.
#pragma once

#include "engine/physics/colliders/Collider.h"
#include "engine/physics/colliders/Collider3D.h"

namespace engine {

// One of the two is a trigger. No body is needed, but two colliders that have none and have never
// moved are scenery, and do not meet.
struct TriggerHandler {
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
};

struct Collision {
  Ref<Collider> own, other;
  Vec2 point;
  // Out of the other, towards the own collider.
  Vec2 normal;
  // Of the other against the own body, before the step.
  Vec2 relativeVelocity;
};

// Neither is a trigger. Shapes that no force moves, those of kinematic bodies and those that tweens
// or code move, meet each other and what stands still as well, by their shapes after the step.
struct CollisionHandler {
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}
};

// One of the two is a trigger. Meshes count as their convex hulls.
struct Trigger3DHandler {
  virtual void OnTriggerEnter3D(Collider3D& other) {}
  virtual void OnTriggerStay3D(Collider3D& other) {}
  virtual void OnTriggerExit3D(Collider3D& other) {}
};

}  // namespace engine
