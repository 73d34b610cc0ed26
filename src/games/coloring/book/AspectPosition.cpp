#include "games/coloring/book/AspectPosition.h"

#include "analytics/AppTrackZolt.h"
#include "engine/render/view/Camera.h"

namespace ColoringBook {

void AspectDependentRectTransformPosition::Apply(ScreenResolutionType type) {
  if (!_targetRectTransform) return;
  for (const AspectRatioVector& entry : _ratioSizes) {
    if (entry.ResolutionType() != type) continue;
    _targetRectTransform->SetAnchoredPosition(entry.Value());
    return;
  }
}

void SystemToolController::OnFirstFrame() {
  Ref<Camera> camera = Camera::Main();
  Apply(camera ? std::optional(camera->Aspect()) : std::nullopt);
}

void SystemToolController::Apply(std::optional<float> aspect) {
  if (aspect && *aspect < NarrowAspect) return;
  auto place = [](Ref<RectTransform> button, Vec2 corner, Vec2 position) {
    if (!button) return;
    button->SetAnchors(corner, corner);
    button->SetPivot(corner);
    button->SetAnchoredPosition(position);
  };
  place(saveButton, {0, 1}, saveButtonPosition);
  place(cameraButton, {0, 0}, cameraButtonPosition);
}

void SystemToolController::TapSaveButton() {
  AppTrackZolt::Current().SendEventWithThreeParams("done");
}

}  // namespace ColoringBook
