#pragma once

#include <span>

#include "engine/render/Vertex.h"

namespace engine {

// The convex hull of some vertices, put in the world by a matrix. It may be flat.
struct Hull {
  std::span<const Vertex> vertices;
  Mat4 matrix;
};

// Within a hundredth of a unit, so that flat shapes in one plane meet.
bool HullsTouch(const Hull& first, const Hull& second);

}  // namespace engine
