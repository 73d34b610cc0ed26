// The raccoon in the child's hands. A tap makes it react; a finger that wiggles on it within
// `_minDragDistance` tickles it; one that goes further lifts it and carries it, leaning its body
// and limbs the way it goes and panning the hall near the screen's sides. The higher on the floor
// it stands, the smaller and further back it is drawn. Let go, it falls to the floor below (or
// above) with a bounce, and its place and size are saved.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Constraints.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/tween/Tween.h"
#include "games/spellnook/hub/MenuEvents.h"

namespace Spellnook {

// Also a sign: the way of a lean.
enum class HeroDragDirection { Left = -1, Other = 0, Right = 1 };

class HeroDrag : public Component {
 public:
  // What a drag's swipe direction makes of the lean.
  static HeroDragDirection DirectionOf(SwipeDirection swipe);
  // The seconds of a fall of that length: none below a thousandth, else at least 0.1.
  float DropDuration(float distance) const;

  bool IsDragging() const { return _isDragging; }
  bool IsTouching() const { return _isTouching; }
  bool CanDrag() const { return _canDrag; }
  float CurrentInclination() const { return _currentInclination; }
  Vec3 DropPosition() const { return _dropPosition; }

  void ChangeSortingLayer(SortingLayer layer);
  void EnableHeroCanDragState() { _canDrag = true; }
  void DisableHeroCanDragState() { _canDrag = false; }
  void DisableHeroDropAfterAnimationEndState() { _shouldDropAfterAnimationEnd = false; }
  void ToggleHeroDropAfterAnimationEndState(bool state) { _shouldDropAfterAnimationEnd = state; }
  // `_currentInclination` moves towards the value by the share, which is held within 0..1.
  void ChangeCurrentInclination(float newValue, float updateSpeed);
  void SaveMinMaxGroundPositions(const Bounds& groundBounds);
  void UpdateHeroOrderAndScale();
  // Falls to the floor under the hero, or to the floor's nearer end when there is none.
  void HandleDrop();
  // Leans back to upright over the seconds, letting the limbs go.
  void ResetRotationConstraints(float duration);
  void ResetDrag();

  Event<> HeroDragStart;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  Ref<MenuEvents> Events();
  bool IsOwn(const Gesture& gesture) const { return gesture.pickedObject == &Object(); }
  void TryEnableDrag();
  void OnDragStart(Gesture& gesture);
  void OnDrag(Gesture& gesture);
  void OnDragEnd(Gesture& gesture);
  void OnSimpleTap(Gesture& gesture);
  void OnCancel(Gesture& gesture);
  void HandleDragEnd();
  void DetectCurrentDragDirection(const Gesture& gesture);
  void ScrollAtScreenSides();
  void Follow();
  void UpdateScale(float heightShare);
  void UpdateRotation(float speed);
  bool CanDropOnGround();
  void DropOnGroundEdge();
  void AnimateDrop();
  void HandleDropAfterAnimationEnd();
  void ChangeDragSpeedByTween(float newValue, float duration);
  void ToggleDragArea(bool enabled);
  void ToggleHeroCanDragState(bool enabled) { _canDrag = enabled; }
  void EnableHeroDropAfterAnimationEndState() { _shouldDropAfterAnimationEnd = true; }
  void ChangeSortingLayerToDragging() { ChangeSortingLayer(_draggingSortingLayer); }
  void ChangeSortingLayerToDefault() { ChangeSortingLayer(_defaultSortingLayer); }
  void OnRaccoonFly() { _isFlying = true; }
  void OnRaccoonFlyEnd() { _isFlying = false; }
  void SetInclination(float value);
  void SetLimbWeights(float change);
  // The share of the floor band below the hero's feet, 0 at its foot and 1 at its top.
  float HeightShare() const;

  static constexpr const char* Inclination = "Inclination";
  // Weight per second that the limbs gain or lose while carried.
  static constexpr float LimbWeightSpeed = 2;
  // How close to the screen's sides the hero may be carried, as a share of its width.
  static constexpr float ViewMargin = 0.12f;

  Ref<Collider> _collider;
  Ref<SortingGroup> _sortingGroup;
  Vec3 _touchOffset{0, 1, 0};
  float _minDragDistance = 3;
  float _dragSpeedCoefficient = 10;
  Vec2 _minMaxScaleMultiplier{1, 1};
  Vec2 _minMaxSortingGroupOrder{1, 1};
  SortingLayer _draggingSortingLayer = SortingLayer::ForegroundObjects;
  SortingLayer _defaultSortingLayer = SortingLayer::Default;
  Ref<SceneObject> _heroBottomPoint;
  float _dropUnitDuration = 0.1f;
  Vec2 _leftRightEdgePositionX{-18, 18};
  Ref<Animator> _rotationConstraintsAnimator;
  Ref<SceneObject> _heroBody;
  float _updateRotationSpeed = 2;
  std::vector<Ref<RotationConstraint>> _rotationConstraints;

  Vec3 _initialTouchPosition{}, _touchPosition{}, _deltaPosition{};
  float _dragDistance = 0;
  float _currentDragSpeed = 0;
  float _resetDurationOnFlying = 0.3f;
  float _initialInclination = 0.5f, _currentInclination = 0.5f;
  int _fingerIndex = 0;
  bool _isDragging = false, _isTouching = false, _isFlying = false;
  SwipeDirection _dragDirection = SwipeDirection::None;
  HeroDragDirection _currentHeroDragDirection = HeroDragDirection::Other;
  bool _canDrag = true;
  bool _shouldDropAfterAnimationEnd = false;
  Vec2 _minMaxGroundPositionY{};
  Vec3 _dropPosition{};
  float _dropDuration = 0;
  float _rayDirection = 0;
  float _distanceToDrop = 0;
  Tween _positionTween, _changeDragSpeedTween, _changeInclinationTween;
  std::vector<Tween> _rotationConstraintsTweeners;
  Ref<MenuEvents> _menuEvents;

  ENGINE_COMPONENT(HeroDrag, Component,
                   Fields(_collider, _sortingGroup, _touchOffset, (_minDragDistance, AtLeast(0)),
                          _dragSpeedCoefficient, _minMaxScaleMultiplier, _minMaxSortingGroupOrder,
                          _draggingSortingLayer, _defaultSortingLayer, _heroBottomPoint,
                          (_dropUnitDuration, AtLeast(0)), _leftRightEdgePositionX,
                          _rotationConstraintsAnimator, _heroBody, _updateRotationSpeed,
                          _rotationConstraints, HeroDragStart),
                   Operations(ChangeSortingLayer, EnableHeroCanDragState, DisableHeroCanDragState,
                              DisableHeroDropAfterAnimationEndState,
                              ToggleHeroDropAfterAnimationEndState, UpdateHeroOrderAndScale));
};

}  // namespace Spellnook
