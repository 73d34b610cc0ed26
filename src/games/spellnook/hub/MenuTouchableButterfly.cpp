/*
 * Flies a butterfly body along a randomly picked line, growing it from nothing as it sets off.
 * `InitObject` places the body and calls `StartAnimation`; a tap replaces that flight with a
 * straight dash, and `DisableObject` stops whichever is running after the base class's delay. Both
 * flights live in `_moveAnimationSequence`, so each is killed before the next begins.
 */
#include "games/spellnook/hub/MenuTouchableObject.h"

namespace Spellnook::Gameplay::Menu {

// Grows out of nothing at the start of one of its paths and flutters along it, facing the way it
// flies; tapped, it darts off to one side of its way.
class MenuTouchableButterfly
    : public ShownBy<MagicWandEnableButterfliesSignal, MenuTouchableObject> {
 public:
  void InitObject() override {
    MenuTouchableObject::InitObject();
    _pathPoints = PickPath(_pathLines);
    // `PickPath` gives nothing when there are no lines, and an empty list has no first point to
    // start from.
    if (_pathPoints.empty()) return;
    _butterflyBody->SetPosition(_pathPoints.front());
    _butterflyBody->SetLocalScale(Vec3(0));
    _butterflyBody->SetActive(true);
    StartAnimation();
  }

  void StartAnimation() override {
    _moveAnimationSequence.Kill();
    _moveAnimationSequence =
        Tweens::Sequence()
            .Append(Tweens::Scale(_butterflyBody, _initialScale, GrowSeconds).Ease(Ease::InOutSine))
            .Join(Tweens::Path(_butterflyBody, _pathPoints, _animationDuration,
                               Tweens::PathType::CatmullRom, LookAhead)
                      .Ease(Ease::Linear));
  }

  void OnTapAction() override {
    MenuTouchableObject::OnTapAction();
    // The path tween must end first, or it would go on writing the position that the dash moves.
    // The dash follows the body's own up at the moment of the tap; the default 50 units in 5 s
    // make 10 units a second.
    _moveAnimationSequence.Kill();
    Vec3 up = _butterflyBody->Rotation() * Vec3(0, 1, 0);
    _moveAnimationSequence =
        Tweens::Move(_butterflyBody, _butterflyBody->Position() + up * _onTapDistanceMultiplier,
                     _onTapMovementDuration)
            .Ease(Ease::Linear);
  }

  void DisableObject() override {
    MenuTouchableObject::DisableObject();
    // The clean-up waits as long as the hiding does, so the butterfly keeps flying until it
    // disappears.
    ScheduleCleanUp(_cleanUpTween, [this] { StopFlight(); });
  }

 private:
  static constexpr float GrowSeconds = 1, LookAhead = 0.01f;

  void OnFirstFrame() override {
    MenuTouchableObject::OnFirstFrame();
    if (_animator) _animator->SetEnabled(false);
    // Must be read before `InitObject` first sets the scale to zero, as growth aims for this
    // value.
    _initialScale = _butterflyBody->LocalScale();
    HideLines(_pathLines);
    Subscribe();
  }
  void OnDestroy() override {
    StopFlight();
    _cleanUpTween.Kill();
    MenuTouchableObject::OnDestroy();
  }
  void StopFlight() {
    Tweens::Kill(&Object());
    _moveAnimationSequence.Kill();
  }

  Ref<SceneObject> _butterflyBody;
  Vec3 _initialScale{1, 1, 1};
  float _animationDuration = 10, _onTapDistanceMultiplier = 50, _onTapMovementDuration = 5;
  std::vector<Ref<LineRenderer>> _pathLines;
  std::vector<Vec3> _pathPoints;
  Tween _moveAnimationSequence, _cleanUpTween;

  ENGINE_COMPONENT(MenuTouchableButterfly, MenuTouchableObject,
                   Fields(_butterflyBody, _animationDuration, _onTapDistanceMultiplier,
                          _onTapMovementDuration, _pathLines));
};

}  // namespace Spellnook::Gameplay::Menu
