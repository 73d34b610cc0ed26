/*
 * Works out how many screen pixels make one canvas unit; each setter stores its value first and
 * then refits the canvas beside it, which may ask for that number again.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/canvas/Canvas.h"

namespace engine {

void CanvasScaler::SetMode(Mode mode) {
  _mode = mode;
  FitCanvas();
}

void CanvasScaler::SetReferenceResolution(Vec2 size) {
  _reference = size;
  FitCanvas();
}

void CanvasScaler::SetMatch(float match) {
  _match = Clamp01(match);
  FitCanvas();
}

float CanvasScaler::PixelsPerUnit(Vec2 screen) const {
  constexpr float SmallestFactor = 0.01f;
  // A 2048 by 1080 screen against 1024 by 720 gives (2, 1.5): Expand takes 1.5, Shrink takes 2,
  // and Match at 0.5 about 1.73.
  Vec2 ratio = screen / max(_reference, 1.f);
  switch (_mode) {
    case Mode::Expand:
      return std::min(ratio.x, ratio.y);
    case Mode::Shrink:
      return std::max(ratio.x, ratio.y);
    case Mode::Match:
      return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
    case Mode::Constant:
      break;
  }
  // Kept above zero, as Canvas::Fit divides by it.
  return std::max(_scaleFactor, SmallestFactor);
}

void CanvasScaler::FitCanvas() {
  if (auto canvas = GetComponent<Canvas>()) canvas->Fit();
}

}  // namespace engine
