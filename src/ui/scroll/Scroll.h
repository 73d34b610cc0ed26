// The straight list: a row or a column through the world's origin.
#pragma once

#include "ui/scroll/BaseScroll.h"

namespace VelmoCore::Scroll {

// Its targets are world positions of the root.
class ScrollBehaviour : public BaseScrollBehaviour {
 protected:
  float PlaceOf(const SceneObject& object) const override { return Travel(object.Position()); }
  float Travel(Vec2 fingerMovement) const override { return fingerMovement[Axis()]; }
  void MoveContent(float place) override;
  void SetObjectStartPosition(SceneObject& item, int multiplier) override;
  void CreateBorder() override;
  Vec3 TargetOf(const SceneObject& item) const override;
  Tween TweenRootTo(Vec3 target, float duration) const override;
  void UpdateCurrentId() override;
  void SetInitialScale(int id, float value) override;

  void ConfigureInfiniteScroll() override { UseInfiniteModifier<ScrollInfiniteModifier>(); }
  void ConfigureSnappingScroll() override { UseSnappingModifier<ScrollSnappingModifier>(); }
  void ConfigureResizingScroll() override { UseResizingModifier<ScrollResizingModifier>(); }
  bool HasResizeModifier() override;

  // Stops the root where the first or the last item is at the centre.
  virtual Vec2 ClampPosition(Vec2 position) const;

 private:
  int Axis() const { return ScrollDirection::AxisOf(_scrollConfiguration->ScrollType()); }
};

class Scroll : public BaseScroll {
 protected:
  void OnAwake() override { InstallBehaviour<ScrollBehaviour>(); }
  void OnInitScrollBehaviour() override { SetContentRoot(); }

 private:
  ENGINE_COMPONENT(Scroll, BaseScroll);
};

}  // namespace VelmoCore::Scroll
