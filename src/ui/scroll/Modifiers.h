// What a list may do besides moving: wrap around, snap to an item, and scale its items.
#pragma once

#include "ui/scroll/ScrollDirection.h"

namespace VelmoCore::Scroll {
inline namespace Interfaces {

struct IScrollModifier : Owner {
  virtual void SetScrollType(ScrollType type) = 0;
  virtual void SetDistanceBetweenObjects(float distance) = 0;
  virtual void SetScrollingObjects(const Items& items) = 0;
  // After every move of the list.
  virtual void UpdateContentPosition() = 0;
};

}  // namespace Interfaces

class BaseScrollModifier : public IScrollModifier {
 public:
  void SetScrollType(ScrollType type) final { _scrollType = type; }
  void SetDistanceBetweenObjects(float distance) final { _distanceBetweenObjects = distance; }
  void SetScrollingObjects(const Items& items) final;
  void UpdateContentPosition() final;

 protected:
  // Neither is called for a list without items.
  virtual void OnUpdateContentPosition() {}
  virtual void OnInitChilds() {}

  int Axis() const { return ScrollDirection::AxisOf(_scrollType); }

  ScrollType _scrollType = ScrollType::Horizontal;
  Items _childObjects;
  float _distanceBetweenObjects = 0;
};

// An item that passes a border comes back one spacing beyond the other end.
class ScrollInfiniteModifier : public BaseScrollModifier {
 public:
  // Where an item at `value` belongs, given the outermost items, which it may thereby become.
  float GetTargetByPosition(float value, float& lowest, float& highest) const;

 protected:
  void OnUpdateContentPosition() override { ReplaceObject(); }
  void OnInitChilds() override { OnSetProperties(); }
  virtual void OnSetProperties();
  virtual void ReplaceObject();

  // Fills `_places`.
  virtual void ReadPlaces();
  virtual void Place(SceneObject& item, float place) const;

  float _minBorder = 0, _maxBorder = 0;
  // Each item with its signed distance from the centre.
  std::vector<std::pair<float, SceneObject*>> _places;
};

// Brings an item exactly to the centre, in a time that grows with the distance.
class ScrollSnappingModifier : public BaseScrollModifier {
 public:
  ~ScrollSnappingModifier() override { _moveTween.Kill(); }

  void SetSnappingModifierParameters(Ref<SceneObject> root, float secondsPerUnit, Ease ease);
  void OnStartScroll() { _moveTween.Kill(); }
  void SnappingContent(int id, Callback<> onUpdate);

 protected:
  virtual Tween MoveToTargetById(int id);

  float _clampSpeedValue = 0;
  Ref<SceneObject> _rootTransform;

 private:
  Tween _moveTween;
  Ease _animationEase = Ease::OutQuad;
};

// An item loses `MinObjectSize` of its scale for each spacing from the centre, down to that size.
class ScrollResizingModifier : public BaseScrollModifier {
 public:
  void SetObjectSize(float min, float max);
  Vec3 GetCurrentScaleByPosition(Vec2 position) const;

  float MinObjectSize = 0.6f;
  float MaxObjectSize = 1;

 protected:
  void OnUpdateContentPosition() override { UpdateScrollObjectsScale(); }
  void OnInitChilds() override { UpdateScrollObjectsScale(); }
  virtual void UpdateScrollObjectsScale();
};

}  // namespace VelmoCore::Scroll
