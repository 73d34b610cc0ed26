#include "games/coloring/book/AspectPosition.h"

namespace ColoringBook {

void AspectDependentRectTransformPosition::Apply(ScreenResolutionType type) {
  if (!_targetRectTransform) return;
  for (const AspectRatioVector& entry : _ratioSizes) {
    if (entry.ResolutionType() != type) continue;
    _targetRectTransform->SetAnchoredPosition(entry.Value());
    return;
  }
}

}  // namespace ColoringBook
