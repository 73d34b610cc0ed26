/*
 * Gives text components their shown text and a layout that is brought up to date when it is asked
 * for.
 */
#include "engine/text/TextBlock.h"

#include "engine/base/Strings.h"

namespace engine {

std::string TextBlock::ShownText() const {
  return EncodeUtf8(MarkedText(_text, {.tags = _tags}).characters);
}

void TextBlock::SetOutline(float width, Color color) {
  _outline = width;
  _outlineColor = color;
}

void TextBlock::SetShadow(Vec2 offset, Color color) {
  _shadow = offset;
  _shadowColor = color;
}

TextLayout& TextBlock::Layout() const {
  TextStyle style{_font, _fontSize, _bold,        _alignment, _lineSpacing,
                  _wrap, _overflow, _minFontSize, _tags};
  Rect box = TextBox();
  // Listeners can edit the glyphs before the caller gets them; while nothing changes, the edits
  // stay.
  if (_layout.Set(_text, style, box)) LaidOut(_layout);
  return _layout;
}

}  // namespace engine
