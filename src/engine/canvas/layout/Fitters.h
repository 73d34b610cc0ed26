// Components that size their own rectangle.
#pragma once

#include "engine/canvas/UiComponent.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// The size that a mode asks for along an axis; none when it is unconstrained.
std::optional<float> FittedSize(const RectTransform& rect, int axis, FitMode mode);

// Takes the size that the text, image or group beside it asks for. It grows around its pivot.
class ContentSizeFitter : public UiComponent, public ILayoutController {
 public:
  FitMode Fit(int axis) const { return axis == 0 ? _horizontal : _vertical; }
  void SetFit(int axis, FitMode mode) { SetLayoutField(axis == 0 ? _horizontal : _vertical, mode); }

  void SetLayout(int axis) override;

 private:
  FitMode _horizontal = FitMode::Unconstrained, _vertical = FitMode::Unconstrained;

  ENGINE_COMPONENT(ContentSizeFitter, UiComponent, Fields(_horizontal, _vertical));
};

// Keeps its width at `ratio` times its height.
class AspectRatioFitter : public UiComponent, public ILayoutController {
 public:
  enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

  void SetMode(Mode mode) { SetLayoutField(_mode, mode); }
  float Ratio() const { return _ratio; }
  void SetRatio(float ratio) { SetLayoutField(_ratio, ratio); }

  void SetLayout(int axis) override;
  void OnFieldsChanged() override { MarkLayoutDirty(); }

 private:
  Mode _mode = Mode::FitInParent;
  float _ratio = 1;

  ENGINE_COMPONENT(AspectRatioFitter, UiComponent, Fields(_mode, _ratio));
};

}  // namespace engine
