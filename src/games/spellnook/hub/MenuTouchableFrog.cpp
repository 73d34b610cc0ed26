/*
 * Moves a frog point by point along a picked line and sizes and orders it by its height on the
 * ground. `InitObject` puts it at the start and grows it, after which `OnFrame` keeps its depth up
 * to date through `UpdateFrog`. `_canUpdate` keeps that from fighting the tweens that set the
 * scale themselves. Hops and the leap after a tap share `_jumpAnimationSequence`.
 */
#include "games/spellnook/hub/MenuTouchableFrog.h"

#include "games/spellnook/hub/Ground.h"

namespace Spellnook::Gameplay::Menu {
namespace {

const AnimationName Tap = "Tap";

}  // namespace

void MenuTouchableFrog::OnFirstFrame() {
  MenuTouchableObject::OnFirstFrame();
  if (Ground::Instance && Ground::Instance->Collider())
    SaveMinMaxGroundPositions(Ground::Instance->Collider()->WorldBounds());
  // Needs the ground heights saved just above, and sets the scale that is then stored as
  // `_initialScale`.
  UpdateFrog();
  if (_animator) {
    _animator->SetKeepsStateWhenInactive(true);
    _animator->SetEnabled(false);
  }
  _initialScale = _frog->LocalScale();
  HideLines(_pathLines);
  Subscribe();
}

void MenuTouchableFrog::OnDestroy() {
  Tweens::Kill(&Object());
  _scaleSequence.Kill();
  _jumpAnimationSequence.Kill();
  _cleanUpTween.Kill();
  MenuTouchableObject::OnDestroy();
}

void MenuTouchableFrog::SaveMinMaxGroundPositions(Bounds groundBounds) {
  _minMaxGroundPositionY = Ground::MinMaxY(groundBounds);
}

void MenuTouchableFrog::UpdateFrog() {
  float y = _frog->Position().y;
  float scale = Ground::ByHeight(y, _minMaxGroundPositionY, _minMaxScale.x, _minMaxScale.y);
  float order =
      Ground::ByHeight(y, _minMaxGroundPositionY, _minMaxSortingOrder.x, _minMaxSortingOrder.y);
  _frog->SetLocalScale(Vec3(scale));
  // The cast drops the fraction, so 74.9 sorts as 74.
  if (_sortingGroup) _sortingGroup->SetOrder(static_cast<int>(order));
}

void MenuTouchableFrog::InitObject() {
  MenuTouchableObject::InitObject();
  _canUpdate = false;
  _pathPoints = PickPath(_pathLines);
  if (_pathPoints.empty()) return;
  _currentPointIndex = 0;
  _frog->SetPosition(_pathPoints.front());
  // The way it went last time carries over.
  _currentPointIndex += _pathDirectionMultiplier;
  _frog->SetLocalScale(Vec3(0));
  _scaleSequence.Kill();
  _scaleSequence =
      Tweens::Sequence()
          .Append(Tweens::Scale(_frog, _initialScale, GrowSeconds).Ease(Ease::InOutSine))
          .AppendCall(this, [this] { _canUpdate = true; });
}

void MenuTouchableFrog::StartAnimation() {
  int count = static_cast<int>(_pathPoints.size());
  if (count == 0) return;
  // With four points, the hop to point 3 leaves the index at 4. The next call brings it back to 3
  // and turns the direction, so the frog hops on the spot and then heads for point 2.
  if (_currentPointIndex < 0) {
    _currentPointIndex += 1;
    _pathDirectionMultiplier = 1;
  } else if (_currentPointIndex >= count) {
    _currentPointIndex -= 1;
    _pathDirectionMultiplier = -1;
  }
  _jumpAnimationSequence.Kill();
  _jumpAnimationSequence =
      Tweens::Sequence()
          .Append(Tweens::Move(_frog, _pathPoints[_currentPointIndex], HopSeconds)
                      .Ease([this](float t) { return Jump(t); }))
          .AppendCall(this, [this] { _currentPointIndex += _pathDirectionMultiplier; });
}

void MenuTouchableFrog::OnTapAction() {
  MenuTouchableObject::OnTapAction();
  if (_animator) _animator->SetTrigger(Tap);
}

void MenuTouchableFrog::JumpOnTap() {
  // Otherwise `UpdateFrog` would overwrite the growing scale each frame. Killing `_scaleSequence`
  // also keeps its last step from setting this flag again.
  _canUpdate = false;
  _scaleSequence.Kill();
  _jumpAnimationSequence.Kill();
  auto ease = [this](float t) { return Jump(t); };
  _jumpAnimationSequence =
      Tweens::Sequence()
          .Append(Tweens::MoveY(&Object(), _tapPositionY, EscapeSeconds).Ease(ease))
          .Join(
              Tweens::Scale(_frog, _initialScale * _onJumpScaleMultiplier, GrowSeconds).Ease(ease))
          .AppendCall(this, [this] { _currentPointIndex += _pathDirectionMultiplier; });
}

void MenuTouchableFrog::DisableAnimator() {
  if (_animator) _animator->SetEnabled(false);
}

void MenuTouchableFrog::DisableObject() {
  MenuTouchableObject::DisableObject();
  ScheduleCleanUp(_cleanUpTween, [this] {
    // The leap belongs to this object, while growth and hops belong to the body and are stopped
    // through their own handles.
    Tweens::Kill(&Object());
    _scaleSequence.Kill();
    _jumpAnimationSequence.Kill();
  });
}

}  // namespace Spellnook::Gameplay::Menu
