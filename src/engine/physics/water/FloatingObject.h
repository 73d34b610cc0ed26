// What a pool needs to know of a body that lies in it, and the forces it gives back: one collider
// of the body, seen as an outline of a few corners, with two marks a pool may set while the body
// stays in it.
#pragma once

#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/colliders/Collider3D.h"

namespace engine {

class FloatingObject {
 public:
  // A round piece becomes `corners` corners; other pieces keep their own.
  FloatingObject(Collider& collider, int corners, bool player);
  // Of space: its body is the nearest one at or above it, if any.
  FloatingObject(Collider3D& collider, bool player);

  bool Wraps(const AnyCollider& collider) const { return _collider == &collider; }
  // Until its collider is destroyed.
  bool ColliderExists() const { return static_cast<bool>(_collider); }
  bool IsPlayer() const { return _player; }

  // In the world.
  Bounds GetBounds() const;
  // The convex outline around its pieces in the world, anticlockwise; it reuses its own list.
  const std::vector<Vec2>& Outline();
  SceneObject& Transform() const { return _collider->Object(); }

  // None of these does anything without a body.
  Vec2 Velocity() const;
  Vec2 VelocityAt(Vec2 point) const;
  // Degrees a second.
  float AngularVelocity() const;
  void AddForceAt(Vec2 force, Vec2 point) const;
  void AddTorque(float torque) const;

  bool MadeParticles() const { return _particles; }
  void SetMadeParticles(bool made) { _particles = made; }
  bool PlayedSound() const { return _sound; }
  void SetPlayedSound(bool played) { _sound = played; }

 private:
  Ref<AnyCollider> _collider;
  Ref<Body> _body;
  int _corners = 8;
  bool _player = false, _particles = false, _sound = false;
  std::vector<Vec2> _outline, _points;
};

// The convex hull of some points, anticlockwise; `points` is reordered.
void ConvexHull(std::vector<Vec2>& points, std::vector<Vec2>& hull);

}  // namespace engine
