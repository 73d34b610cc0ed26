// Two overlays that the shelves' scenes show while something loads: `Loading`, a plain fade, and
// `LoadingScreen`, which counts nested shows and animates its dots.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/pointers/EventSystem.h"

namespace Vezododod::ZoltGame::Legacy {

class Loading : public Component {
 public:
  static constexpr float FadeSeconds = 0.2f;

  void Show(Callback<> onComplete = {});
  void Hide(Callback<> onComplete = {});
  void ShowOverlay() { Show(); }
  void HideOverlay() { Hide(); }

  Ref<CanvasGroup> canvasGroup;

 private:
  Tween _tween;

  ENGINE_COMPONENT(Loading, Component, Fields(canvasGroup), Operations(ShowOverlay, HideOverlay));
};

class LoadingScreen : public Component {
 public:
  enum class AnimationType { Scale, Rotate, Alpha };

  void Show(Callback<> onComplete = {});
  void Hide(float time = 0.5f, float delay = 0);
  void FadeCanvas(float targetOpacity, Callback<> onComplete, float time, float delay);
  void ShowScreen() { Show(); }
  void HideScreen() { Hide(); }
  int VisibleCount() const { return _visibleCounter; }
  // The opacity and size of dot `index` of `count` at phase `v` of the loop.
  static float DotAmount(int index, int count, float v);

  Ref<SceneObject> canvas;
  std::vector<Ref<UiImage>> dots;
  Ref<CanvasGroup> canvasGroup;
  AnimationType animationType = AnimationType::Scale;
  float animationTime = 1;

 private:
  void OnEnable() override;
  void OnDisable() override { _animationTween.Kill(); }
  void ShowDots(float v);
  // Gives the touches back to the scene, once it is hidden.
  void ReleaseTouches();

  int _visibleCounter = 0;
  Tween _animationTween, _fade;
  // Switched off while the screen is up; none when it was not this screen that did so.
  Ref<EventSystem> _eventSystem;

  ENGINE_COMPONENT(LoadingScreen, Component,
                   Fields(canvas, dots, canvasGroup, animationType, animationTime),
                   Operations(ShowScreen, HideScreen));
};

}  // namespace Vezododod::ZoltGame::Legacy
