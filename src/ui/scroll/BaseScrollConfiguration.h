#pragma once

#include "engine/Engine.h"
#include "ui/scroll/ScrollDirection.h"

namespace VelmoCore::Scroll {

// A list's settings. Its distances are world units in a row and degrees on a wheel. The defaults
// suit a row of items 5 units apart: it stays under the finger, coasts for up to a second and
// snaps in up to a third. A wheel needs speeds of its own (docs/ui/scrolling.md).
class BaseScrollConfiguration : public Component {
 public:
  VelmoCore::Scroll::ScrollType ScrollType() const { return _scrollType; }
  // Distance that the list moves for each world unit of the finger.
  float ClampDragValue() const { return _clampDragValue; }

  // After a release the list moves a step a frame. The first is the finger's travel in a frame
  // times this, but no more than the restriction.
  float ClampSpeedValue() const { return _clampSpeedValue; }
  float InertiaRestriction() const { return _inertiaRestriction; }
  // Seconds of coasting for each unit of that first step.
  float ClampInertiaDelayValue() const { return _clampInertiaDelayValue; }
  // Of coasting and snapping.
  Ease AnimationCurveEase() const { return _animationCurveEase; }
  // Seconds of a snap for each unit of distance.
  float SnapAnimationDurationClampValue() const { return _snapAnimationDurationClampValue; }

  int CountObjectsCreatedBeforeCurrent() const { return _countObjectsCreatedBeforeCurrent; }
  void SetCountObjectsCreatedBeforeCurrent(int count) { _countObjectsCreatedBeforeCurrent = count; }
  // From one item to the next.
  float DistanceObjectsValue() const { return _distanceObjectsValue; }
  void SetDistanceObjectsValue(float distance) {
    if (distance > 0) _distanceObjectsValue = distance;
  }
  // Items this far from the centre are switched off.
  float HideObjectBorderPosition() const { return _hideObjectBorderPosition; }
  float ObjectMinSizeValue() const { return _objectMinSizeValue; }
  float ObjectMaxSizeValue() const { return _objectMaxSizeValue; }
  bool SelfInitialize() const { return _selfInitialize; }

  // The list follows a change of these at the next drag.
  bool isScrollInfinite = false;
  bool isScrollSnapping = false;
  bool isScrollShouldResizing = false;

 private:
  VelmoCore::Scroll::ScrollType _scrollType = VelmoCore::Scroll::ScrollType::Horizontal;
  float _clampSpeedValue = 1;
  float _clampDragValue = 1;
  float _clampInertiaDelayValue = 2;
  float _inertiaRestriction = 0.5f;
  int _countObjectsCreatedBeforeCurrent = 3;
  float _hideObjectBorderPosition = 10;
  float _distanceObjectsValue = 5;
  Ease _animationCurveEase = Ease::OutQuad;
  float _snapAnimationDurationClampValue = 0.12f;
  float _objectMinSizeValue = 0.6f;
  float _objectMaxSizeValue = 1;
  bool _selfInitialize = true;

  ENGINE_COMPONENT(BaseScrollConfiguration, Component,
                   Fields(_scrollType, _clampSpeedValue, _clampDragValue,
                          (_clampInertiaDelayValue, AtLeast(0)), _inertiaRestriction,
                          (_countObjectsCreatedBeforeCurrent, AtLeast(0)),
                          _hideObjectBorderPosition, _distanceObjectsValue, isScrollInfinite,
                          isScrollSnapping, _animationCurveEase,
                          (_snapAnimationDurationClampValue, AtLeast(0)), isScrollShouldResizing,
                          _objectMinSizeValue, _objectMaxSizeValue, _selfInitialize));
};

}  // namespace VelmoCore::Scroll
