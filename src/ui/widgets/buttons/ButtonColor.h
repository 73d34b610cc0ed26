#pragma once

#include "engine/Engine.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/graphics/Text.h"

// One part of a button that changes colour while the button is held: any of a picture, a raw
// picture and a text, each left alone when not set.
struct ColoredItem {
  void SetColor(Color color) const;

  Ref<UiImage> image;
  Ref<RawImage> rawImage;
  Ref<Text> text;
  Color normalColor = Color::FromBytes(255, 255, 255);
  Color pressedColor = Color::FromBytes(150, 150, 150);

  ENGINE_RECORD(ColoredItem, Fields(image, rawImage, text, normalColor, pressedColor));
};

// Darkens the parts of a button at once while it is pressed. The scene wires the button's press
// to `HighLightColor` and its release to `RestoreColor`.
//
//   - ButtonColor: {coloredItems: [{image: Picture}, {text: Label}]}
//   - EventTrigger: {Down: [call: ButtonColor.HighLightColor],
//                    Up: [call: ButtonColor.RestoreColor]}
class ButtonColor : public Component {
 public:
  void HighLightColor();
  void RestoreColor();

  std::vector<ColoredItem> coloredItems;

  ENGINE_COMPONENT(ButtonColor, Component, Fields(coloredItems),
                   Operations(HighLightColor, RestoreColor));
};
