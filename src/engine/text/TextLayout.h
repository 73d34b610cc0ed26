#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextStyle.h"

namespace engine {

// One visible glyph. Blanks have none.
struct TextGlyph {
  // Around its ink: bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> corners;
  // From a colour tag; it takes the place of the text's colour.
  std::optional<Color32> color;
  // Its first character, its line, and its word among those that blanks part.
  int character = 0, line = 0, word = 0;
  // Where the pen stood on the baseline.
  Vec2 origin;
  // For custom shaders; (word, 0) unless changed.
  Vec2 uv2;

  GlyphShape shape;
  float size = 0;
};

struct TextLine {
  // Its characters, with the blanks and the line break that end it.
  int start = 0, end = 0;
  float baseline = 0;
  // Without those blanks.
  Rect area;
};

// Places a text in a box, and draws it. Only drawing needs a graphics device.
//
//   layout.Set("Hello, <b>world</b>", style, box);  // Costs nothing when nothing has changed.
//   layout.Draw(batcher, matrix, look);
//
// Places are in the units of the box, with y up. Characters are counted in code points of the text
// without its tags.
class TextLayout {
 public:
  // Returns whether it had to be laid out anew.
  bool Set(std::string_view text, const TextStyle& style, const Rect& box);

  const std::u32string& Characters() const { return _shaped.characters; }
  // Line by line, from left to right.
  std::span<const TextGlyph> Glyphs() const { return _glyphs; }
  // To move corners and change colours. The changes last until it is laid out anew.
  std::span<TextGlyph> EditGlyphs();
  // At least one, once it has been set.
  std::span<const TextLine> Lines() const { return _lines; }
  // Around all lines.
  Rect Area() const { return _area; }
  // Around all that is drawn.
  Rect InkArea(const TextLook& look = {}) const;
  // The style's size, or less if it had to shrink.
  float FittedSize() const { return _style.size * _shrink; }

  // What a box needs to hold it at the style's size: without wrapping, and wrapped at a width.
  float PreferredWidth() const { return _preferredWidth; }
  float PreferredHeight(float width) const;

  // The ids of the link tags, in order.
  std::span<const std::string> Links() const { return _shaped.links; }
  // An index into `Links`, or -1.
  int LinkAt(Vec2 point) const;

  // The upright line, of no width, before a character; the count of characters means the end.
  Rect Caret(int character) const;
  // The character whose caret is nearest.
  int CaretAt(Vec2 point) const;

  // Glyphs are rendered for the size that they have on the target. `matrix` leads to the world.
  void Draw(Batcher& batcher, const Mat4& matrix, const TextLook& look,
            const Material* material = nullptr) const;

 private:
  // Where a character lies on its line.
  struct Cell {
    float left = 0, right = 0;
  };
  // A line before it is placed. Its ink ends at `inkEnd`; lengths are without shrinking.
  struct Row {
    int start = 0, inkEnd = 0, end = 0;
    float width = 0, size = 0;
    bool splitsWord = false, hasEllipsis = false;
  };

  std::vector<Row> Wrap(float width) const;
  float HeightOf(std::span<const Row> rows) const;
  bool Fits(float shrink) const;
  float FindShrink() const;
  void CutOverflow(std::vector<Row>& rows) const;
  void Place(std::span<const Row> rows);
  void PlaceLine(const Row& row, const TextLine& line);
  void AddGlyph(GlyphShape shape, int character, Vec2 origin, float size);
  void Underscore(int character, float baseline, float size);
  Rect MeasureInk() const;
  float CaretX(const TextLine& line, int character) const;

  std::string _text;
  TextStyle _style;
  Rect _box;

  ShapedText _shaped;
  float _preferredWidth = 0, _shrink = 1;
  std::vector<TextGlyph> _glyphs;
  std::vector<TextLine> _lines;
  std::vector<Cell> _cells;
  // The stroke under one character.
  struct Underline {
    Rect area;
    int character;
  };
  std::vector<Underline> _underlines;
  Rect _area, _ink;
  bool _isEdited = false;
  // Pixels to an em when it was last drawn.
  mutable float _drawnSize = 0;
};

}  // namespace engine
