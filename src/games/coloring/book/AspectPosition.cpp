/*
 * Sets anchored positions from the screen's shape: one component searches a table by resolution
 * type, the other compares the main camera's aspect with a limit once, on the first frame.
 */
#include "games/coloring/book/AspectPosition.h"

#include "analytics/AppTrackZolt.h"
#include "engine/render/view/Camera.h"
#include "games/coloring/book/Sounds.h"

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

// A 4:3 screen has aspect 1.333, under 1.34, so nothing moves; 16:9 at 1.78 goes on.
void SystemToolController::Apply(std::optional<float> aspect) {
  if (aspect && *aspect < NarrowAspect) return;
  auto place = [](Ref<RectTransform> button, Vec2 corner, Vec2 position) {
    if (!button) return;
    // Anchors and pivot share one corner, so the position is the gap between that corner of the
    // parent and the button's own.
    button->SetAnchors(corner, corner);
    button->SetPivot(corner);
    button->SetAnchoredPosition(position);
  };
  place(saveButton, {0, 1}, saveButtonPosition);
  place(cameraButton, {0, 0}, cameraButtonPosition);
}

void SystemToolController::TapSaveButton() {
  AppTrackZolt::Current().SendEventWithThreeParams("done");
  if (SoundController::instance && doneSound) SoundController::instance->PlaySound(doneSound, 1);
  if (!saveButton) return;
  Ref<SceneObject> tick = saveButton->Object();
  // A second tap may land mid-hop, and a punch springs back to the pose it started from.
  Tweens::Kill(tick);
  tick->SetLocalScale({1, 1, 1});
  tick->SetLocalAngles({0, 0, 0});
  Tweens::PunchScale(tick, {0.3f, 0.3f, 0}, HopSeconds, 6, 0.5f);
  Tweens::PunchRotation(tick, {0, 0, 14}, HopSeconds, 6, 0.5f);
}

}  // namespace ColoringBook
