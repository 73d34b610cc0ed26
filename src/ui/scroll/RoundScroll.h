// The round list: a wheel. Each item is a pivot at the hub, with what is seen of it as a child on
// the rim, and is at the centre when its world angle is 0. The items must fit in the circle, and
// those of a wheel with ends must begin within 180 degrees of the current one.
#pragma once

#include "ui/scroll/BaseScroll.h"

namespace VelmoCore::Scroll::RoundScroll {

class RoundScrollInfiniteModifier : public ScrollInfiniteModifier {
 public:
  float GetTargetByRotation(float angle, float& lowest, float& highest) const;

 protected:
  void ReadPlaces() override;
  void Place(SceneObject& item, float angle) const override;
};

class RoundScrollSnappingModifier : public ScrollSnappingModifier {
 protected:
  Tween MoveToTargetById(int id) override;
};

// Its targets are world angles of the root, reached the shorter way. It does not scale its items; a
// subclass that should overrides `ConfigureResizingScroll` and `SetInitialScale`.
class RoundScrollBehaviour : public BaseScrollBehaviour {
 public:
  using BaseScrollBehaviour::ScrollContentToTarget;
  virtual void ScrollContentToTarget(float angle, float duration, Ease ease,
                                     Callback<> complete = {});

 protected:
  float PlaceOf(const SceneObject& object) const override {
    return ScrollDirection::AngleOf(object);
  }
  float RootPlace() const override;
  // To the right is clockwise.
  float Travel(Vec2 fingerMovement) const override { return -fingerMovement.x; }
  void MoveContent(float angle) override;
  void SetObjectStartPosition(SceneObject& item, int multiplier) override;
  void CreateBorder() override;
  Vec3 TargetOf(const SceneObject& item) const override;
  Tween TweenRootTo(Vec3 target, float duration) const override;
  void UpdateCurrentId() override;

  void ConfigureInfiniteScroll() override { UseInfiniteModifier<RoundScrollInfiniteModifier>(); }
  void ConfigureSnappingScroll() override { UseSnappingModifier<RoundScrollSnappingModifier>(); }
};

class RoundScroll : public BaseScroll {
 protected:
  void OnAwake() override { InstallBehaviour<RoundScrollBehaviour>(); }
  void OnInitScrollBehaviour() override { SetContentRoot(); }

 private:
  ENGINE_COMPONENT(RoundScroll, BaseScroll);
};

}  // namespace VelmoCore::Scroll::RoundScroll
