// Glyphs are plain pictures, the cheapest thing that a software rasteriser can fill. Small upright
// text is rendered at its exact size and laid pixel on pixel. Any other, and any whose size is
// changing, is rendered at the next of a few sizes and drawn a little smaller.
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// In pixels to an em.
constexpr float LargestExactEm = 64, SmallestEm = 2;
constexpr float SizesPerDoubling = 3;
// In ems.
constexpr float Thickening = 0.018f, WidestOutline = 0.5f;

constexpr float Tolerance = 1e-3f;

// Where local units fall on the target, for a text that is neither turned nor stretched.
struct PixelGrid {
  Vec2 origin;
  float scale;

  static std::optional<PixelGrid> Of(const View& view, const Mat4& matrix) {
    Mat4 toClip = view.WorldToClip() * matrix;
    float w = toClip[3].w;
    if (w <= 0 || toClip[0].w != 0 || toClip[1].w != 0) return std::nullopt;
    Vec2 half = Vec2(view.Size()) / 2.f;
    Vec2 x = Vec2(toClip[0]) * half / w, y = Vec2(toClip[1]) * half / w;
    float error = std::abs(x.y) + std::abs(y.x) + std::abs(x.x - y.y);
    if (!(error < x.x * Tolerance)) return std::nullopt;
    return PixelGrid{(Vec2(toClip[3]) / w + 1.f) * half, x.x};
  }

  Vec2 ToPixels(Vec2 local) const { return origin + local * scale; }
  Vec2 ToLocal(Vec2 pixels) const { return (pixels - origin) / scale; }
};

// One of shadow, outline and letters.
struct Layer {
  Color32 color;
  // In ems.
  float outline = 0;
  Vec2 offset;
  bool obeysTags = false;

  Color32 ColorFor(std::optional<Color32> tagged) const {
    return obeysTags && tagged ? *tagged * Color32{.a = color.a} : color;
  }
};

float ToSteps(float pixels) {
  return std::round(pixels * GlyphAtlas::StepsPerPixel) / GlyphAtlas::StepsPerPixel;
}

float NextSizeUp(float em) {
  float size = std::exp2(std::ceil(std::log2(em) * SizesPerDoubling) / SizesPerDoubling);
  return std::min(ToSteps(size), GlyphAtlas::LargestEm);
}

struct GlyphPainter {
  Batcher& batcher;
  const Mat4& matrix;
  const Material* material;
  float pixelsPerUnit;
  std::optional<PixelGrid> grid;

  void Paint(const TextGlyph& glyph, const Layer& layer) const {
    float em = std::max(glyph.size * pixelsPerUnit, SmallestEm);
    Vec2 offset = layer.offset * glyph.size;
    if (grid && em > SmallestEm && em <= LargestExactEm) {
      Vec2 pen = grid->ToPixels(glyph.origin + offset);
      Vec2 pixel(std::floor(ToSteps(pen.x)), std::round(pen.y));
      Add(glyph, layer, ToSteps(em), ToSteps(pen.x) - pixel.x,
          [&](Vec2 point) { return Vec3(grid->ToLocal(pixel + point), 0); });
      return;
    }

    em = NextSizeUp(em);
    Rect ink = glyph.shape.face->Ink(glyph.shape.index);
    Add(glyph, layer, em, 0, [&](Vec2 point) {
      Vec2 share = (point / em - ink.Min()) / ink.Size();
      const auto& [bottomLeft, topLeft, topRight, bottomRight] = glyph.corners;
      return Vec3(offset, 0) + LerpUnclamped(LerpUnclamped(bottomLeft, bottomRight, share.x),
                                             LerpUnclamped(topLeft, topRight, share.x), share.y);
    });
  }

  // `place` takes pixels from the pen to local units.
  void Add(const TextGlyph& glyph, const Layer& layer, float em, float shift, auto place) const {
    const auto& [face, index, thickened] = glyph.shape;
    const auto& [texture, area, uv] = GlyphAtlas::Find(
        *face, index, {em, shift, thickened ? em * Thickening : 0, em * layer.outline});
    if (!texture) return;
    Color32 color = layer.ColorFor(glyph.color);
    auto corner = [&](float x, float y) {
      return Vertex{place(area.Min() + area.Size() * Vec2(x, y)), uv.Min() + uv.Size() * Vec2(x, y),
                    color, glyph.uv2};
    };
    const Vertex quad[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    batcher.AddQuads({texture, material}, matrix, quad);
  }
};

}  // namespace

void TextLayout::Draw(Batcher& batcher, const Mat4& matrix, const TextLook& look,
                      const Material* material) const {
  Vec2 density = batcher.GetView().PixelsPerUnit(matrix);
  float scale = std::max(density.x, density.y);
  if (!(scale > 0) || !std::isfinite(scale * FittedSize()) || FittedSize() <= 0) return;
  float size = scale * FittedSize();
  bool isSteady = _drawnSize == 0 || std::abs(size - _drawnSize) < size * Tolerance;
  _drawnSize = size;

  GlyphPainter painter{batcher, matrix, material, scale};
  if (isSteady && !_isEdited) painter.grid = PixelGrid::Of(batcher.GetView(), matrix);
  auto paint = [&](const Layer& layer) {
    for (const TextGlyph& glyph : _glyphs) painter.Paint(glyph, layer);
  };
  auto faded = [&](Color color) { return Color32::From(color.WithAlpha(color.a * look.color.a)); };

  float outline = Clamp(look.outline, 0, WidestOutline);
  if (look.shadow != Vec2()) paint({faded(look.shadowColor), outline, look.shadow});
  if (outline > 0) paint({faded(look.outlineColor), outline});
  Layer letters{.color = Color32::From(look.color), .obeysTags = true};
  paint(letters);

  for (auto [area, character] : _underlines) {
    // A thinner one could fall between two rows of pixels.
    area.height = std::max(area.height, 1 / scale);
    batcher.AddQuad({nullptr, material}, matrix, area, {},
                    letters.ColorFor(_shaped.formats[character].color));
  }
}

}  // namespace engine
