#pragma once

#include <array>
#include <optional>

#include <glm/gtc/matrix_access.hpp>

#include "engine/base/Math.h"

namespace engine {

class Camera;

// How the world maps to the pixels of one pass: a camera's, or the overlay's after all cameras.
class View {
 public:
  View() = default;
  View(const Mat4& worldToClip, Vec2Int size, const Camera* camera);
  // One world unit is one pixel, the origin is the bottom left corner, and depth is ignored.
  static View Overlay(Vec2Int size);

  // Null in the overlay.
  const Camera* GetCamera() const { return _camera; }
  Vec2Int Size() const { return _size; }
  const Mat4& WorldToClip() const { return _worldToClip; }

  // Inline, as are the other two that run for each renderer, so that the box stays in registers.
  bool Sees(const Bounds& world) const {
    int inside = 1;
    for (size_t i = 0; i < _planes.x.size(); ++i) {
      float farthest = std::max(_planes.x[i] * world.min.x, _planes.x[i] * world.max.x) +
                       std::max(_planes.y[i] * world.min.y, _planes.y[i] * world.max.y) +
                       std::max(_planes.z[i] * world.min.z, _planes.z[i] * world.max.z);
      inside &= farthest + _planes.offset[i] >= 0;
    }
    return inside;
  }
  // The pixels that a box covers after `matrix`, whether or not they lie on the target.
  Rect ToPixels(const Bounds& box, const Mat4& matrix = Mat4(1)) const;
  // The part of those that lies on the target; none when the box is not seen.
  std::optional<Rect> CoveredPixels(const Bounds& world) const;
  // The length on the target of the x and y unit vectors after `matrix`.
  Vec2 PixelsPerUnit(const Mat4& matrix) const {
    float w = glm::dot(glm::row(_worldToClip, 3), matrix[3]);
    return Vec2(length(Vec3(matrix[0])), length(Vec3(matrix[1]))) *
           (_pixelsPerWorldUnit / std::max(w, SmallestW));
  }

 private:
  // Keeps points at or behind a perspective camera from dividing by zero or changing sides.
  static constexpr float SmallestW = 1e-4f;

  // The six planes around what is seen, a coordinate to an array so that they are tested together.
  struct Planes {
    std::array<float, 8> x{}, y{}, z{}, offset{};
  };

  Mat4 _worldToClip{1};
  Planes _planes;
  Vec2Int _size;
  // At a clip-space w of 1.
  float _pixelsPerWorldUnit = 1;
  const Camera* _camera = nullptr;
};

}  // namespace engine
