// The small values that place a rectangle, and how data spells them.
#pragma once

#include "engine/describe/Codec.h"

namespace engine {

// A corner, the middle of an edge, or the centre of a rectangle.
enum class Spot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 PlaceOf(Spot spot) {
  int index = static_cast<int>(spot);
  return Vec2(index % 3, 2 - index / 3) / 2.f;
}

// The part of its parent that a rectangle hangs on, from 0 to 1. In data it is [x, y],
// [minX, minY, maxX, maxY], the name of a `Spot`, or one of: Stretch; StretchTop, StretchMiddle,
// StretchBottom (the whole width); StretchLeft, StretchCenter, StretchRight (the whole height).
struct Anchors {
  Vec2 min{0.5f}, max{0.5f};
  // For a rectangle that is given none: the place that the name means, or else the centre.
  Vec2 pivot{0.5f};
};

// In data: one number, [horizontal, vertical], [left, bottom, right, top], or a map of some.
struct Edges {
  float left = 0, bottom = 0, right = 0, top = 0;

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Sum() const { return Low() + High(); }
  Rect Shrink(const Rect& rect) const {
    return Rect::FromCorners(rect.Min() + Low(), rect.Max() - High());
  }
  bool operator==(const Edges&) const = default;
};

template <>
struct Codec<Anchors> : PlainCodec<Anchors> {
  static void Read(Anchors& value, const Json& data, DataReader& reader);
};

template <>
struct Codec<Edges> : PlainCodec<Edges> {
  static void Read(Edges& value, const Json& data, DataReader& reader);
};

}  // namespace engine
