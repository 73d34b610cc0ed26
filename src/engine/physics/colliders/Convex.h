// The plane geometry under colliders: every shape is a list of convex pieces.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// All that lies within `radius` of a point, a segment or an anticlockwise convex polygon.
struct Convex {
  static constexpr int MaxPoints = 8;

  std::array<Vec2, MaxPoints> points;
  int count = 0;
  float radius = 0;

  static Convex Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
  static Convex Segment(Vec2 from, Vec2 to, float radius) { return {{from, to}, 2, radius}; }
  static Convex Box(Vec2 center, Vec2 size, float degrees = 0);

  std::span<const Vec2> Points() const { return std::span(points).first(count); }
  Bounds Around() const;
  // Seen along z after `matrix`; the radius grows with the larger scale. None if that leaves
  // nothing of it.
  std::optional<Convex> Transformed(const Mat4& matrix) const;
};

// Appends pieces that fill an outline of either winding. One that crosses itself is filled in part.
void SplitIntoConvex(std::span<const Vec2> outline, std::vector<Convex>& pieces);

struct Gap {
  // Zero or less when the two overlap.
  float distance = 0;
  // On the surface of the second piece, and out of it towards the first. Where the two overlap,
  // these may be a common point and zero.
  Vec2 point, normal;
};

Gap GapBetween(const Convex& first, const Convex& second);

// Where two pieces that overlap or touch press on each other: a point between them, and the
// direction out of the second towards the first.
struct Contact {
  Vec2 point, normal;
};
std::optional<Contact> ContactBetween(const Convex& first, const Convex& second);
bool Overlap(const Convex& first, const Convex& second);
// How far a circle travels along a unit vector before it meets the piece: zero if it starts there.
std::optional<Gap> Sweep(Vec2 center, float radius, Vec2 direction, float maxDistance,
                         const Convex& piece);

}  // namespace engine
