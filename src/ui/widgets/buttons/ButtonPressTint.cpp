/*
 * Fades a group of images to one colour on press and back to another on release. Both go through
 * `TintTo`, which kills the tints still running before it starts new ones, so that two never pull
 * one image towards different colours.
 */
#include "engine/Engine.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/pointers/PointerEvent.h"

// Tints its images while a finger is down on it.
class ButtonPressTint : public Component, public PointerDownHandler, public PointerUpHandler {
  void OnPointerDown(PointerEvent&) override { TintTo(_toColor); }
  void OnPointerUp(PointerEvent&) override { TintTo(_defaultColor); }

  void OnDisable() override {
    // Goes before the colours are set, since a tint left running could overwrite them.
    StopTints();
    for (const Ref<UiImage>& image : _images) image->SetColor(_defaultColor);
  }

  void TintTo(Color color) {
    StopTints();
    for (const Ref<UiImage>& image : _images) {
      _doColor.push_back(Tweens::Tint(image, color, _duration));
    }
  }

  void StopTints() {
    for (const Tween& tint : _doColor) tint.Kill();
    _doColor.clear();
  }

  std::vector<Ref<UiImage>> _images;
  Color _defaultColor, _toColor;
  float _duration = 0.5f;
  std::vector<Tween> _doColor;

  ENGINE_COMPONENT(ButtonPressTint, Component,
                   Fields(_images, _defaultColor, _toColor, (_duration, AtLeast(0))));
};
