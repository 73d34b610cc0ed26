#pragma once

#include <span>

#include "engine/base/Math.h"

namespace engine {

inline constexpr int MixRate = 48000;

// A two-pole stereo filter whose cutoff can move while it plays.
class LowPass {
 public:
  // From here up, the filter lets everything through.
  static constexpr float OpenHertz = 22000;

  void Apply(std::span<Vec2> frames, float cutoffHertz) {
    if (frames.empty()) return;
    if (cutoffHertz >= OpenHertz) {
      _band = {};
      _low = frames.back();
      return;
    }
    constexpr float Damping = 1.41421f, LowestHertz = 10;
    // Keeps the state, in silence, out of the slow range of denormal numbers.
    constexpr float Bias = 1e-18f;
    float g = std::tan(Pi * std::max(LowestHertz, cutoffHertz) / MixRate);
    for (Vec2& frame : frames) {
      Vec2 band = (_band + g * (frame + Bias - _low)) / (1 + g * (g + Damping));
      frame = _low + g * band;
      _band = 2.f * band - _band;
      _low = 2.f * frame - _low;
    }
  }

 private:
  Vec2 _band, _low;
};

}  // namespace engine
