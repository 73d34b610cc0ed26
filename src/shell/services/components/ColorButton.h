/*
 * Recolours a whole header in one call, from lists of images and texts in which each entry carries
 * its own pair of colours.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"

namespace Common::UI {

struct ColorableImageObject {
  Ref<UiImage> image;
  Color imageActiveColor, imageDeActiveColor;

  ENGINE_RECORD(ColorableImageObject, Fields(image, imageActiveColor, imageDeActiveColor));
};

struct ColorableTextObject {
  Ref<Text> text;
  Color textActiveColor, textDeActiveColor;

  ENGINE_RECORD(ColorableTextObject, Fields(text, textActiveColor, textDeActiveColor));
};

// Colours a tab's header as chosen or not.
class ColorButton : public Component {
 public:
  void SetState(bool value) {
    // The names bind by the order in which the record declares its fields, so the active colour
    // must stay ahead of the inactive one. Both have the same type, and swapping them would still
    // compile but invert the button.
    for (const auto& [image, on, off] : _images) image->SetColor(value ? on : off);
    for (const auto& [text, on, off] : _texts) text->SetColor(value ? on : off);
  }
  void ActivateButton() { SetState(true); }
  void DeactivateButton() { SetState(false); }

 private:
  std::vector<ColorableImageObject> _images;
  std::vector<ColorableTextObject> _texts;

  ENGINE_COMPONENT(ColorButton, Component, Fields(_images, _texts),
                   Operations(SetState, ActivateButton, DeactivateButton));
};

}  // namespace Common::UI
