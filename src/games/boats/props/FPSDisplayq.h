// The frame rate in the screen's top left corner: the frame time, smoothed, and frames a second.
#pragma once

#include "engine/Engine.h"
#include "engine/text/TextOverlay.h"

namespace Boats {

class FPSDisplayq : public TextOverlay {
 public:
  // Each new frame weighs a tenth.
  static constexpr float NewFrameShare = 0.1f;

  float SmoothedFrameSeconds() const { return _frameSeconds; }

 private:
  void OnFrame() override;
  void OnOverlay() override;

  float _frameSeconds = 0;

  ENGINE_COMPONENT(FPSDisplayq, TextOverlay);
};

}  // namespace Boats
