/*
 * Turns the points that a derived class lists into a flat band of quads facing the camera.
 * `DistinctPoints` gathers them for both the bounds and the drawing. `DrawBand` then walks along
 * them, makes a cross-section at each point, and joins it to the one before with a solid quad and
 * a fading fringe on either side. Positions are already in the world, so everything is drawn with
 * an identity matrix.
 */
#include "engine/render/renderers/Ribbon.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/view/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Neighbouring points closer than this count as one, since a segment without length has no
// direction to normalize.
constexpr float ShortestSegment = 1e-4f;
// How many half-widths the tip of a sharp corner may stand out.
constexpr float LongestMitre = 2;
constexpr int SegmentsInARoundEnd = 10;

// A point of the outline, and the step of one pixel beyond it over which the band fades out.
// Nothing else would smooth its edge.
struct Edge {
  Vertex vertex;
  Vec3 fade;

  Vertex Faded() const {
    return {vertex.position + fade, vertex.uv, vertex.color * Color32{255, 255, 255, 0}};
  }
};

struct CrossSection {
  Edge left, right;
};

void DrawFringe(Batcher& batcher, const Paint& paint, const Edge& from, const Edge& to) {
  batcher.AddQuads(paint, Mat4(1), std::array{from.vertex, to.vertex, to.Faded(), from.Faded()});
}

void DrawSegment(Batcher& batcher, const Paint& paint, const CrossSection& from,
                 const CrossSection& to) {
  batcher.AddQuads(
      paint, Mat4(1),
      std::array{from.left.vertex, from.right.vertex, to.right.vertex, to.left.vertex});
  DrawFringe(batcher, paint, from.left, to.left);
  DrawFringe(batcher, paint, from.right, to.right);
}

// Half a disc, on the side that `outward` points to.
void DrawRoundEnd(Batcher& batcher, const Paint& paint, const CrossSection& end, Vec3 outward) {
  const Vertex &left = end.left.vertex, &right = end.right.vertex;
  Vec3 center = (left.position + right.position) / 2.f;
  std::array<Vertex, SegmentsInARoundEnd + 1> arc;
  Edge previous;
  for (int i = 0; i <= SegmentsInARoundEnd; ++i) {
    float angle = Pi * i / SegmentsInARoundEnd;
    // Swings a vector from the left edge, at angle 0, through `outward` to the right edge, at
    // `Pi`. This gives a half circle only if `outward` has length 1 and stands at a right angle to
    // the vector.
    auto turned = [&](Vec3 v) {
      return v * std::cos(angle) + outward * length(v) * std::sin(angle);
    };
    // The texture is read straight across the band: the share is 0 at the left edge, 0.5 at the
    // tip and 1 at the right edge.
    arc[i] = {center + turned(left.position - center),
              Lerp(left.uv, right.uv, (1 - std::cos(angle)) / 2), left.color};
    Edge edge{arc[i], turned(end.left.fade)};
    if (i > 0) DrawFringe(batcher, paint, previous, edge);
    previous = edge;
  }
  batcher.AddPolygon(paint, Mat4(1), arc);
}

}  // namespace

void Ribbon::SetWidths(float start, float end) {
  // With this slope at both keys the width changes evenly. The factor of 1 lets the keys hold the
  // widths themselves.
  float slope = end - start;
  _width = 1;
  _widthCurve.keys.assign({{0, start, slope, slope}, {1, end, slope, slope}});
}

std::span<const Vec3> Ribbon::DistinctPoints() const {
  // One buffer serves all ribbons, so a `ListPoints` must not lead to another call of this method.
  static std::vector<Vec3> points;
  points.clear();
  ListPoints(points);
  auto coincide = [](Vec3 a, Vec3 b) { return distance(a, b) < ShortestSegment; };
  // Only neighbours are compared, so the repeated first point of a loop survives at the end.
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

void Ribbon::DrawBand(Batcher& batcher, Color shade) {
  std::span points = DistinctPoints();
  if (points.size() < 2) return;
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += distance(points[i - 1], points[i]);

  const Camera* camera = batcher.GetView().GetCamera();
  Vec3 forward = camera ? camera->Object().Rotation() * Vec3(0, 0, 1) : Vec3(0, 0, 1);
  Paint paint{_sprite ? _sprite->GetTexture().get() : nullptr, SharedMaterial().get()};
  // Without a sprite, a band 6 long with a tile length of 2 has `u` run from 0 to 3.
  Rect uv = _sprite ? _sprite->Uv() : Rect{0, 0, _tileLength > 0 ? total / _tileLength : 1, 1};
  // Of the segment that starts at a point; before the first and after the last, of that segment.
  auto direction = [&](ptrdiff_t index) {
    index = Clamp(index, 0, std::ssize(points) - 2);
    return normalize(points[index + 1] - points[index]);
  };
  // The ends of a closed band take their corner from the last and the first segment together, and
  // so meet without a gap.
  bool isClosed = points.size() > 2 && points.front() == points.back();
  ptrdiff_t last = std::ssize(points) - 1;

  CrossSection previous;
  float travelled = 0;
  for (ptrdiff_t i = 0; i <= last; ++i) {
    if (i > 0) travelled += distance(points[i - 1], points[i]);
    Vec3 before = Normalized(cross(forward, direction(isClosed && i == 0 ? last : i - 1)));
    Vec3 after = Normalized(cross(forward, direction(isClosed && i == last ? 0 : i)));
    // Where the band turns straight back, the two sides cancel out and leave no bisector.
    Vec3 side = before + after == Vec3() ? after : Normalized(before + after);
    // Lengthens the side so that the band keeps its width through the corner: a right-angled turn
    // has a dot product of 0.71 and a side 1.41 long. The lower limit of 0.5 stops sharper corners
    // at 2.
    side /= std::max(dot(side, after), 1 / LongestMitre);

    float t = travelled / total, width = _width * _widthCurve.Evaluate(t);
    float pixel = 1 / batcher.GetView().PixelsPerUnit(glm::translate(Mat4(1), points[i])).x;
    // A band thinner than a pixel gets a fringe of its own width and no solid part.
    float fringe = Clamp(width, 0, pixel);
    // The fades add, on average, half a fringe on each side, so the solid part gives up one whole
    // fringe. A width of 0.1 with a fringe of 0.01 is 0.09 solid.
    Vec3 half = side * std::max(width - fringe, 0.f) / 2.f;
    Color32 color = Color32::From(_colors.Evaluate(t) * _color * shade);
    float u = uv.x + uv.width * t;
    CrossSection section{{{points[i] + half, {u, uv.Max().y}, color}, side * fringe},
                         {{points[i] - half, {u, uv.y}, color}, -side * fringe}};
    if (i > 0) DrawSegment(batcher, paint, previous, section);
    previous = section;
    if (_roundEnds && !isClosed && (i == 0 || i == last)) {
      DrawRoundEnd(batcher, paint, section, i == 0 ? -direction(i) : direction(i));
    }
  }
}

}  // namespace engine
