#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace engine {

// A row or a column. Children get their minimum sizes, then as much of their preferred sizes as
// fits, then what is left by their flexible shares.
class LinearLayoutGroup : public LayoutGroup {
 public:
  int MainAxis() const { return _mainAxis; }
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { SetLayoutField(_spacing, spacing); }

  // Whether every child has a flexible share of at least 1.
  bool Expands(int axis) const { return axis == 0 ? _expandWidth : _expandHeight; }
  void SetExpands(int axis, bool expands) {
    SetLayoutField(axis == 0 ? _expandWidth : _expandHeight, expands);
  }
  // Whether it sizes the children. If not, they keep their own size and are aligned in their room.
  bool Controls(int axis) const { return axis == 0 ? _controlWidth : _controlHeight; }
  void SetControls(int axis, bool controls) {
    SetLayoutField(axis == 0 ? _controlWidth : _controlHeight, controls);
  }

  void SetLayout(int axis) override;

 protected:
  explicit LinearLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

  LayoutSizes Measure(int axis) const override;

 private:
  LayoutSizes SizesOf(const RectTransform& child, int axis) const;
  void PlaceInRoom(int index, int axis, float position, float room);
  void ArrangeAlong(int axis);
  void ArrangeAcross(int axis);

  int _mainAxis;
  float _spacing = 0;
  bool _expandWidth = true, _expandHeight = true;
  bool _controlWidth = true, _controlHeight = true;

  ENGINE_COMPONENT(LinearLayoutGroup, LayoutGroup,
                   Fields(_spacing, _expandWidth, _expandHeight, _controlWidth, _controlHeight));
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}

  ENGINE_COMPONENT(HorizontalLayoutGroup, LinearLayoutGroup);
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}

  ENGINE_COMPONENT(VerticalLayoutGroup, LinearLayoutGroup);
};

}  // namespace engine
