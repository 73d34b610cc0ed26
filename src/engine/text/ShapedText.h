#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/MarkedText.h"

namespace engine {

// One glyph of a face, at no particular size.
struct GlyphShape {
  const FontFace* face = nullptr;
  uint32_t index = 0;
  // Bold, in a face that is not.
  bool thickened = false;

  bool operator==(const GlyphShape&) const = default;
};

// A text turned into glyphs, but not yet broken into lines.
struct ShapedText : MarkedText {
  enum class Break { Never, Allowed, Forced };

  struct Letter {
    // The first character of a cluster has all of its advance and glyphs; the others have none.
    float advance = 0;
    int firstGlyph = 0, glyphCount = 0;
    int word = 0;
    Break after = Break::Never;
    bool isBlank = false, isRightToLeft = false, inRightToLeftParagraph = false;
  };
  struct Glyph {
    GlyphShape shape;
    int character = 0;
    float advance = 0;
    Vec2 offset;
  };

  ShapedText() = default;
  ShapedText(std::string_view text, const TextStyle& style);

  // Keeps the faces alive.
  std::shared_ptr<Font> font;
  // One for each character.
  std::vector<Letter> letters;
  // Paragraph by paragraph, from left to right.
  std::vector<Glyph> glyphs;

 private:
  void FindBreaks();
  void FindDirections(int start, int end);
  void Shape(int start, int end);
};

}  // namespace engine
