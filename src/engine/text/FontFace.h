#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/base/Math.h"
#include "engine/base/data/Bytes.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// How one glyph is to be rendered. Lengths are pixels.
struct GlyphRendering {
  float em = 0;
  // To the right, by less than a pixel.
  float shift = 0;
  // Both widen the ink on every side: the first keeps corners, the second rounds them.
  float thickening = 0, outline = 0;
};

// How much of each pixel a glyph covers, in rows from the top.
struct GlyphCoverage {
  // From the pen to the bottom left corner.
  Vec2Int corner, size;
  Bytes alphas;
};

// One font file. Its measures are unhinted, so that a text wraps alike at every size of window.
class FontFace {
 public:
  // What the shaper's lengths are for one em.
  static constexpr int ShaperEm = 2048 * 64;

  // Throws `DecodeError`.
  explicit FontFace(Bytes file);

  // Never used for another face.
  int Id() const { return _id; }
  FT_FaceRec_* Handle() const { return _face.get(); }
  bool IsBold() const;

  // Zero when it has none.
  uint32_t GlyphFor(char32_t character) const;
  // These two are in ems.
  float Advance(uint32_t glyph) const { return MetricsOf(glyph).advance; }
  Rect Ink(uint32_t glyph) const { return MetricsOf(glyph).ink; }

  // Empty for a glyph that is damaged, or larger than `longestSide`.
  GlyphCoverage Render(uint32_t glyph, const GlyphRendering& how, int longestSide) const;

 private:
  struct Metrics {
    Rect ink;
    float advance = 0;
  };
  const Metrics& MetricsOf(uint32_t glyph) const;

  int _id;
  Bytes _file;
  std::shared_ptr<FT_LibraryRec_> _library;
  std::shared_ptr<FT_FaceRec_> _face;
  mutable std::unordered_map<uint32_t, Metrics> _metrics;
};

}  // namespace engine
