// Cutting outlines by the surface of a pool, to weigh what lies below it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// The part of a polygon below the line from `left` to `right`, and between their x. Either winding;
// a concave polygon that the line cuts in several places comes back as one outline joined along
// the line, which has the same area. It reuses `below`, which ends empty if nothing is below.
void ClipBelow(std::span<const Vec2> polygon, Vec2 left, Vec2 right, std::vector<Vec2>& below);

// Of a polygon of either winding: positive area, and the centre of that area.
struct AreaAndCentroid {
  float area = 0;
  Vec2 centroid;
};
AreaAndCentroid Measure(std::span<const Vec2> polygon);

// Polygons in whole numbers, which makes their intersection exact.
struct IntPoint {
  int64_t x = 0, y = 0;
  bool operator==(const IntPoint&) const = default;
  auto operator<=>(const IntPoint&) const = default;
};
using IntPath = std::vector<IntPoint>;

// What lies inside both of two simple outlines of either winding, as by the even-odd rule: the
// outlines of the pieces, each anticlockwise. Coordinates up to 2^30 keep every product exact.
std::vector<IntPath> IntersectEvenOdd(const IntPath& subject, const IntPath& clip);

}  // namespace engine
