#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/text/TextBlock.h"

namespace engine {

// Shows a text in its rectangle. `TextBlock` has its fields and methods.
//
//   Text: {text: Settings, fontSize: 40, bold: true, color: $ink, alignment: Left}
class Text : public Graphic, public TextBlock, public ILayoutElement {
 public:
  // On one line, and wrapped at its rectangle's width.
  float PreferredWidth() const { return Layout().PreferredWidth(); }
  float PreferredHeight() const { return Layout().PreferredHeight(GetRect().Width()); }

  // The id of the link tag at a point of the screen.
  std::optional<std::string> LinkAt(Vec2 screen) const;

  Rect Area() const override { return Layout().InkArea(Look(GetColor())); }
  void Draw(Batcher& batcher, Color color) override;
  LayoutSizes Sizes(int axis) const override;
  void OnFieldsChanged() override { MarkLayoutDirty(); }

 protected:
  void OnTextChanged() override { MarkLayoutDirty(); }

 private:
  Rect TextBox() const override { return GetRect().LocalRect(); }

  ENGINE_COMPONENT(Text, Graphic, Fields(ENGINE_TEXT_FIELDS), Operations(SetText, SetFontSize));
};

}  // namespace engine
