#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"

namespace engine {

// Shows a text among the sprites. Its font size and its box are in local units.
//
//   WorldText: {text: "7", fontSize: 1.5, bold: true, outline: 0.08, order: 10}
//   WorldText: {text: Once upon a time, font: Andika, size: [8, 3], alignment: TopLeft}
class WorldText : public Renderer, public TextBlock {
 public:
  WorldText() : TextBlock(1) {}

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  // Its box, centred on the object. Without a width it does not wrap, and is aligned to the object.
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { _size = size; }

  Bounds WorldBounds() const override;
  void Draw(Batcher& batcher) override;
  bool IsBlank() const override { return _text.empty() || _color.a <= 0; }

 private:
  Rect TextBox() const override { return Rect::FromCorners(-_size / 2.f, _size / 2.f); }

  Color _color;
  Vec2 _size;

  ENGINE_COMPONENT(WorldText, Renderer, Fields(ENGINE_TEXT_FIELDS, _color, _size),
                   Operations(SetText, SetFontSize, SetColor, SetAlpha));
};

}  // namespace engine
