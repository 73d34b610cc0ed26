#pragma once

#include "engine/render/Image.h"

namespace engine {

struct Vertex {
  Vec3 position;
  Vec2 uv;
  // Straight; it multiplies the texture.
  Color32 color;
  // Only custom shaders read this.
  Vec2 uv2;
};

}  // namespace engine
