#include "engine/canvas/layout/Fitters.h"

namespace engine {

std::optional<float> FittedSize(const RectTransform& rect, int axis, FitMode mode) {
  if (mode == FitMode::Unconstrained) return std::nullopt;
  LayoutSizes sizes = Layout::SizesOf(rect, axis);
  return mode == FitMode::MinSize ? sizes.min : sizes.preferred;
}

void ContentSizeFitter::SetLayout(int axis) {
  if (auto size = FittedSize(GetRect(), axis, Fit(axis))) GetRect().SetSizeAlong(axis, *size);
}

// It acts along both axes each time, since either side may have just been set by a group.
void AspectRatioFitter::SetLayout(int) {
  RectTransform& rect = GetRect();
  if (!(_ratio > 0)) return;
  if (_mode == Mode::WidthControlsHeight) return rect.SetSizeAlong(1, rect.Width() / _ratio);
  if (_mode == Mode::HeightControlsWidth) return rect.SetSizeAlong(0, rect.Height() * _ratio);

  RectTransform* parent = rect.ParentRect();
  if (!parent) return;
  auto [inside, around] = std::minmax({parent->Height(), parent->Width() / _ratio});
  float height = _mode == Mode::FitInParent ? inside : around;
  // Stretched, it hears of every change of its parent's size.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetAnchoredPosition({});
  rect.SetSize({height * _ratio, height});
}

}  // namespace engine
