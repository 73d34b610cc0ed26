/*
 * Reduces a collider to a convex outline, and passes velocities and forces between the pool and
 * its body. Outline gathers points from the pieces of a flat collider, or from the world box of a
 * solid one, and ConvexHull wraps them. Both lists are members refilled by each call, so a
 * returned outline holds until the next one.
 */
#include "engine/physics/water/FloatingObject.h"

#include <algorithm>

namespace engine {
namespace {

// Positive when o, a, b turn left: (0, 0), (1, 0), (1, 1) give 1. Zero means that they lie on one
// line.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

void ConvexHull(std::vector<Vec2>& points, std::vector<Vec2>& hull) {
  hull.clear();
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) {
    hull.assign(points.begin(), points.end());
    return;
  }
  // The lower chain from left to right, then the upper one back.
  for (int pass = 0; pass < 2; ++pass) {
    // Keeps the upper chain from popping corners of the lower one.
    size_t start = hull.size();
    for (size_t k = 0; k < points.size(); ++k) {
      Vec2 p = pass == 0 ? points[k] : points[points.size() - 1 - k];
      // Zero counts as a reason to pop, which drops repeated and collinear points: of (0, 0), (1,
      // 0), (2, 0) the middle one goes.
      while (hull.size() >= start + 2 && Cross(hull[hull.size() - 2], hull.back(), p) <= 0)
        hull.pop_back();
      hull.push_back(p);
    }
    // Each chain ends where the other begins, so its last point would be listed twice.
    hull.pop_back();
  }
}

FloatingObject::FloatingObject(Collider& collider, int corners, bool player)
    : _collider(&collider),
      _body(collider.GetBody()),
      _corners(std::max(corners, 3)),
      _player(player) {}

FloatingObject::FloatingObject(Collider3D& collider, bool player)
    : _collider(&collider),
      _body(collider.Object().GetComponentInParent<Body>()),
      _player(player) {}

Bounds FloatingObject::GetBounds() const { return _collider ? _collider->WorldBounds() : Bounds(); }

const std::vector<Vec2>& FloatingObject::Outline() {
  _points.clear();
  if (auto* flat = dynamic_cast<Collider*>(_collider.Get())) {
    for (const Convex& piece : flat->WorldPieces()) {
      for (Vec2 point : piece.Points()) {
        if (piece.radius <= 0) {
          _points.push_back(point);
          continue;
        }
        for (int k = 0; k < _corners; ++k) {
          float angle = 2 * Pi * k / _corners;
          // The corners lie on the circle, so the outline is a little smaller: 8 of them at radius
          // 1 enclose about 2.83, not 3.14.
          _points.push_back(point + Vec2(std::cos(angle), std::sin(angle)) * piece.radius);
        }
      }
    }
  } else if (_collider) {
    Bounds bounds = _collider->WorldBounds();
    _points = {{bounds.min.x, bounds.min.y},
               {bounds.max.x, bounds.min.y},
               {bounds.max.x, bounds.max.y},
               {bounds.min.x, bounds.max.y}};
  }
  // Once the collider is destroyed there are no points, and the outline comes out empty.
  ConvexHull(_points, _outline);
  return _outline;
}

Vec2 FloatingObject::Velocity() const { return _body ? _body->Velocity() : Vec2(); }

Vec2 FloatingObject::VelocityAt(Vec2 point) const {
  return _body ? _body->VelocityAt(point) : Vec2();
}

float FloatingObject::AngularVelocity() const { return _body ? _body->AngularVelocity() : 0; }

void FloatingObject::AddForceAt(Vec2 force, Vec2 point) const {
  if (_body) _body->AddForceAt(force, point);
}

void FloatingObject::AddTorque(float torque) const {
  if (_body) _body->AddTorque(torque);
}

}  // namespace engine
