#pragma once

#include "engine/Engine.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/screens/ScreenConfiguration.h"
#include "ui/screens/ScreenSignals.h"

namespace VelmoCore::UI {

enum class ScreenShowType { Move, Scale };

// Base of every popup. It starts invisible, fades in and out as a whole while its content slides
// or grows, and deactivates its object once it has gone. Either move can turn the other around.
class BaseScreen : public Component {
 public:
  // For a screen that no controller manages; its object must be active.
  void Show();
  void Hide();
  // Raised by every `Show`, also of a screen that has not finished hiding.
  Event<> Showing;

  bool IsThroughParentGate() const { return _isThroughParentGate; }
  bool NeedConnectionCheckout() const { return _needConnectionCheckout; }

  // The controller calls these two. The first comes before `OnAwakened` in an inactive template.
  virtual void OnInstantiatedScreen() {}
  virtual void OnDestroyScreenByScreenController() {}

 protected:
  // Stands for `OnCreate`.
  virtual void OnAwakened() {}
  // When the animation has been started.
  virtual void OnShow() {}
  virtual void OnHide() {}
  // When a `Move` has ended at the origin.
  virtual void OnShowed() {}
  virtual void OnShowVisualization();
  virtual void OnHideVisualization();

  void OnCreate() override;

  ScreenShowType _showType = ScreenShowType::Move;
  Ref<CanvasGroup> _fadeScreen;
  Ref<RectTransform> _content;
  Vec3 _hidePosition{0, -2048, 0}, _showPosition;
  float _showDuration = 0.3f, _hideDuration = 0.3f;

 private:
  void Animate(bool shown, float seconds);

  bool _isThroughParentGate = false, _needConnectionCheckout = false;
  Vec3 _initialScale{1};
  Tween _contentTweener, _fadeTweener;

  ENGINE_COMPONENT(BaseScreen, Component,
                   Fields(_showType, _fadeScreen, _content, _hidePosition, _showPosition,
                          (_showDuration, AtLeast(0)), (_hideDuration, AtLeast(0)),
                          _isThroughParentGate, _needConnectionCheckout),
                   Operations(Show, Hide));
};

}  // namespace VelmoCore::UI

using VelmoCore::UI::BaseScreen;
