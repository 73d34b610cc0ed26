/*
 * Fills an outline with triangles and strokes its edge with quads, both in local space.
 * `Triangulate` does the costly work, so `FillTriangles` keeps its result until `PointsChanged`
 * discards it. The stroke is worked out anew at each draw and goes on top of the fill. Both accept
 * either direction around, which they learn from `SignedArea`.
 */
#include "engine/render/renderers/ShapeRenderer.h"

#include <numeric>

#include "engine/render/Batcher.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Positive when `b` points to the left of `a`.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Twice the area, positive when the points go anticlockwise.
float SignedArea(std::span<const Vec2> points) {
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    // The corners (0, 0), (2, 0), (2, 1), (0, 1) add 0, 2, 2 and 0: 4, for an area of 2.
    area += Cross(points[i], points[(i + 1) % points.size()]);
  }
  return area;
}

// Holds only for a triangle that goes anticlockwise. Points on its edges count as inside.
bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Cuts off one ear after another: a corner that turns the outline's way and holds no other point.
std::vector<int> Triangulate(std::span<const Vec2> points) {
  std::vector<int> left(points.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  // The ear test needs the corners anticlockwise. Only the indices are turned round, so they still
  // refer to the caller's points.
  if (SignedArea(points) < 0) std::ranges::reverse(left);
  auto isEar = [&](size_t i) {
    size_t n = left.size();
    Vec2 a = points[left[(i + n - 1) % n]], b = points[left[i]], c = points[left[(i + 1) % n]];
    if (Cross(b - a, c - b) <= 0) return false;
    for (size_t j = 0; j < n; ++j) {
      Vec2 p = points[left[j]];
      // Compares positions, not indices, so that another point in the same place as a corner does
      // not block the ear.
      if (p != a && p != b && p != c && Inside(p, a, b, c)) return false;
    }
    return true;
  };
  // Each turn removes one corner, so the loop ends. Five points take two turns and leave one last
  // triangle: three in all.
  while (left.size() > 3) {
    size_t n = left.size(), ear = 0;
    while (ear < n && !isEar(ear)) ++ear;
    // Only an outline that crosses itself, or has corners on one line, has no ear: take any.
    if (ear == n) ear = 0;
    triangles.insert(triangles.end(), {left[(ear + n - 1) % n], left[ear], left[(ear + 1) % n]});
    left.erase(left.begin() + ear);
  }
  if (left.size() == 3) triangles.insert(triangles.end(), left.begin(), left.end());
  return triangles;
}

}  // namespace

void ShapeRenderer::PointsChanged() {
  _triangulated = false;
  DrawingChanged();
}

// The reference is to the kept list, whose contents change at the first call after
// `PointsChanged`.
const std::vector<int>& ShapeRenderer::FillTriangles() {
  if (!_triangulated) {
    _triangles = _points.size() < 3 ? std::vector<int>() : Triangulate(_points);
    _triangulated = true;
  }
  return _triangles;
}

Bounds ShapeRenderer::WorldBounds() const {
  if (_points.empty()) return Bounds::FromCenter(Object().Position(), {});
  Bounds local{Vec3(_points.front(), 0), Vec3(_points.front(), 0)};
  for (Vec2 p : _points) local.Encapsulate(Vec3(p, 0));
  Vec3 stroke(_outlineWidth / 2, _outlineWidth / 2, 0);
  return Bounds{local.min - stroke, local.max + stroke}.Transformed(Object().LocalToWorld());
}

void ShapeRenderer::Draw(Batcher& batcher) {
  if (_points.size() < 3) return;
  std::vector<Vertex> vertices;
  vertices.reserve(_points.size());
  for (Vec2 p : _points)
    vertices.push_back({.position = Vec3(p, 0), .color = Color32::From(_color)});
  if (_color.a > 0) {
    batcher.AddTriangles({.material = SharedMaterial().get()}, Object().LocalToWorld(), vertices,
                         FillTriangles());
  }
  if (_outlineWidth > 0 && _outlineColor.a > 0) DrawOutline(batcher);
}

// A band along each edge, its ends cut on the bisector of the corner so that neighbours meet.
void ShapeRenderer::DrawOutline(Batcher& batcher) {
  static constexpr float LongestMitre = 3;
  size_t n = _points.size();
  // Turns the normals of a clockwise outline round, so that they point outward there too.
  float side = SignedArea(_points) < 0 ? -1.f : 1.f;
  auto outward = [&](size_t from) {
    Vec2 along = _points[(from + 1) % n] - _points[from];
    float length = glm::length(along);
    // An edge without length gives no normal, and its corner then follows the other edge alone.
    return length > 0 ? Vec2(along.y, -along.x) * (side / length) : Vec2();
  };
  std::vector<Vec2> outer(n), inner(n);
  for (size_t i = 0; i < n; ++i) {
    Vec2 before = outward((i + n - 1) % n), after = outward(i);
    Vec2 mitre = before + after;
    float length = glm::length(mitre);
    mitre = length > 0 ? mitre / length : after;
    // Keeps the stroke's width through a corner: at a square one, a width of 0.2 reaches 0.1 /
    // 0.71 = 0.14. Sharp corners stop at three half-widths.
    float reach = _outlineWidth / 2 / std::max(glm::dot(mitre, after), 1 / LongestMitre);
    outer[i] = _points[i] + mitre * reach;
    inner[i] = _points[i] - mitre * reach;
  }
  Color32 color = Color32::From(_outlineColor);
  std::vector<Vertex> quads;
  quads.reserve(n * 4);
  for (size_t i = 0; i < n; ++i) {
    size_t next = (i + 1) % n;
    // Neighbouring quads share their corner points, so the stroke closes without gaps.
    for (Vec2 p : {outer[i], outer[next], inner[next], inner[i]}) {
      quads.push_back({.position = Vec3(p, 0), .color = color});
    }
  }
  batcher.AddQuads({.material = SharedMaterial().get()}, Object().LocalToWorld(), quads);
}

}  // namespace engine
