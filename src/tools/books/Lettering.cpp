/*
 * Lays out a text, draws its glyphs into an image that has room for them and notes a box around
 * each word; DrawOnto then blends that image into another. The channels of a pixel hold the same
 * value, so the image is white with its alpha multiplied in, and painting it in a colour needs the
 * alpha alone.
 */
#include "tools/books/Lettering.h"

#include "engine/assets/Assets.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextLayout.h"

namespace tools {

using engine::Rect;
using engine::Vec2;
using engine::Vec2Int;

namespace {

// Clear pixels around the ink, so that filtering does not cut its edge.
constexpr float Margin = 2;
constexpr float ThickeningPerEm = 0.02f;
constexpr int LargestGlyph = 1024;

}  // namespace

Lettering::Lettering(const std::string& text, const Style& style) {
  engine::TextLayout layout;
  layout.Set(text,
             {.font = engine::Assets::Load<engine::Font>(style.font),
              .size = style.em,
              .bold = style.bold,
              .tags = false},
             {0, 0, style.width, 0});
  if (layout.Glyphs().empty()) throw std::runtime_error("the text is empty");
  Rect lines = layout.Area(), ink = layout.InkArea();
  // Ink may reach beyond the lines, so the image covers both.
  Vec2 corner = glm::floor(glm::min(lines.Min(), ink.Min()) - Margin);
  Vec2Int size = glm::ceil(glm::max(lines.Max(), ink.Max()) + Margin - corner);
  image = Image(size.x, size.y);

  for (const engine::TextGlyph& glyph : layout.Glyphs()) {
    Vec2 pen = glyph.origin - corner;
    // The fraction of x goes into the rendering and the whole part into `start`, so letters keep
    // their exact spacing.
    engine::GlyphCoverage coverage = glyph.shape.face->Render(
        glyph.shape.index,
        {style.em, glm::fract(pen.x), glyph.shape.thickened ? style.em * ThickeningPerEm : 0},
        LargestGlyph);
    Vec2Int start = Vec2Int(glm::floor(pen)) + coverage.corner;
    for (int y = 0; y < coverage.size.y; ++y) {
      for (int x = 0; x < coverage.size.x; ++x) {
        Vec2Int at = glm::clamp(start + Vec2Int(x, y), Vec2Int(0), size - 1);
        // Coverage rows run from the top, those of the image from the bottom.
        uint8_t alpha = coverage.alphas[(coverage.size.y - 1 - y) * coverage.size.x + x];
        // Takes the larger value, so that a glyph's clear corner does not wipe out its neighbour.
        std::fill_n(image.At(at.x, at.y), Image::PixelSize,
                    std::max(alpha, image.Alpha(at.x, at.y)));
      }
    }

    Vec2 min = Vec2(start) - Margin, max = Vec2(start + coverage.size) + Margin;
    // A new word starts with this glyph's box, since an empty one would stretch it to the origin.
    words.resize(std::max<size_t>(words.size(), glyph.word + 1), Rect::FromCorners(min, max));
    Rect& word = words[glyph.word];
    word = Rect::FromCorners(glm::min(word.Min(), min), glm::max(word.Max(), max));
  }
}

void Lettering::DrawOnto(Image& target, Vec2Int centre, engine::Color color) const {
  Vec2Int corner = centre - Vec2Int(image.width, image.height) / 2;
  // The colour's own alpha is not used; full coverage makes the pixel opaque.
  const float ink[] = {color.r, color.g, color.b, 1};
  // Clips to the target: with corner.y = -5 the rows start at 5.
  for (int y = std::max(0, -corner.y); y < std::min(image.height, target.height - corner.y); ++y) {
    for (int x = std::max(0, -corner.x); x < std::min(image.width, target.width - corner.x); ++x) {
      uint8_t* pixel = target.At(corner.x + x, corner.y + y);
      for (size_t i = 0; i < Image::PixelSize; ++i) {
        pixel[i] = std::lerp(float(pixel[i]), ink[i] * 255, image.Alpha(x, y) / 255.f);
      }
    }
  }
}

}  // namespace tools
