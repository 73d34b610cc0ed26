#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/text/ITextSource.h"
#include "engine/text/TextLayout.h"

namespace engine {

// The fields and methods that text components share. A component derives from this too, says where
// its box is, and describes itself with `Fields(ENGINE_TEXT_FIELDS, ...)`. Colour is its own.
class TextBlock : public ITextSource {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text) override { Change(_text, std::move(text)); }
  std::string ShownText() const override;

  // `TextStyle` tells what these mean.
  const std::shared_ptr<Font>& GetFont() const { return _font; }
  void SetFont(std::shared_ptr<Font> font) { Change(_font, std::move(font)); }
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { Change(_fontSize, size); }
  void SetMinFontSize(float size) { Change(_minFontSize, size); }
  float LineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing) { Change(_lineSpacing, spacing); }
  TextAlignment Alignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { Change(_alignment, alignment); }
  void SetBold(bool bold) { Change(_bold, bold); }
  void SetWrap(bool wrap) { Change(_wrap, wrap); }
  void SetOverflow(TextOverflow overflow) { Change(_overflow, overflow); }
  void SetTags(bool tags) { Change(_tags, tags); }
  // In ems.
  void SetOutline(float width, Color color);
  void SetShadow(Vec2 offset, Color color);

  // Up to date with the fields and the box; in the object's local units.
  TextLayout& Layout() const;
  // Raised whenever it has been laid out anew: the place to edit glyphs for good.
  Event<TextLayout&> LaidOut;

 protected:
  explicit TextBlock(float fontSize = TextStyle().size) : _fontSize(fontSize) {}

  virtual Rect TextBox() const = 0;
  // A setter has changed something that the preferred size may depend on.
  virtual void OnTextChanged() {}

  TextLook Look(Color color) const {
    return {color, _outline, _shadow, _outlineColor, _shadowColor};
  }

  std::string _text;
  std::shared_ptr<Font> _font;
  float _fontSize, _minFontSize = 0, _lineSpacing = 1;
  TextAlignment _alignment = TextAlignment::Center;
  TextOverflow _overflow = TextOverflow::Show;
  bool _bold = false, _wrap = true, _tags = true;
  float _outline = 0;
  Vec2 _shadow;
  Color _outlineColor = TextLook().outlineColor, _shadowColor = TextLook().shadowColor;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    OnTextChanged();
  }

  mutable TextLayout _layout;
};

#define ENGINE_TEXT_FIELDS                                                                         \
  _text, _font, _fontSize, _minFontSize, _lineSpacing, _alignment, _overflow, _bold, _wrap, _tags, \
      _outline, _shadow, _outlineColor, _shadowColor

}  // namespace engine
