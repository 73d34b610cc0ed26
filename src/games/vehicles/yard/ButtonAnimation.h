// A button that breathes: it grows by `delta` and back, over and over, until told to stop.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"

namespace Vehicles {

class ButtonAnimation : public Component {
 public:
  static constexpr float HalfPulseSeconds = 0.7f;
  static constexpr float StopSeconds = 0.3f;

  void ScaleAnimation();
  // Back to its own size in 0.3 s, and no more pulsing.
  void StopAnimation();

  float delta = 100;
  Ref<RectTransform> button;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { _pulse.Kill(); }
  void TakeSizes();

  Vec2 _defaultState, _scaledState;
  bool _sized = false;
  Tween _pulse;

  ENGINE_COMPONENT(ButtonAnimation, Component, Fields(delta, button),
                   Operations(ScaleAnimation, StopAnimation));
};

}  // namespace Vehicles
