#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Sizes the screen or camera canvas beside it so that a design made for one resolution serves
// every screen. Without it a canvas unit is a pixel.
class CanvasScaler : public Component {
 public:
  enum class Mode {
    Expand,    // the canvas is never smaller than the reference: all of the design shows
    Shrink,    // it is never larger
    Match,     // it has the reference's width (`match` 0), its height (1), or something between
    Constant,  // a unit is `scaleFactor` pixels
  };

  Mode GetMode() const { return _mode; }
  void SetMode(Mode mode);
  Vec2 ReferenceResolution() const { return _reference; }
  void SetReferenceResolution(Vec2 size);
  float Match() const { return _match; }
  void SetMatch(float match);

  float PixelsPerUnit(Vec2 screen) const;

 private:
  void FitCanvas();

  Mode _mode = Mode::Expand;
  Vec2 _reference{1024, 720};
  float _match = 1;
  float _scaleFactor = 1;

  ENGINE_COMPONENT(CanvasScaler, Component, Fields(_mode, _reference, _match, _scaleFactor));
};

}  // namespace engine
