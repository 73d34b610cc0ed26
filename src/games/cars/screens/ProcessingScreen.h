// A busy overlay: pulsing dots over the scene, which take no touch through while it shows. It
// fades in and out when it has a canvas group, and shows and goes at once when it has none; shown
// twice, it is hidden by one `Hide`.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/canvas/graphics/Image.h"

namespace engine {
class CanvasGroup;
class EventSystem;
}  // namespace engine

namespace Cars {

class ProcessingScreen : public Component {
 public:
  static constexpr float ShowSeconds = 0.25f;

  // `onComplete` runs once it shows: at once when it is shown already.
  void ShowThen(Callback<> onComplete);
  void Show() { ShowThen({}); }
  void Hide(float time);
  void FadeCanvas(float targetOpacity, Callback<> onComplete, float time);

  bool IsCountedVisible() const { return _visibleCounter > 0; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _fadeTween.Kill(); }
  // Gone from the screen: touches reach the scene again.
  void Hidden();

  std::vector<Ref<engine::UiImage>> dots;
  Ref<engine::CanvasGroup> canvasGroup;
  Event<> onShow, onHide;

  std::vector<Tween> _dotsPulses;
  Tween _fadeTween;
  Ref<engine::EventSystem> _eventSystem;
  Color _downScaleColor{1, 1, 1, 0.3f};
  Vec3 _targetScale{1.3f, 1.3f, 1}, _initialScale{0.4f, 0.4f, 0.4f};
  float _upScaleColor = 0.7f, _duration = 0.5f;
  int _visibleCounter = 0;

  ENGINE_COMPONENT(ProcessingScreen, Component, Fields(dots, canvasGroup, onShow, onHide),
                   Operations(Show, Hide));
};

}  // namespace Cars
