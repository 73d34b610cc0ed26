#include "engine/physics/water/Clipping.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

// Keeps what lies where `side` is not positive, one edge at a time.
template <class Side>
void KeepWhere(std::vector<Vec2>& polygon, Side side, std::vector<Vec2>& scratch) {
  scratch.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    float sa = side(a), sb = side(b);
    if (sa <= 0) scratch.push_back(a);
    if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0)) scratch.push_back(a + (b - a) * (sa / (sa - sb)));
  }
  polygon.swap(scratch);
}

using Wide = __int128;

Wide Cross(IntPoint a, IntPoint b, IntPoint c) {
  return Wide(b.x - a.x) * (c.y - a.y) - Wide(b.y - a.y) * (c.x - a.x);
}

// Twice the signed area.
Wide TwiceArea(const IntPath& path) {
  Wide twice = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    const IntPoint &a = path[i], &b = path[(i + 1) % path.size()];
    twice += Wide(a.x) * b.y - Wide(a.y) * b.x;
  }
  return twice;
}

// Without repeated or collinear corners, anticlockwise; empty if nothing is left of it.
IntPath Tidy(IntPath path) {
  for (bool changed = true; changed && path.size() >= 3;) {
    changed = false;
    for (size_t i = 0; i < path.size() && path.size() >= 3; ++i) {
      const IntPoint &a = path[(i + path.size() - 1) % path.size()], &b = path[i],
                     &c = path[(i + 1) % path.size()];
      if (a == b || Cross(a, b, c) == 0) {
        path.erase(path.begin() + i);
        changed = true;
      }
    }
  }
  if (path.size() < 3) return {};
  if (TwiceArea(path) < 0) std::ranges::reverse(path);
  return path;
}

