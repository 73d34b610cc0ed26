// The pool's pushes on what lies in it: lift by the area under the surface, drag and lift on the
// edges that meet the mud, and the flow; or, linearly, one spring-like push at a point.
#include <algorithm>

#include "games/cars/mud/WaterSimulationCars.h"

namespace Cars {

using Side = WaterPool::Handle;

namespace {

constexpr float Least = 0.00001f;
constexpr float DegreesToRadiansExactly = 0.017453292f;

// A length near zero gives a zero vector instead of a division by almost nothing, so a still body
// or a doubled corner adds no push.
Vec2 Unit(Vec2 v, float length) { return length > Least ? v / length : Vec2(); }

}  // namespace

std::pair<Vec2, float> WaterSimulationCars::GetPolygonAreaAndCentroid(
    std::span<const Vec2> polygon) {
  AreaAndCentroid measured = Measure(polygon);
  return {measured.centroid, measured.area};
}

float WaterSimulationCars::GetPolygonArea(std::span<const Vec2> polygon) {
  return Measure(polygon).area;
}

// In radians. A set angle wins over the named direction, which otherwise picks from the caller's
// table; a direction outside the table gives 0.
float WaterSimulationCars::FlowAngle(std::array<float, 4> byDirection) const {
  if (_useAngles) return _flowAngle * DegreesToRadiansExactly;
  int direction = static_cast<int>(_flowDirection);
  return direction >= 0 && direction < 4 ? byDirection[direction] : 0;
}

void WaterSimulationCars::Buoyancy() {
  if (_waterType == WaterType::Decorative) return;
  // Refreshed before the loop, because WaterHeightAt and GetVertMinMaxIndex both measure along the
  // surface from this point.
  _leftHandleGlobalPos = HandleWorld(Side::Left);
  // The count is taken once, though a body whose collider is gone is erased during the loop;
  // ColliderExists refuses an index past the shortened list.
  int count = static_cast<int>(_floatingObjects.size());
  for (int i = 0; i < count; ++i) {
    if (_buoyantForceMode == BuoyantForceMode::PhysicsBased) {
      ApplyPhysicsBuoyancy(i);
    } else if (_buoyantForceMode == BuoyantForceMode::Linear) {
      ApplyLinearBuoyantForce(i);
    }
  }
}

// The surface's height over the middle of a body.
float WaterSimulationCars::WaterHeightAt(const Bounds& bounds) const {
  // Rings are drawn, not shaped: the surface stays level.
  if (_hasRippleScript) return _waterLineCurrentWorldPos.y;
  int n = _surfaceVertsCount;
  // The surface is the second row of n vertices, hence n + i. With the left end at x = -5, a
  // middle at -1.7 and 4 segments per unit, along is 13.2 and vertex n + 13 gives the height,
  // without blending towards its neighbour.
  float along = std::abs(_leftHandleGlobalPos.x - bounds.Center().x) * _pool->SegmentsPerUnit();
  int i = std::min(n - 1, static_cast<int>(std::floor(along)));
  return ToWorld(_frontMeshVertices[n + i]).y;
}

void WaterSimulationCars::ApplyPhysicsBuoyancy(int index) {
  if (!ColliderExists(index)) return;
  FloatingObject& body = *_floatingObjects[index];
  Bounds bounds = body.GetBounds();
  float level = WaterHeightAt(bounds);
  _area = _displacedMass = 0;
  if (level <= bounds.min.y) return;
  // The player's box is always cut flat at the height of the surface over it: the wavy outline
  // is for what lies in the pool by its own shape.
  if (_clippingMethod == ClippingMethod::Simple || body.IsPlayer())
    _linePoints = {Vec2(HandleWorld(Side::Left).x, level), Vec2(HandleWorld(Side::Right).x, level)};
  if (!body.IsPlayer()) {
    ClipObject(index, body.Outline(), bounds);
    return;
  }
  // The player's box ignores the body's turn. Its corners run counter-clockwise from the top left,
  // the order ApplyPhysicsForces needs to tell which way an edge faces, and corner 1 is a bottom
  // one, which the next test relies on.
  Vec2 p(body.Transform().Position()), c = _playerBoundingBoxCenter, s = _playerBoundingBoxSize;
  _boxVertices = {Vec2(p.x + c.x - s.x / 2, p.y + c.y + s.y / 2),
                  Vec2(p.x + c.x - s.x / 2, p.y + c.y - s.y / 2),
                  Vec2(p.x + c.x + s.x / 2, p.y + c.y - s.y / 2),
                  Vec2(p.x + c.x + s.x / 2, p.y + c.y + s.y / 2)};
  // The collider can dip under the surface while this separately sized box is still above it.
  if (level < _boxVertices[1].y) return;
  ClipBelow(_boxVertices, _linePoints[0], _linePoints[1], _intersectionPolygon);
  if (!_intersectionPolygon.empty()) ApplyPhysicsForces(index, _intersectionPolygon);
}

void WaterSimulationCars::ClipObject(int index, std::span<const Vec2> subject,
                                     const Bounds& bounds) {
  _intersectionPolygon.clear();
  _intersectionPolygons.clear();
  if (_clippingMethod == ClippingMethod::Simple) {
    ClipBelow(subject, _linePoints[0], _linePoints[1], _intersectionPolygon);
    if (!_intersectionPolygon.empty()) ApplyPhysicsForces(index, _intersectionPolygon);
    return;
  }
  // Only the stretch of surface over the body is cut against. A wavy surface can leave several
  // separate pieces, and each gets its own lift and drag.
  auto [first, last] = GetVertMinMaxIndex(bounds.Center(), bounds.Size().x);
  if (!IntersectComplex(subject, first, last)) return;
  for (const std::vector<Vec2>& polygon : _intersectionPolygons) ApplyPhysicsForces(index, polygon);
}

// Turning it on before a line exists only sets the flag; the line is made at the next cut against
// the wavy outline.
void WaterSimulationCars::SetShowClippingPlolygon(bool show) {
  _showClippingPlolygon = show;
  if (_clipOutline) _clipOutline->Object().SetActive(show);
}

// A thin line round the last outline a body was cut by, over the pool.
void WaterSimulationCars::ShowClipOutline() {
  if (!_clipOutline) {
    Ref<SceneObject> line = SceneObject::Create("ClipOutline", &Object());
    _clipOutline = line->AddComponent<LineRenderer>();
    _clipOutline->SetWorldSpace(true);
    _clipOutline->SetLoop(true);
    _clipOutline->SetWidth(0.04f);
    _clipOutline->SetColors(Color(1, 0.2f, 0.2f), Color(1, 0.2f, 0.2f));
    _clipOutline->SetOrder(60);
  }
  _clipOutline->Object().SetActive(true);
  std::vector<Vec3>& points = _clipOutline->Points();
  points.clear();
  for (Vec2 p : _clipPolygon) points.emplace_back(p, 0);
}

// Builds a closed outline of the mud under the given surface vertices and keeps its overlap with
// the body in _intersectionPolygons; false means there is none.
bool WaterSimulationCars::IntersectComplex(std::span<const Vec2> subject, int first, int last) {
  int n = _surfaceVertsCount, step = std::max(_meshSegmentsPerWaterLineSegment, 1);
  _clipPolygon.clear();
  _subjectPath.clear();
  _clipPath.clear();
  if (step < n && _waterLinePoints.size() >= 2) {
    // Turns mesh vertex indexes into water line points, one per step vertices. With step 4,
    // vertices 13 to 22 become points 3 to 6, which span vertices 12 to 24, unless the line is too
    // short for that.
    int to = std::min(last / step + 1, static_cast<int>(_waterLinePoints.size()) - 2);
    for (int j = first / step; j <= to; ++j) _clipPolygon.push_back(_waterLinePoints[j]);
  } else {
    _clipPolygon = {Vec2(ToWorld(_frontMeshVertices[n])),
                    Vec2(ToWorld(_frontMeshVertices[2 * n - 1]))};
  }
  if (_clipPolygon.empty()) return false;
  float bottom = HandleWorld(Side::Bottom).y;
  // Down at the last point's x first, then back to the first one's: the other order would make the
  // outline cross itself.
  _clipPolygon.emplace_back(_clipPolygon.back().x, bottom);
  _clipPolygon.emplace_back(_clipPolygon.front().x, bottom);
  if (_showClippingPlolygon) ShowClipOutline();
  // The clipping works on whole numbers, so points are scaled up and cut to integers here, and
  // scaled back below.
  auto scaled = [&](Vec2 p) {
    return IntPoint{static_cast<int64_t>(p.x * _scaleFactor),
                    static_cast<int64_t>(p.y * _scaleFactor)};
  };
  for (Vec2 p : subject) _subjectPath.push_back(scaled(p));
  for (Vec2 p : _clipPolygon) _clipPath.push_back(scaled(p));
  std::vector<IntPath> solution = IntersectEvenOdd(_subjectPath, _clipPath);
  for (const IntPath& path : solution) {
    std::vector<Vec2>& polygon = _intersectionPolygons.emplace_back();
    for (IntPoint p : path)
      polygon.emplace_back(static_cast<float>(p.x) * _rScaleFactor,
                           static_cast<float>(p.y) * _rScaleFactor);
  }
  return !_intersectionPolygons.empty();
}

void WaterSimulationCars::ApplyPhysicsForces(int index, std::span<const Vec2> polygon) {
  if (!ColliderExists(index)) return;
  FloatingObject& body = *_floatingObjects[index];
  auto [centroid, area] = GetPolygonAreaAndCentroid(polygon);
  _forcePosition = centroid;
  _area = area;
  _displacedMass = _area * _waterDensity;
  if (_area > 0) {
    // The weight of the displaced mud, turned against gravity. An area of 0.5 at density 2 under a
    // pull of 9.81 lifts with 9.81. Acting at the centroid of the sunken part, it also turns a
    // body that lies unevenly.
    Vec2 lift = -Physics::Gravity() * _displacedMass;
    if (body.IsPlayer()) lift *= _playerBuoyantForceScale;
    _upLift = Vec3(lift, 0);
    body.AddForceAt(lift, _forcePosition);
  }
  // Against an edge's direction: each edge that faces into the flow is pushed along it.
  float angle = FlowAngle({4.712389f, 1.5707964f, 0, 3.1415927f});
  Vec2 flow(std::cos(angle), std::sin(angle));
  for (size_t k = 0; k < polygon.size(); ++k) {
    Vec2 p1 = polygon[k], p2 = polygon[(k + 1) % polygon.size()];
    Vec2 middle = (p1 + p2) / 2.f;
    Vec2 velocity = body.VelocityAt(middle);
    float speed = glm::length(velocity), length = glm::length(p2 - p1);
    Vec2 u = Unit(velocity, speed), n = Unit(p2 - p1, length);
    if (_waterFlow) {
      // With counter-clockwise corners, c is negative on edges facing the same way as this vector,
      // so the push runs against it. Direction 0 has the angle of straight down and therefore
      // pushes up.
      float c = n.x * flow.y - n.y * flow.x;
      if (c < 0) body.AddForceAt(flow * (length * c * _waterFlowForce), middle);
    }
    // Negative on an edge that leads the motion; trailing edges are skipped. For a body sinking at
    // 3, u is (0, -1) and its bottom edge n is (1, 0), so d is -1. At length 2 and density 1 push
    // is -18, and u times a negative drag points up, against the fall.
    float d = u.y * n.x - u.x * n.y;
    if (d > 0) continue;
    float push = speed * speed * _waterDensity * length * d;
    float drag = std::min(push * _dragCoefficient, _maxDrag);
    body.AddForceAt(u * drag, middle);
    // At right angles to the motion, and nothing on an edge that meets the mud squarely, since u
    // and n are then perpendicular.
    float lift = std::min(push * (u.x * n.x + u.y * n.y) * _liftCoefficient, _maxLift);
    body.AddForceAt({u.y * lift, -u.x * lift}, middle);
  }
}

void WaterSimulationCars::ApplyLinearBuoyantForce(int index) {
  if (!ColliderExists(index)) return;
  FloatingObject& body = *_floatingObjects[index];
  Bounds bounds = body.GetBounds();
  Vec2 center(bounds.Center());
  // Turned with the body, but neither stretched nor mirrored by its scale.
  _forcePosition = center + Vec2(body.Transform().Rotation() * _forcePositionOffset);
  float level = WaterHeightAt(bounds);
  // Is 1 at the surface, falls to 0 at _floatHeight above it and keeps growing below. With a float
  // height of 2, a point 1 above gives 0.5 and a point 1 below gives 1.5.
  _forceFactor = 1 - (_forcePosition.y - level) / _floatHeight;
  if (_forceFactor <= 0 || bounds.min.y >= level) return;
  // Rising weakens the lift and sinking strengthens it, which damps the bobbing. Neither area nor
  // density counts in this mode.
  Vec2 lift =
      -Physics::Gravity() * (_forceFactor - body.Velocity().y * _bounceDamping) * _forceScale;
  if (body.IsPlayer()) lift *= _playerBuoyantForceScale;
  _upLift = Vec3(lift, 0);
  body.AddForceAt(lift, _forcePosition);
  if (_waterFlow) {
    // This table holds the opposite directions to the physics one, because the force here runs
    // along the vector itself.
    float angle = FlowAngle({1.5707964f, 4.712389f, 3.1415927f, 0});
    body.AddForceAt(Vec2(std::cos(angle), std::sin(angle)) * _waterFlowForce, _forcePosition);
  }
  Vec2 velocity = body.VelocityAt(center);
  float speed = glm::length(velocity);
  // Drag grows with the square of the speed: at speed 3 and a coefficient of 0.1 it is 0.9 against
  // the motion. The torque below grows only in step with the spin.
  body.AddForceAt(-Unit(velocity, speed) * speed * speed * _liniarBFDragCoefficient, center);
  body.AddTorque(-body.AngularVelocity() * _liniarBFAbgularDragCoefficient);
}

}  // namespace Cars
