/*
 * Turns a line of points into a flat band that faces the camera. `DistinctPoints` merges points
 * that nearly coincide, and both `WorldBounds` and `Draw` build on its list. `Draw` walks the
 * points once, places a left and a right edge vertex at each, and joins them to the pair before
 * with a quad. Width, colour and texture follow the share of the length travelled so far.
 */
#include "engine/render/Ribbon.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float ShortestSegment = 1e-4f;
// How many half-widths the tip of a sharp corner may stand out.
constexpr float LongestMitre = 2;
constexpr int SegmentsInARoundEnd = 10;

// Half a disc, on the side that `outward` points to, between two opposite edge vertices.
void DrawRoundEnd(Batcher& batcher, const Paint& paint, const Vertex& left, const Vertex& right,
                  Vec3 outward) {
  Vec3 center = (left.position + right.position) / 2.f, radius = left.position - center;
  std::array<Vertex, SegmentsInARoundEnd + 1> arc;
  for (int i = 0; i <= SegmentsInARoundEnd; ++i) {
    float angle = Pi * i / SegmentsInARoundEnd;
    arc[i] = {center + radius * std::cos(angle) + outward * length(radius) * std::sin(angle),
              Lerp(left.uv, right.uv, (1 - std::cos(angle)) / 2), left.color};
  }
  batcher.AddPolygon(paint, Mat4(1), arc);
}

}  // namespace

void Ribbon::SetWidths(float start, float end) {
  float slope = end - start;
  _width = 1;
  // With `_width` at 1 the curve holds the widths themselves: from 2 to 6, both keys get the slope
  // 4.
  _widthCurve.keys.assign({{0, start, slope, slope}, {1, end, slope, slope}});
}

std::span<const Vec3> Ribbon::DistinctPoints() const {
  // Shared by all ribbons, so the span holds just until the next call, on this ribbon or another.
  static std::vector<Vec3> points;
  points.clear();
  ListPoints(points);
  auto coincide = [](Vec3 a, Vec3 b) { return distance(a, b) < ShortestSegment; };
  return {points.begin(), std::unique(points.begin(), points.end(), coincide)};
}

Bounds Ribbon::WorldBounds() const {
  std::span points = DistinctPoints();
  Vec3 first = points.empty() ? Object().Position() : points.front();
  Bounds bounds{first, first};
  for (Vec3 point : points) bounds.Encapsulate(point);

  float widest = 0;
  for (const Curve::Key& key : _widthCurve.keys) widest = std::max(widest, key.value * _width);
  return {bounds.min - widest / 2, bounds.max + widest / 2};
}

void Ribbon::Draw(Batcher& batcher) {
  std::span points = DistinctPoints();
  // Two distinct points also make `total` positive, which the division by it below needs.
  if (points.size() < 2) return;
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += distance(points[i - 1], points[i]);

  const Camera* camera = batcher.GetView().GetCamera();
  Vec3 forward = camera ? camera->Object().Rotation() * Vec3(0, 0, 1) : Vec3(0, 0, 1);
  Paint paint{_sprite ? _sprite->GetTexture().get() : nullptr, SharedMaterial().get()};
  Rect uv = _sprite ? _sprite->Uv() : Rect{0, 0, _tileLength > 0 ? total / _tileLength : 1, 1};
  // Of the segment that starts at a point; before the first and after the last, of that segment.
  auto direction = [&](ptrdiff_t index) {
    index = Clamp(index, 0, std::ssize(points) - 2);
    return normalize(points[index + 1] - points[index]);
  };
  bool isClosed = points.size() > 2 && points.front() == points.back();
  ptrdiff_t last = std::ssize(points) - 1;

  // The left and right edges at the point before, then the right and left at this one.
  std::array<Vertex, 4> quad;
  float travelled = 0;
  for (ptrdiff_t i = 0; i <= last; ++i) {
    if (i > 0) travelled += distance(points[i - 1], points[i]);
    // On a closed ribbon the first and the last point take each other's segment as neighbour, so
    // both lean the same way and the corner joins.
    Vec3 before = Normalized(cross(forward, direction(isClosed && i == 0 ? last : i - 1)));
    Vec3 after = Normalized(cross(forward, direction(isClosed && i == last ? 0 : i)));
    Vec3 side = before + after == Vec3() ? after : Normalized(before + after);
    float t = travelled / total;
    // Divides by the cosine of half the turn, so that the band keeps its width around a corner: a
    // right angle gives 1 / 0.71, or 1.41 half-widths. The floor of 1/2 caps this at 2.
    side *= _width * _widthCurve.Evaluate(t) / 2 / std::max(dot(side, after), 1 / LongestMitre);

    Color32 color = Color32::From(_colors.Evaluate(t) * _color);
    float u = uv.x + uv.width * t;
    // The old pair goes in first, swapped so that the four corners run around the quad; the first
    // point has no pair before it, hence no quad.
    quad = {quad[3], quad[2], Vertex{points[i] - side, {u, uv.y}, color},
            Vertex{points[i] + side, {u, uv.Max().y}, color}};
    if (i > 0) batcher.AddQuads(paint, Mat4(1), quad);
    if (_roundEnds && !isClosed && (i == 0 || i == last)) {
      DrawRoundEnd(batcher, paint, quad[3], quad[2], i == 0 ? -direction(i) : direction(i));
    }
  }
}

}  // namespace engine
