#include "engine/physics/colliders/Trace.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

// What counts as shown.
constexpr float Opaque = 0.5f;
// Enough for the pieces that a collider is split into.
constexpr size_t MostPoints = 40;

using Corner = std::pair<int, int>;

float Twice(const std::vector<Vec2>& ring) {
  float twice = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
    twice += a.x * b.y - a.y * b.x;
  }
  return twice;
}

float DistanceToLine(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 along = b - a;
  float length = glm::length(along);
  if (length < 1e-6f) return glm::distance(p, a);
  return std::abs(along.x * (p.y - a.y) - along.y * (p.x - a.x)) / length;
}

// Keeps the points of an open run that stand out from it by more than `tolerance`.
void Simplify(const std::vector<Vec2>& run, size_t from, size_t to, float tolerance,
              std::vector<Vec2>& kept) {
  float farthest = 0;
  size_t at = from;
  for (size_t i = from + 1; i < to; ++i) {
    float distance = DistanceToLine(run[i], run[from], run[to]);
    if (distance > farthest) farthest = distance, at = i;
  }
  if (farthest <= tolerance) return;
  Simplify(run, from, at, tolerance, kept);
  kept.push_back(run[at]);
  Simplify(run, at, to, tolerance, kept);
}

std::vector<Vec2> SimplifyRing(const std::vector<Vec2>& ring, float tolerance) {
  // From the point farthest from the first, the ring is two open runs.
  size_t far = 0;
  for (size_t i = 1; i < ring.size(); ++i) {
    if (glm::distance(ring[i], ring[0]) > glm::distance(ring[far], ring[0])) far = i;
  }
  std::vector<Vec2> run(ring.begin(), ring.end());
  run.push_back(ring[0]);
  std::vector<Vec2> kept{run[0]};
  Simplify(run, 0, far, tolerance, kept);
  kept.push_back(run[far]);
  Simplify(run, far, run.size() - 1, tolerance, kept);
  return kept;
}

}  // namespace

std::vector<Vec2> TraceOutline(const Sprite& sprite, int cells) {
  Vec2 size = sprite.Size();
  if (!(size.x > 0 && size.y > 0)) return {};
  float longer = std::max(size.x, size.y);
  int columns = std::max(2, static_cast<int>(std::lround(cells * size.x / longer)));
  int rows = std::max(2, static_cast<int>(std::lround(cells * size.y / longer)));
  // With a clear border, so that every outline closes.
  auto shown = [&](int column, int row) {
    if (column < 0 || row < 0 || column >= columns || row >= rows) return false;
    Vec2 place((column + 0.5f) / columns, (row + 0.5f) / rows);
    return sprite.Sample(place).a > Opaque;
  };
  std::vector<char> grid((columns + 2) * (rows + 2));
  auto at = [&](int column, int row) -> char& {
    return grid[(row + 1) * (columns + 2) + column + 1];
  };
  for (int row = -1; row <= rows; ++row) {
    for (int column = -1; column <= columns; ++column) at(column, row) = shown(column, row);
  }

  // The sides between shown and clear cells, each from corner to corner with the shown one on its
  // left, so that outer rings run anticlockwise.
  std::multimap<Corner, Corner> sides;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (!at(column, row)) continue;
      if (!at(column, row - 1)) sides.emplace(Corner{column, row}, Corner{column + 1, row});
      if (!at(column + 1, row)) sides.emplace(Corner{column + 1, row}, Corner{column + 1, row + 1});
      if (!at(column, row + 1)) sides.emplace(Corner{column + 1, row + 1}, Corner{column, row + 1});
      if (!at(column - 1, row)) sides.emplace(Corner{column, row + 1}, Corner{column, row});
    }
  }

  std::vector<Vec2> best;
  while (!sides.empty()) {
    auto side = sides.begin();
    Corner start = side->first, next = side->second;
    std::vector<Vec2> ring{{start.first, start.second}};
    sides.erase(side);
    while (next != start) {
      ring.push_back({next.first, next.second});
      auto onward = sides.find(next);
      if (onward == sides.end()) break;
      next = onward->second;
      sides.erase(onward);
    }
    if (Twice(ring) > Twice(best)) best = std::move(ring);
  }
  if (best.size() < 3) return {};

  std::vector<Vec2> outline = SimplifyRing(best, 0.75f);
  for (float tolerance = 1.5f; outline.size() > MostPoints; tolerance *= 1.5f) {
    outline = SimplifyRing(best, tolerance);
  }
  Rect area = sprite.Area();
  for (Vec2& point : outline) point = area.Min() + point / Vec2(columns, rows) * area.Size();
  return outline;
}

}  // namespace engine
