#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/text/Font.h"

namespace engine {

// Where a text sits in its box, and how its lines are aligned.
enum class TextAlignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};

// What becomes of lines that the box has no room for. The first line always stays.
enum class TextOverflow { Show, Truncate, Ellipsis };

// All that decides where glyphs go. Sizes are the height of an em, in the units of the box.
struct TextStyle {
  // Null for the default font.
  std::shared_ptr<Font> font;
  float size = 32;
  bool bold = false;
  TextAlignment alignment = TextAlignment::Center;
  float lineSpacing = 1;
  // A box without width never wraps.
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Show;
  // When above zero, the text shrinks from `size` down to this until it fits its box.
  float minSize = 0;
  // Whether <b>, <color=#rrggbb>, <size=40>, <size=150%>, <u>, <link=id> and <br> are obeyed.
  bool tags = true;

  bool operator==(const TextStyle&) const = default;
};

// All that can change without laying out again.
struct TextLook {
  // A colour tag replaces all of it but its alpha, which also fades outline and shadow.
  Color color;
  // Both are in ems, so that they follow the text's size; zero for none.
  float outline = 0;
  Vec2 shadow;
  Color outlineColor = Color::Black;
  Color shadowColor = Color::Black.WithAlpha(0.35f);
};

}  // namespace engine
