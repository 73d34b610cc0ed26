/*
 * Opens a font from bytes in memory, and measures and renders its glyphs with FreeType. Both load
 * a glyph in the font's own units: `MetricsOf` turns these into ems and caches them, while
 * `Render` scales, thickens and shifts the outline before it makes a bitmap. A face has a single
 * glyph slot that the next load overwrites, so calls on one face must not overlap.
 */
#include "engine/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/base/Errors.h"

namespace engine {
namespace {

// FreeType's fixed-point numbers.
constexpr float Subpixels = 64, MatrixOne = 65536;

// The glyph atlas keys its entries by this number and may keep them after a face is gone, so
// numbers are not reused.
int lastId = 0;

// Each face holds a share, so the library closes only after the last face, in whatever order
// statics are destroyed.
std::shared_ptr<FT_LibraryRec_> SharedLibrary() {
  static const auto shared = [] {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType could not be started");
    return std::shared_ptr<FT_LibraryRec_>(library, FT_Done_FreeType);
  }();
  return shared;
}

// FreeType replaces a glyph through its address, which `unique_ptr` does not give out.
struct OwnedGlyph {
  ~OwnedGlyph() { FT_Done_Glyph(handle); }
  FT_Glyph handle = nullptr;
};

// Replaces the glyph with its outer border, which is filled when rendered and so covers the ink
// too. If no stroker can be made, the glyph stays as it was.
void Widen(OwnedGlyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(glyph.handle->library, &stroker)) return;
  FT_Stroker_Set(stroker, RoundToInt(pixels * Subpixels), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph.handle, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

}  // namespace

FontFace::FontFace(Bytes file) : _id(++lastId), _file(std::move(file)), _library(SharedLibrary()) {
  FT_Face face = nullptr;
  // FreeType returns zero for success. It reads from `_file` without copying, so those bytes must
  // stay in place as long as the face.
  if (!FT_New_Memory_Face(_library.get(), _file.data(), _file.size(), 0, &face)) {
    _face.reset(face, FT_Done_Face);
  }
  if (!_face || !FT_IS_SCALABLE(face) || !FT_IS_SFNT(face) ||
      FT_Set_Char_Size(face, ShaperEm, ShaperEm, 0, 0)) {
    throw DecodeError("This is not a TrueType or OpenType font");
  }
}

bool FontFace::IsBold() const { return _face->style_flags & FT_STYLE_FLAG_BOLD; }

uint32_t FontFace::GlyphFor(char32_t character) const {
  return FT_Get_Char_Index(Handle(), character);
}

const FontFace::Metrics& FontFace::MetricsOf(uint32_t glyph) const {
  auto [entry, isNew] = _metrics.try_emplace(glyph);
  // A glyph that cannot be loaded keeps zero measures, and is not tried again.
  if (isNew && !FT_Load_Glyph(Handle(), glyph, FT_LOAD_NO_SCALE)) {
    const FT_Glyph_Metrics& units = _face->glyph->metrics;
    float em = _face->units_per_EM;
    // The bottom edge is the top less the height: 700 - 900 units at 1000 per em puts it at -0.2,
    // below the baseline.
    entry->second = {{units.horiBearingX / em, (units.horiBearingY - units.height) / em,
                      units.width / em, units.height / em},
                     units.horiAdvance / em};
  }
  return entry->second;
}

GlyphCoverage FontFace::Render(uint32_t index, const GlyphRendering& how, int longestSide) const {
  if (FT_Load_Glyph(Handle(), index, FT_LOAD_NO_SCALE)) return {};
  FT_Outline& outline = _face->glyph->outline;
  // A 16.16 factor from font units to 1/64 pixels. An em of 32 pixels at 2048 units gives 65536,
  // which is 1: 2048 units become 2048/64 = 32 pixels.
  FT_Fixed scale = std::lround(how.em * Subpixels * MatrixOne / _face->units_per_EM);
  FT_Matrix matrix{scale, 0, 0, scale};
  FT_Outline_Transform(&outline, &matrix);
  // Emboldening grows up and to the right only.
  FT_Pos thickening = RoundToInt(how.thickening * Subpixels);
  // For half a pixel, `thickening` is 32: the outline grows by 64 and moves back by 32, which
  // leaves 32 on each side.
  if (thickening > 0) FT_Outline_Embolden(&outline, 2 * thickening);
  FT_Outline_Translate(&outline, RoundToInt(how.shift * Subpixels) - thickening, -thickening);

  OwnedGlyph glyph;
  if (FT_Get_Glyph(_face->glyph, &glyph.handle)) return {};
  if (how.outline > 0) Widen(glyph, how.outline);
  FT_BBox box;
  FT_Glyph_Get_CBox(glyph.handle, FT_GLYPH_BBOX_PIXELS, &box);
  // Measured before the bitmap is made, so that an oversized glyph costs no memory for its pixels.
  if (std::max(box.xMax - box.xMin, box.yMax - box.yMin) > longestSide ||
      FT_Glyph_To_Bitmap(&glyph.handle, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
    return {};
  }

  const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph.handle);
  Vec2Int size(rendered.bitmap.width, rendered.bitmap.rows);
  // A space, for one, has no ink.
  if (size.x == 0 || size.y == 0) return {};
  // `top` counts up from the baseline to the first row, so 10 with 14 rows puts the corner at -4.
  GlyphCoverage coverage{{rendered.left, rendered.top - size.y}, size, Bytes(size.x * size.y)};
  for (int y = 0; y < size.y; ++y) {
    // Copied row by row, because `pitch` can be more than the width.
    std::copy_n(rendered.bitmap.buffer + y * rendered.bitmap.pitch, size.x,
                &coverage.alphas[y * size.x]);
  }
  return coverage;
}

}  // namespace engine