bool OnSegment(IntPoint p, IntPoint a, IntPoint b) {
  return Cross(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
         std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// Of a point given doubled, against a path given as it is.
enum class Where { Outside, Inside, OnEdge };
Where Locate(IntPoint doubled, const IntPath& path) {
  bool inside = false;
  for (size_t i = 0; i < path.size(); ++i) {
    IntPoint a{2 * path[i].x, 2 * path[i].y};
    const IntPoint& next = path[(i + 1) % path.size()];
    IntPoint b{2 * next.x, 2 * next.y};
    if (OnSegment(doubled, a, b)) return Where::OnEdge;
    if ((a.y > doubled.y) != (b.y > doubled.y)) {
      // Where the edge crosses the point's height, compared without division.
      Wide side = Cross(a, b, doubled);
      if ((side > 0) == (b.y > a.y)) inside = !inside;
    }
  }
  return inside ? Where::Inside : Where::Outside;
}

Wide RoundedDivide(Wide numerator, Wide denominator) {
  if (denominator < 0) numerator = -numerator, denominator = -denominator;
  Wide half = denominator / 2;
  return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

struct Side {
  IntPoint from, to;
};

// Each side of a path, cut wherever the other path meets it.
std::vector<Side> CutSides(const IntPath& path, const IntPath& other) {
  std::vector<Side> sides;
  std::vector<std::pair<double, IntPoint>> cuts;
  for (size_t i = 0; i < path.size(); ++i) {
    IntPoint p = path[i], q = path[(i + 1) % path.size()];
    cuts.clear();
    auto cut = [&](IntPoint at) {
      double along = std::abs(q.x - p.x) >= std::abs(q.y - p.y)
                         ? double(at.x - p.x) / double(q.x - p.x)
                         : double(at.y - p.y) / double(q.y - p.y);
      if (along > 0 && along < 1 && at != p && at != q) cuts.push_back({along, at});
    };
    for (size_t j = 0; j < other.size(); ++j) {
      IntPoint r = other[j], s = other[(j + 1) % other.size()];
      Wide d = Wide(q.x - p.x) * (s.y - r.y) - Wide(q.y - p.y) * (s.x - r.x);
      if (d == 0) {
        // Parallel: only where they lie along each other do corners cut.
        if (OnSegment(r, p, q)) cut(r);
        if (OnSegment(s, p, q)) cut(s);
        continue;
      }
      Wide t = Wide(r.x - p.x) * (s.y - r.y) - Wide(r.y - p.y) * (s.x - r.x);
      Wide u = Wide(r.x - p.x) * (q.y - p.y) - Wide(r.y - p.y) * (q.x - p.x);
      if (d < 0) d = -d, t = -t, u = -u;
      if (t < 0 || t > d || u < 0 || u > d) continue;
      cut({p.x + static_cast<int64_t>(RoundedDivide(t * (q.x - p.x), d)),
           p.y + static_cast<int64_t>(RoundedDivide(t * (q.y - p.y), d))});
    }
    std::ranges::sort(cuts, {}, &std::pair<double, IntPoint>::first);
    IntPoint from = p;
    for (const auto& [along, at] : cuts) {
      if (at != from) sides.push_back({from, at});
      from = at;
    }
    if (from != q) sides.push_back({from, q});
  }
  return sides;
}

bool Runs(const Side& side, const std::vector<Side>& sides) {
  return std::ranges::any_of(
      sides, [&](const Side& other) { return other.from == side.from && other.to == side.to; });
}

}  // namespace

void ClipBelow(std::span<const Vec2> polygon, Vec2 left, Vec2 right, std::vector<Vec2>& kept) {
  static std::vector<Vec2> scratch;
  // Each of the three cuts of a convex outline adds a corner at most. Both lists, which trade
  // places, have room for that from the first, so that a later cut never finds either short.
  kept.reserve(polygon.size() + 3);
  scratch.reserve(polygon.size() + 3);
  kept.assign(polygon.begin(), polygon.end());
  Vec2 along = right - left;
  if (along.x <= 0) along = {1, 0};
  KeepWhere(
      kept, [&](Vec2 p) { return along.x * (p.y - left.y) - along.y * (p.x - left.x); }, scratch);
  KeepWhere(kept, [&](Vec2 p) { return left.x - p.x; }, scratch);
  KeepWhere(kept, [&](Vec2 p) { return p.x - right.x; }, scratch);
  if (kept.size() < 3) kept.clear();
}

AreaAndCentroid Measure(std::span<const Vec2> polygon) {
  float twice = 0;
  Vec2 moment;
  for (size_t i = 0; i < polygon.size(); ++i) {
    Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    float cross = a.x * b.y - a.y * b.x;
    twice += cross;
    moment += (a + b) * cross;
  }
  if (std::abs(twice) < 1e-9f) return {};
  return {std::abs(twice) / 2, moment / (3 * twice)};
}

// Cuts both outlines where they meet, keeps the sides of each that run inside the other, and
// joins those into rings. Sides that both share count once, if they run the same way.
std::vector<IntPath> IntersectEvenOdd(const IntPath& subject, const IntPath& clip) {
  IntPath a = Tidy(subject), b = Tidy(clip);
  if (a.empty() || b.empty()) return {};
  std::vector<Side> sidesA = CutSides(a, b), sidesB = CutSides(b, a);

  std::multimap<IntPoint, IntPoint> kept;
  auto middle = [](const Side& side) {
    return IntPoint{side.from.x + side.to.x, side.from.y + side.to.y};
  };
  for (const Side& side : sidesA) {
    Where where = Locate(middle(side), b);
    if (where == Where::Inside || (where == Where::OnEdge && Runs(side, sidesB))) {
      kept.emplace(side.from, side.to);
    }
  }
  for (const Side& side : sidesB) {
    if (Locate(middle(side), a) == Where::Inside) kept.emplace(side.from, side.to);
  }

  std::vector<IntPath> rings;
  while (!kept.empty()) {
    auto side = kept.begin();
    IntPoint start = side->first, next = side->second;
    IntPath ring{start};
    kept.erase(side);
    while (next != start) {
      ring.push_back(next);
      auto onward = kept.find(next);
      if (onward == kept.end()) break;
      next = onward->second;
      kept.erase(onward);
    }
    if (IntPath tidy = Tidy(ring); !tidy.empty()) rings.push_back(std::move(tidy));
  }
  return rings;
}

}  // namespace engine
