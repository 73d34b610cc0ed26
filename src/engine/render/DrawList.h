#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawState.h"
#include "engine/render/PlainList.h"
#include "engine/render/Vertex.h"

namespace engine {

class Material;
class Texture;

// A frame as plain data: the batcher writes it and the graphics device plays it. What it points
// to stays in memory until the frame is over.
struct DrawList {
  // Where the triangles show only inside a mask that is a picture on an upright rectangle: pixels
  // at whose place in the picture it has less alpha than `cutoff` are left out. The call's clip
  // keeps them inside the rectangle, whose corners in the world, `from` and `to`, fall on the
  // picture at `uvFrom` and `uvTo`.
  struct Cutout {
    const Texture* texture = nullptr;
    uint8_t reduction = 0;
    float cutoff = 0;
    Vec2 from, to, uvFrom, uvTo;

    bool operator==(const Cutout&) const = default;
  };

  // What two runs of triangles must share to be drawn in one call.
  struct State {
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    // How many times the texture is halved.
    uint8_t reduction = 0;
    BlendMode blend = BlendMode::Alpha;
    DepthMode depth = DepthMode::Off;
    bool writesColor = true;
    // Pixels with less alpha are left out.
    float cutoff = 0;
    StencilState stencil;
    std::optional<Rect> clip;
    std::optional<Cutout> cutout;

    bool operator==(const State&) const = default;
  };

  struct Call {
    State state;
    uint32_t firstIndex = 0, indexCount = 0;
    // False while every vertex is white, which allows a cheaper shader.
    bool tinted = false;
    // Set for plain colour, which the shader then draws without reading a texture.
    bool solid = false;
    // The corners of its vertices' texture coordinates, so of what it may read of its texture.
    Vec2 uvMin{std::numeric_limits<float>::max()}, uvMax{std::numeric_limits<float>::lowest()};
  };

  struct Pass {
    // Null for the screen.
    const Texture* target = nullptr;
    Vec2Int size;
    Mat4 worldToClip;
    std::optional<Color> background;
    size_t firstCall = 0, callCount = 0;
    bool needsDepthOrStencil = false;
  };

  // Where the vertices and indices of the next list may be written, such as the device's own
  // buffers; a list that needs more room goes on in memory of its own.
  struct Memory {
    std::span<Vertex> vertices;
    std::span<uint32_t> indices;
  };

  // Keeps the memory for the next frame.
  void Clear(Memory memory = {}) {
    vertices.WriteInto(memory.vertices);
    indices.WriteInto(memory.indices);
    calls.clear();
    passes.clear();
  }

  // In world space.
  PlainList<Vertex> vertices;
  PlainList<uint32_t> indices;
  std::vector<Call> calls;
  std::vector<Pass> passes;
};

}  // namespace engine
