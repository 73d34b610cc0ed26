#include "engine/physics/effectors/Effectors.h"

#include <algorithm>

#include "engine/physics/ContactList.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

// A round piece is lifted as this many-sided polygon.
constexpr int CircleSides = 16;

Vec2 Turned(Vec2 v, float degrees) {
  float radians = degrees * DegreesToRadians;
  float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

Vec2 Direction(float degrees) { return Turned({1, 0}, degrees); }

bool IsMoved(const Body& body) { return body.Type() == BodyType::Dynamic; }

// Area and centroid of a polygon of either winding.
Buoyancy::Submerged Measure(std::span<const Vec2> points) {
  float twice = 0;
  Vec2 moment;
  for (size_t i = 0; i < points.size(); ++i) {
    Vec2 a = points[i], b = points[(i + 1) % points.size()];
    float cross = a.x * b.y - a.y * b.x;
    twice += cross;
    moment += (a + b) * cross;
  }
  if (std::abs(twice) < 1e-9f) return {};
  return {std::abs(twice) / 2, moment / (3 * twice)};
}

float Area(const Convex& piece) {
  if (piece.count == 1) return Pi * piece.radius * piece.radius;
  return piece.count > 2 ? Measure(piece.Points()).area : 0;
}

}  // namespace

void ConstantForce::OnPhysicsStep() {
  Ref<Body> body = GetComponent<Body>();
  if (!body || !body->IsActiveAndEnabled() || !IsMoved(*body)) return;
  body->AddForce(_force + Turned(_relativeForce, body->Rotation()));
  body->AddTorque(_torque);
}

void Effector::OnPhysicsStep() {
  Ref<Collider> trigger = GetComponent<Collider>();
  if (!trigger || !trigger->IsPresent()) return;
  ContactList::Instance().ForEachTouching(*trigger, [&](AnyCollider& other) {
    auto* collider = dynamic_cast<Collider*>(&other);
    Ref<Body> body = collider ? collider->GetBody() : nullptr;
    if (body && body->IsActiveAndEnabled() && IsMoved(*body) && !collider->IsTrigger()) {
      Act(*body, *collider);
    }
  });
}

void Effector::Slow(Body& body, float share, float drag, float angularDrag) {
  share = Clamp01(share);
  body.AddForce(-body.Velocity() * (std::max(drag, 0.f) * body.Mass() * share));
  body.AddTorque(-body.AngularVelocity() * DegreesToRadians * std::max(angularDrag, 0.f) *
                 body.Inertia() * share);
}

void AreaPush::Act(Body& body, Collider&) {
  float angle = _angle;
  if (_axes == Axes::Area) angle += Object().Angles().z;
  if (_axes == Axes::Body) angle += body.Rotation();
  body.AddForce(Direction(angle) * _magnitude);
  Slow(body, 1, _drag, _angularDrag);
}

void PointPush::Act(Body& body, Collider&) {
  Vec2 away = Normalized(body.WorldCenterOfMass() - Vec2(Object().Position()));
  body.AddForce(away * _magnitude);
  Slow(body, 1, _drag, _angularDrag);
}

void Buoyancy::Act(Body& body, Collider& collider) {
  Ref<WaterSurface> surface = Object().GetComponentInParent<WaterSurface>();
  float level = Object().Position().y + _surfaceLevel;
  auto heightAt = [&](float x) {
    return surface ? surface->HeightAt(x).value_or(-INFINITY) : level;
  };
  float whole = 0, inside = 0;
  for (const Convex& piece : collider.WorldPieces()) {
    whole += Area(piece);
    Bounds around = piece.Around();
    Vec2 left(around.min.x, heightAt(around.min.x)), right(around.max.x, heightAt(around.max.x));
    if (!std::isfinite(left.y + right.y)) continue;
    Submerged part = Below(piece, left, right);
    if (part.area <= 0) continue;
    inside += part.area;
    body.AddForceAt(-Physics::Gravity() * (_density * part.area), part.center);
  }
  if (inside > 0) Slow(body, inside / whole, _drag, _angularDrag);
}

// Keeps the part of the piece on the lower side of the line, one edge at a time.
Buoyancy::Submerged Buoyancy::Below(const Convex& piece, Vec2 left, Vec2 right) {
  std::array<Vec2, std::max(Convex::MaxPoints, CircleSides) + 2> kept;
  std::array<Vec2, std::max(Convex::MaxPoints, CircleSides)> corners;
  int count = 0;
  if (piece.count == 1) {
    for (int i = 0; i < CircleSides; ++i) {
      corners[count++] = piece.points[0] + Direction(360.f * i / CircleSides) * piece.radius;
    }
  } else if (piece.count > 2) {
    for (Vec2 point : piece.Points()) corners[count++] = point;
  }
  Vec2 along = right - left;
  if (along.x <= 0) along = {1, 0};
  // Positive above the line.
  auto height = [&](Vec2 p) { return along.x * (p.y - left.y) - along.y * (p.x - left.x); };
  int keptCount = 0;
  for (int i = 0; i < count; ++i) {
    Vec2 a = corners[i], b = corners[(i + 1) % count];
    float ha = height(a), hb = height(b);
    if (ha <= 0) kept[keptCount++] = a;
    if ((ha < 0) != (hb < 0) && ha != hb) kept[keptCount++] = a + (b - a) * (ha / (ha - hb));
  }
  return Measure(std::span(kept).first(keptCount));
}

}  // namespace engine
