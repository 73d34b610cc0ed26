// A frog that hops back and forth along one of its paths on the floor, nearer (larger, in front)
// the lower it is. Its animation calls `StartAnimation` for each hop; tapped, it leaps away
// (`JumpOnTap`) and its animation then stops itself (`DisableAnimator`).
#pragma once

#include "engine/curves/Curve.h"
#include "games/spellnook/hub/MenuTouchableObject.h"

namespace Spellnook::Gameplay::Menu {

class MenuTouchableFrog : public ShownBy<MagicWandEnableFrogsSignal, MenuTouchableObject> {
 public:
  void InitObject() override;
  void DisableObject() override;
  // One hop, to the next point; at either end of the path it hops in place once and turns back.
  void StartAnimation() override;
  void OnTapAction() override;

  // Scale and draw order by the body's height on the floor.
  void UpdateFrog();
  void SaveMinMaxGroundPositions(Bounds groundBounds);
  void JumpOnTap();
  void DisableAnimator();

 private:
  void OnFirstFrame() override;
  void OnFrame() override {
    if (_canUpdate) UpdateFrog();
  }
  void OnDestroy() override;
  float Jump(float t) const {
    return _jumpAnimationCurve.keys.empty() ? t : _jumpAnimationCurve.Evaluate(t);
  }

  static constexpr float GrowSeconds = 1, HopSeconds = 1, EscapeSeconds = 2;

  Ref<SceneObject> _frog;
  // At the floor's far (top) edge and at its near (bottom) edge.
  Vec2 _minMaxSortingOrder{50, 100}, _minMaxScale{1, 1.5f};
  float _onJumpScaleMultiplier = 1.5f;
  float _tapPositionY = 0;
  Curve _jumpAnimationCurve;
  std::vector<Ref<LineRenderer>> _pathLines;
  Vec2 _minMaxGroundPositionY{};
  Vec3 _initialScale{1, 1, 1};
  Tween _jumpAnimationSequence, _scaleSequence, _cleanUpTween;
  std::vector<Vec3> _pathPoints;
  int _currentPointIndex = 0, _pathDirectionMultiplier = 1;
  bool _canUpdate = false;

  ENGINE_COMPONENT(MenuTouchableFrog, MenuTouchableObject,
                   Fields(_frog, _minMaxSortingOrder, _minMaxScale, _onJumpScaleMultiplier,
                          _tapPositionY, _jumpAnimationCurve, _pathLines),
                   Operations(JumpOnTap, DisableAnimator));
};

}  // namespace Spellnook::Gameplay::Menu
