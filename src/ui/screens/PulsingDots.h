// The dots of a busy overlay: each grows and brightens and back, for ever, a third of a second
// after the one before it.
#pragma once

#include <span>
#include <vector>

#include "engine/Engine.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/tween/Tweens.h"

namespace VelmoCore::UI {

struct DotsPulse {
  Color downScaleColor{1, 1, 1, 0.3f};
  Vec3 targetScale{1.3f, 1.3f, 1}, initialScale{0.4f, 0.4f, 1};
  float upScaleColorAlpha = 0.7f;
  // Of half a pulse.
  float duration = 0.5f;
};

// Starts the dots from small and faint; the tweens are the caller's to kill.
inline std::vector<Tween> PulseDots(std::span<const Ref<UiImage>> dots, const DotsPulse& pulse) {
  static constexpr float SecondsBetweenDots = 1 / 3.f;
  std::vector<Tween> tweens;
  float delay = 0;
  auto loop = [&](const Tween& tween) {
    tweens.push_back(
        tween.Delay(delay).Loops(Forever, LoopType::BackAndForth).Ease(Ease::InOutSine));
  };
  for (const Ref<UiImage>& dot : dots) {
    if (!dot) continue;
    dot->Object().SetLocalScale(pulse.initialScale);
    dot->SetColor(pulse.downScaleColor);
    loop(Tweens::Scale(dot->Object(), pulse.targetScale, pulse.duration));
    loop(Tweens::Fade(dot, pulse.upScaleColorAlpha, pulse.duration));
    delay += SecondsBetweenDots;
  }
  return tweens;
}

}  // namespace VelmoCore::UI
