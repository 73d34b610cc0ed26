#include "engine/physics/colliders/Convex.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <numeric>

#include "engine/physics/colliders/NativeShape.h"

namespace engine {
namespace {

// Shorter lengths and smaller areas count as none.
constexpr float Hair = 1e-4f;
constexpr float Speck = 1e-6f;

// Positive for a left turn at `b`: twice the area of the triangle.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float SignedArea(std::span<const Vec2> points) {
  float twice = 0;
  for (size_t i = 2; i < points.size(); ++i) twice += Turn(points[0], points[i - 1], points[i]);
  return twice / 2;
}

using Outline = std::vector<Vec2>;

bool IsEar(const Outline& ring, Vec2 a, Vec2 b, Vec2 c) {
  return Turn(a, b, c) > 0 && std::ranges::none_of(ring, [&](Vec2 p) {
           return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                  Turn(c, a, p) >= 0;
         });
}

// Adds the triangle to a piece that has one of its sides, if the piece stays convex.
bool Grow(Convex& piece, const std::array<Vec2, 3>& triangle) {
  if (piece.count == Convex::MaxPoints) return false;
  auto at = [&](int index) { return piece.points[Wrap(index, piece.count)]; };
  for (int i = 0; i < piece.count; ++i) {
    for (int side = 0; side < 3; ++side) {
      if (at(i) != triangle[(side + 1) % 3] || at(i + 1) != triangle[side]) continue;
      Vec2 tip = triangle[(side + 2) % 3];
      if (Turn(at(i - 1), at(i), tip) <= 0 || Turn(tip, at(i + 1), at(i + 2)) <= 0) return false;
      std::shift_right(piece.points.begin() + i + 1, piece.points.begin() + ++piece.count, 1);
      piece.points[i + 1] = tip;
      return true;
    }
  }
  return false;
}

}  // namespace

Convex Convex::Box(Vec2 center, Vec2 size, float degrees) {
  Vec2 right(std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians));
  Vec2 x = right * std::abs(size.x / 2), y = Vec2(-right.y, right.x) * std::abs(size.y / 2);
  return {{center - x - y, center + x - y, center + x + y, center - x + y}, 4};
}

Bounds Convex::Around() const {
  Vec2 low = points[0], high = points[0];
  for (Vec2 point : Points()) low = min(low, point), high = max(high, point);
  return {{low - radius, 0}, {high + radius, 0}};
}

std::optional<Convex> Convex::Transformed(const Mat4& matrix) const {
  Convex result{.radius = radius * std::max(length(Vec2(matrix[0])), length(Vec2(matrix[1])))};
  for (Vec2 local : Points()) {
    Vec2 point = TransformPoint(matrix, {local, 0});
    if (!std::isfinite(point.x + point.y + result.radius)) return std::nullopt;
    auto isThere = [&](Vec2 other) { return distance(point, other) < Hair; };
    if (std::ranges::none_of(result.Points(), isThere)) result.points[result.count++] = point;
  }
  float area = SignedArea(result.Points());
  if (area < 0) std::reverse(result.points.begin(), result.points.begin() + result.count);
  bool remains = count == 1   ? result.radius > Hair
                 : count == 2 ? result.count == 2
                              : std::abs(area) > Speck;
  return remains ? std::optional(result) : std::nullopt;
}

void SplitIntoConvex(std::span<const Vec2> outline, std::vector<Convex>& pieces) {
  Outline ring(outline.begin(), outline.end());
  if (SignedArea(ring) < 0) std::ranges::reverse(ring);
  size_t first = pieces.size();

  // Cuts off ears. After a whole round without one, it gives up a corner.
  for (size_t corner = 0, misses = 0; ring.size() >= 3; corner %= ring.size()) {
    size_t size = ring.size();
    Vec2 a = ring[(corner + size - 1) % size], b = ring[corner], c = ring[(corner + 1) % size];
    bool flat = std::abs(Turn(a, b, c)) < Speck;
    if (!flat && IsEar(ring, a, b, c)) {
      auto takes = [&](Convex& piece) { return Grow(piece, {a, b, c}); };
      if (std::none_of(pieces.begin() + first, pieces.end(), takes)) {
        pieces.push_back({{a, b, c}, 3});
      }
    } else if (!flat && misses++ < size) {
      ++corner;
      continue;
    }
    ring.erase(ring.begin() + corner);
    misses = 0;
  }
}

