#include "engine/physics/effectors/Effectors.h"

#include <algorithm>

#include "engine/physics/ContactList.h"
#include "engine/physics/Physics.h"
#include "engine/physics/water/Clipping.h"

namespace engine {
namespace {

// A round piece is lifted as this many-sided polygon.
constexpr int CircleSides = 16;
// How far a body's centre of mass must lie above the middle of its shape, for the size of the
// shape, for it to count as lying on its back.
constexpr float CapsizedLean = 0.1f;

Vec2 Turned(Vec2 v, float degrees) {
  float radians = degrees * DegreesToRadians;
  float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

Vec2 Direction(float degrees) { return Turned({1, 0}, degrees); }

bool IsMoved(const Body& body) { return body.Type() == BodyType::Dynamic; }

// Of one convex piece, below the line through two points of a surface.
AreaAndCentroid Below(const Convex& piece, Vec2 left, Vec2 right) {
  static std::vector<Vec2> below;
  std::array<Vec2, CircleSides> corners;
  std::span<const Vec2> outline = piece.Points();
  if (piece.count == 1) {
    static const auto around = [] {
      std::array<Vec2, CircleSides> directions;
      for (int i = 0; i < CircleSides; ++i) directions[i] = Direction(360.f * i / CircleSides);
      return directions;
    }();
    for (int i = 0; i < CircleSides; ++i) corners[i] = piece.points[0] + around[i] * piece.radius;
    outline = corners;
  } else if (piece.count == 2) {
    return {};
  }
  ClipBelow(outline, left, right, below);
  return Measure(below);
}

// Of a circle, below the line through two points: the segment's area and its centre, exactly.
AreaAndCentroid BelowCircle(Vec2 center, float radius, Vec2 left, Vec2 right) {
  Vec2 along = right - left;
  if (radius <= 0 || along.x <= 0) return {};
  Vec2 up = Normalized(Vec2(-along.y, along.x));
  float height = Clamp(dot(center - left, up), -radius, radius);
  float halfChord = std::sqrt(std::max(radius * radius - height * height, 0.f));
  float area = radius * radius * std::acos(height / radius) - height * halfChord;
  if (area <= 0) return {};
  return {area, center - up * (2.f / 3.f * halfChord * halfChord * halfChord / area)};
}

AreaAndCentroid Whole(const Convex& piece) {
  if (piece.count == 1) return {Pi * piece.radius * piece.radius, piece.points[0]};
  return piece.count > 2 ? Measure(piece.Points()) : AreaAndCentroid{};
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
  bool prepared = false;
  ContactList::Instance().ForEachTouching(*trigger, [&](AnyCollider& other) {
    auto* collider = dynamic_cast<Collider*>(&other);
    Ref<Body> body = collider ? collider->GetBody() : nullptr;
    if (body && body->IsActiveAndEnabled() && IsMoved(*body) && !collider->IsTrigger()) {
      if (!std::exchange(prepared, true)) Prepare(*trigger);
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

void Buoyancy::Prepare(Collider& trigger) {
  _surface = Object().GetComponentInParent<WaterSurface>();
  _level = Object().Position().y + _surfaceLevel;
  // Only what lies within the water's sides is lifted.
  _water = trigger.WorldBounds();
}

void Buoyancy::Act(Body& body, Collider& collider) {
  WaterSurface* surface = _surface.Get();
  auto heightAt = [&](float x) {
    return surface ? surface->GetWaterPeak(x).value_or(-INFINITY) : _level;
  };
  const Bounds& water = _water;
  float whole = 0, inside = 0;
  Vec2 middle, lifted;
  for (const Convex& piece : collider.WorldPieces()) {
    AreaAndCentroid all = Whole(piece);
    whole += all.area;
    middle += all.centroid * all.area;
    Bounds around = piece.Around();
    float from = std::max(around.min.x, water.min.x), to = std::min(around.max.x, water.max.x);
    if (from >= to) continue;
    Vec2 left(from, heightAt(from)), right(to, heightAt(to));
    if (!std::isfinite(left.y + right.y)) continue;
    // A round piece wholly within the sides is weighed as a circle, not cut as a polygon.
    bool round = piece.count == 1 && from == around.min.x && to == around.max.x;
    AreaAndCentroid part =
        round ? BelowCircle(piece.points[0], piece.radius, left, right) : Below(piece, left, right);
    if (part.area <= 0) continue;
    inside += part.area;
    lifted += part.centroid * part.area;
  }
  if (inside <= 0) return;
  // The lift acts where the water is put aside. But a body that lies with its weight clearly above
  // the middle of its shape, as a boat on its back, is turned as if it were wholly under: lifted at
  // that middle, below its weight, it rolls over and rights itself.
  Vec2 at = lifted / inside, weight = body.WorldCenterOfMass();
  middle /= whole;
  if (dot(middle - weight, -Normalized(Physics::Gravity())) < -CapsizedLean * std::sqrt(whole))
    at = middle;
  body.AddForceAt(-Physics::Gravity() * (_density * inside), at);
  Slow(body, inside / whole, _drag, _angularDrag);
}

}  // namespace engine
