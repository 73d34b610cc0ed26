#pragma once

#include "engine/Engine.h"

namespace Common::CustomTween::TweenExtension {

// `callback` replaces any earlier one for the completion. Every tween ends by itself when it
// completes, so nothing is left to kill.
template <std::derived_from<Tween> T>
T OnCompleteWithAutoKill(T tween, Callback<> callback = {}) {
  tween.OnComplete(std::move(callback));
  return tween;
}

}  // namespace Common::CustomTween::TweenExtension