Gap GapBetween(const Convex& first, const Convex& second) {
  // Measured from the first, which keeps the precision far from the origin.
  Vec2 origin = first.points[0];
  b2Vec2 corners[2][Convex::MaxPoints];
  auto describe = [&](const Convex& piece, b2Vec2* buffer, b2DistanceProxy& proxy) {
    std::ranges::transform(piece.Points(), buffer,
                           [&](Vec2 p) { return b2Vec2(p.x - origin.x, p.y - origin.y); });
    proxy.Set(buffer, piece.count, 0);
  };
  b2DistanceInput input;
  describe(first, corners[0], input.proxyA);
  describe(second, corners[1], input.proxyB);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = false;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);

  Vec2 onFirst(output.pointA.x, output.pointA.y), onSecond(output.pointB.x, output.pointB.y);
  Vec2 normal = Normalized(onFirst - onSecond);
  return {output.distance - first.radius - second.radius,
          origin + onSecond + normal * second.radius, normal};
}

std::optional<Contact> ContactBetween(const Convex& first, const Convex& second) {
  if (!first.Around().Intersects(second.Around())) return std::nullopt;
  // Two lines have no inside, and press on each other only where they cross.
  if (first.count == 2 && second.count == 2) {
    Gap gap = GapBetween(first, second);
    if (gap.distance > Hair) return std::nullopt;
    return Contact{gap.point, {}};
  }
  // The solver's own tests, which also find the way out of pieces that overlap deeply. Each takes
  // an edge before a polygon, and either before a circle.
  auto rank = [](const Convex& piece) { return std::array{0, 1, 3, 2}[std::min(piece.count, 3)]; };
  bool firstIsA = rank(first) >= rank(second);
  const Convex& a = firstIsA ? first : second;
  const Convex& b = firstIsA ? second : first;
  Vec2 origin = first.points[0];
  NativeShape shapeA(a, origin), shapeB(b, origin);
  b2Transform identity;
  identity.SetIdentity();
  b2Manifold manifold;
  switch (rank(a) * 4 + rank(b)) {
    case 1 * 4 + 1:
      b2CollideCircles(&manifold, &shapeA.circle, identity, &shapeB.circle, identity);
      break;
    case 2 * 4 + 1:
      b2CollidePolygonAndCircle(&manifold, &shapeA.polygon, identity, &shapeB.circle, identity);
      break;
    case 2 * 4 + 2:
      b2CollidePolygons(&manifold, &shapeA.polygon, identity, &shapeB.polygon, identity);
      break;
    case 3 * 4 + 1:
      b2CollideEdgeAndCircle(&manifold, &shapeA.edge, identity, &shapeB.circle, identity);
      break;
    default:
      b2CollideEdgeAndPolygon(&manifold, &shapeA.edge, identity, &shapeB.polygon, identity);
  }
  if (manifold.pointCount == 0) return std::nullopt;
  b2WorldManifold world;
  world.Initialize(&manifold, identity, shapeA.Get().m_radius, identity, shapeB.Get().m_radius);
  Vec2 point(world.points[0].x, world.points[0].y);
  if (manifold.pointCount == 2) point = (point + Vec2(world.points[1].x, world.points[1].y)) / 2.f;
  // The solver's normal points from its first shape to its second.
  Vec2 normal(world.normal.x, world.normal.y);
  return Contact{origin + point, firstIsA ? -normal : normal};
}

namespace {

// Whether a point lies within a piece of three or more corners that has an area, of either winding.
bool Surrounds(const Convex& piece, Vec2 point) {
  if (piece.count < 3) return false;
  auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  float area = 0;
  for (int i = 0; i < piece.count; ++i) {
    area += cross(piece.points[i], piece.points[(i + 1) % piece.count]);
  }
  if (std::abs(area) <= Speck) return false;
  for (int i = 0; i < piece.count; ++i) {
    Vec2 from = piece.points[i], to = piece.points[(i + 1) % piece.count];
    if (cross(to - from, point - from) * area < 0) return false;
  }
  return true;
}

}  // namespace

bool Overlap(const Convex& first, const Convex& second) {
  if (!first.Around().Intersects(second.Around())) return false;
  // A point of one inside the other settles it without measuring the gap, as it mostly does for
  // what is deep in water or in a wide area.
  if (Surrounds(first, second.points[0]) || Surrounds(second, first.points[0])) return true;
  return GapBetween(first, second).distance < Hair;
}

std::optional<Gap> Sweep(Vec2 center, float radius, Vec2 direction, float maxDistance,
                         const Convex& piece) {
  constexpr float Contact = 10 * Hair;
  constexpr int MaxSteps = 32;
  // Each step goes up to the line that touches the piece at its nearest point, so none overshoots.
  Vec2 normal = -direction;
  float travelled = 0;
  for (int step = 0; step < MaxSteps && travelled <= maxDistance; ++step) {
    Gap gap = GapBetween(Convex::Circle(center + direction * travelled, radius), piece);
    if (gap.distance < Contact) return Gap{travelled, gap.point, normal};
    normal = gap.normal;
    float approach = -dot(direction, normal);
    if (!(approach > Speck)) break;
    travelled += gap.distance / approach;
  }
  return std::nullopt;
}

}  // namespace engine
