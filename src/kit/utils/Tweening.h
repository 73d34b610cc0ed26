#pragma once

#include "kit/Kit.h"

namespace VezodOdod::CoreFramework::inline UtilsModule {

class DurationData : public ConfigAsset {
 public:
  float Duration() const { return _duration; }

 private:
  float _duration = 0;

  ENGINE_TYPE(DurationData, ConfigAsset, Fields((_duration, AtLeast(0))));
};

// The one tween that a component has running. The next one kills it, without its completion.
class TweenSlot {
 public:
  void Start(Tween next) { std::exchange(_tween, std::move(next)).Kill(); }
  void Kill() { _tween.Kill(); }

 private:
  Tween _tween;
};

}  // namespace VezodOdod::CoreFramework::inline UtilsModule
