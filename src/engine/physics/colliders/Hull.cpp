// The hulls touch when the set of all differences between their points comes near the origin. A
// simplex of such differences is walked towards it (Gilbert, Johnson and Keerthi).
#include "engine/physics/colliders/Hull.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

using Point = glm::dvec3;

constexpr double Skin = 0.01;
constexpr int MaxSteps = 32;

Point Farthest(const Hull& hull, Point direction) {
  Vec3 local = Vec3(direction) * glm::mat3(hull.matrix);
  auto reach = [&](const Vertex& vertex) { return dot(vertex.position, local); };
  return TransformPoint(hull.matrix, std::ranges::max(hull.vertices, {}, reach).position);
}

struct Simplex {
  std::array<Point, 4> corners;
  int count = 0;

  // The point of its line, plane or space that is nearest the origin, if that lies within it.
  std::optional<Point> Foot() const {
    glm::dmat3 sides(0);
    for (int i = 1; i < count; ++i) sides[i - 1] = corners[i] - corners[0];
    glm::dmat3 products = transpose(sides) * sides;
    for (int i = count - 1; i < 3; ++i) products[i][i] = 1;
    bool flat = determinant(products) <= 1e-12 * products[0][0] * products[1][1] * products[2][2];
    if (flat) return std::nullopt;
    Point weights = inverse(products) * (-corners[0] * sides);
    if (any(lessThan(weights, Point(0))) || weights.x + weights.y + weights.z > 1) {
      return std::nullopt;
    }
    return corners[0] + sides * weights;
  }

  // Keeps only the corner, side or face that is nearest the origin, and gives that nearest point.
  Point Shrink() {
    Simplex best{{corners[0]}, 1};
    Point nearest = corners[0];
    for (int chosen = 2; chosen < 1 << count; ++chosen) {
      Simplex part;
      for (int i = 0; i < count; ++i) {
        if (chosen >> i & 1) part.corners[part.count++] = corners[i];
      }
      std::optional<Point> foot = part.Foot();
      if (foot && length(*foot) < length(nearest)) best = part, nearest = *foot;
    }
    *this = best;
    return nearest;
  }
};

}  // namespace

bool HullsTouch(const Hull& first, const Hull& second) {
  if (first.vertices.empty() || second.vertices.empty()) return false;
  Simplex simplex;
  Point away(1, 0, 0);
  for (int step = 0; step < MaxSteps && simplex.count < 4; ++step) {
    Point corner = Farthest(first, -away) - Farthest(second, away);
    if (dot(corner, away) > Skin) return false;
    simplex.corners[simplex.count++] = corner;
    Point nearest = simplex.Shrink();
    if (length(nearest) <= Skin) return true;
    away = normalize(nearest);
  }
  return false;
}

}  // namespace engine
