/*
 * Fades both overlays of a tile together, passing over one that is not set.
 */
#include "shell/services/components/AdditiveUI.h"

void AdditiveUI::FadeTo(float alpha) {
  constexpr float FadeSeconds = 0.05f;
  for (const Ref<UiImage>& overlay : {downloadAdditive, lockAdditive}) {
    if (overlay) Tweens::Fade(overlay, alpha, FadeSeconds);
  }
}
