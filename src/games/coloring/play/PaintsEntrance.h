// How a picture's paints come in: the buttons pop up group after group while the row closes up.
#pragma once

#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "kit/transform/Scaling.h"

namespace Coloring {

struct BounceScalerGroup {
  std::vector<Ref<kit::BounceScaler>> bounceScaler;

  ENGINE_RECORD(BounceScalerGroup, Fields(bounceScaler));
};

// Shrinks every button to nothing, then bounces group k up after (k + 1) times `duration`. What
// has not come up when it goes stays small.
class PaintButtonsShowVisualizations : public Component {
 public:
  void StartBounce();

 private:
  void OnDestroy() override;
  Task<> Show(CancellationToken token);

  std::vector<BounceScalerGroup> _bounceScalerGroups;
  float _duration = 0.2f;
  std::optional<CancellationSource> _cancellationTokenSource;

  ENGINE_COMPONENT(PaintButtonsShowVisualizations, Component,
                   Fields(_bounceScalerGroups, (_duration, AtLeast(0))), Operations(StartBounce));
};

class LayoutSpaceData : public ConfigAsset {
 public:
  float Scale() const { return _scale; }
  float Duration() const { return _duration; }
  Ease EaseType() const { return _easeType; }
  bool IsRelative() const { return _isRelative; }

 private:
  float _scale = 0, _duration = 0.5f;
  Ease _easeType = Ease::Linear;
  bool _isRelative = false;

  ENGINE_TYPE(LayoutSpaceData, ConfigAsset,
              Fields(_scale, (_duration, AtLeast(0)), _easeType, _isRelative));
};

// Tweens a row's spacing to the data's; a new change starts from where the last one got to.
class LayoutGroupSpaceChanger : public Component,
                                public kit::ISmoothScalingBehaviour,
                                public kit::IResettableBehaviour {
 public:
  void SetScale() override { ChangeLayoutSpace(_layoutSpaceData.get()); }
  void ChangeLayoutSpace(Ref<LayoutSpaceData> data);
  void EndScaling() override { _scaleSequence.Kill(); }
  // Back to the spacing that it found.
  void ResetToDefault() override;

 private:
  void OnCreate() override { _initSpacing = _layoutGroup->Spacing(); }

  Ref<LinearLayoutGroup> _layoutGroup;
  kit::Config<LayoutSpaceData> _layoutSpaceData;
  Event<> _onScaleComplete;
  Tween _scaleSequence;
  float _initSpacing = 0;

  ENGINE_COMPONENT(LayoutGroupSpaceChanger, Component,
                   Fields(_layoutGroup, _layoutSpaceData, _onScaleComplete),
                   Operations(SetScale, EndScaling, ResetToDefault));
};

}  // namespace Coloring
