#include "engine/render/view/View.h"

#include <glm/gtc/matrix_access.hpp>

namespace engine {
View::View(const Mat4& worldToClip, Vec2Int size, const Camera* camera)
    : _worldToClip(worldToClip),
      _size(size),
      _pixelsPerWorldUnit(glm::length(Vec3(glm::row(worldToClip, 1))) * size.y / 2),
      _camera(camera) {
  for (int i = 0; i < 6; ++i) {
    Vec4 plane = glm::row(worldToClip, 3) + glm::row(worldToClip, i / 2) * (i % 2 ? -1.f : 1.f);
    _planes.x[i] = plane.x;
    _planes.y[i] = plane.y;
    _planes.z[i] = plane.z;
    _planes.offset[i] = plane.w;
  }
}

View View::Overlay(Vec2Int size) {
  return {Mat4({2.f / size.x, 0, 0, 0}, {0, 2.f / size.y, 0, 0}, {0, 0, 0, 0}, {-1, -1, 0, 1}),
          size, nullptr};
}

Rect View::ToPixels(const Bounds& box, const Mat4& matrix) const {
  Mat4 toClip = _worldToClip * matrix;
  Vec2 min(INFINITY), max(-INFINITY);
  for (int i = 0; i < 8; ++i) {
    Vec4 clip = toClip * Vec4(glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4)), 1);
    Vec2 pixel = (Vec2(clip) / std::max(clip.w, SmallestW) + 1.f) * Vec2(_size) / 2.f;
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  return Rect::FromCorners(min, max);
}

std::optional<Rect> View::CoveredPixels(const Bounds& world) const {
  if (!Sees(world)) return std::nullopt;
  Rect rect = ToPixels(world).Intersection(Rect::FromCorners({}, _size));
  return rect.width > 0 && rect.height > 0 ? std::optional(rect) : std::nullopt;
}

}  // namespace engine
