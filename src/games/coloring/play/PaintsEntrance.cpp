/*
 * Runs the entrance of the paint buttons and the tween of the row's spacing; starting either one
 * again first stops its earlier run.
 */
#include "games/coloring/play/PaintsEntrance.h"

namespace Coloring {

void PaintButtonsShowVisualizations::StartBounce() {
  for (const BounceScalerGroup& group : _bounceScalerGroups) {
    for (const Ref<kit::BounceScaler>& scaler : group.bounceScaler) {
      scaler->Object().SetLocalScale(Vec3(0));
    }
  }
  // Cancelled before `emplace` replaces the source; otherwise the earlier run could still bounce
  // its remaining groups among the new one's.
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  StartRoutine(Show(_cancellationTokenSource.emplace().Token()));
}

Task<> PaintButtonsShowVisualizations::Show(CancellationToken token) {
  for (const BounceScalerGroup& group : _bounceScalerGroups) {
    co_await Seconds(_duration, token);
    for (const Ref<kit::BounceScaler>& scaler : group.bounceScaler) scaler->SetScale();
  }
}

void PaintButtonsShowVisualizations::OnDestroy() {
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  _cancellationTokenSource.reset();
  for (const BounceScalerGroup& group : _bounceScalerGroups) {
    for (const Ref<kit::BounceScaler>& scaler : group.bounceScaler) {
      if (scaler) scaler->EndScaling();
    }
  }
}

void LayoutGroupSpaceChanger::ChangeLayoutSpace(Ref<LayoutSpaceData> data) {
  _scaleSequence.Kill();
  Tween tween = Tweens::To(_layoutGroup, &LinearLayoutGroup::Spacing,
                           &LinearLayoutGroup::SetSpacing, data->Scale(), data->Duration())
                    .Ease(data->EaseType())
                    .OnComplete(this, [this] { _onScaleComplete(); });
  // With a scale of 5 on a spacing of 20, a relative tween ends at 25 and a plain one at 5.
  _scaleSequence = data->IsRelative() ? tween.Relative() : tween;
}

void LayoutGroupSpaceChanger::ResetToDefault() {
  // Killed first, or a running tween would write over the restored spacing.
  _scaleSequence.Kill();
  _layoutGroup->SetSpacing(_initSpacing);
}

}  // namespace Coloring
