#pragma once

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace engine {

// Rendered glyphs, white on transparent, packed into textures that all texts share. What it gives
// out holds until the frame has been drawn: between frames it starts afresh when it has grown
// large.
namespace GlyphAtlas {

// Sizes and shifts are told apart to this fraction of a pixel.
inline constexpr float StepsPerPixel = 4;
inline constexpr float LargestEm = 512;

struct Entry {
  // Null when there is nothing to draw.
  const Texture* texture = nullptr;
  // In pixels from the pen.
  Rect area;
  Rect uv;
};

const Entry& Find(const FontFace& face, uint32_t glyph, const GlyphRendering& how);
int PageCount();

}  // namespace GlyphAtlas
}  // namespace engine
