/*
 * Passes one progress fraction, from 0 to 1, to each display that is assigned and skips the
 * others.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/text/TextBlock.h"

namespace Common::ContentPackDownload {

// Shows a download's progress in whichever of its four ways the scene has given it.
class ProgressVisualizer : public Component {
 public:
  void Show(float fraction) {
    // The cast drops the decimals, so 0.999 reads 99% and 100% appears only at a full 1.
    if (_text) _text->SetText(fmt::format("{}%", static_cast<int>(fraction * 100)));
    if (_slider) _slider->SetValue(fraction);
    if (_roundFillImage) _roundFillImage->SetFillAmount(fraction);
    // A fraction of 0.25 turns the edge to -90 degrees about z.
    if (_roundFillImageEdge) _roundFillImageEdge->SetLocalAngles({0, 0, -360 * fraction});
  }

 private:
  Ref<TextBlock> _text;
  Ref<Slider> _slider;
  Ref<UiImage> _roundFillImage;
  Ref<SceneObject> _roundFillImageEdge;

  ENGINE_COMPONENT(ProgressVisualizer, Component,
                   Fields(_text, _slider, _roundFillImage, _roundFillImageEdge));
};

}  // namespace Common::ContentPackDownload
