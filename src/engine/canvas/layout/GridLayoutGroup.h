#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace engine {

// Arranges its children in cells of one size.
//
//   GridLayoutGroup: {cellSize: [160, 120], spacing: 16, alignment: Top}
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  // Whether rows or columns fill first.
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Corner StartCorner() const { return _startCorner; }
  void SetStartCorner(Corner corner) { SetLayoutField(_startCorner, corner); }
  Axis StartAxis() const { return _startAxis; }
  void SetStartAxis(Axis axis) { SetLayoutField(_startAxis, axis); }
  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size) { SetLayoutField(_cellSize, size); }
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing) { SetLayoutField(_spacing, spacing); }
  Constraint GetConstraint() const { return _constraint; }
  void SetConstraint(Constraint constraint) { SetLayoutField(_constraint, constraint); }
  // Less than 1 acts as 1.
  int ConstraintCount() const { return _constraintCount; }
  void SetConstraintCount(int count) { SetLayoutField(_constraintCount, count); }

  // Along axis 0 it only sizes the children; along axis 1 it places them along both.
  void SetLayout(int axis) override;

 protected:
  LayoutSizes Measure(int axis) const override;

 private:
  // The columns (axis 0) or rows (axis 1) on offer.
  int CellsAlong(int axis) const;
  // How many lines the children need at so many to a line.
  int LinesOf(int cells) const;
  float Length(int axis, int cells) const;

  Corner _startCorner = Corner::UpperLeft;
  Axis _startAxis = Axis::Horizontal;
  Vec2 _cellSize{100}, _spacing;
  Constraint _constraint = Constraint::Flexible;
  int _constraintCount = 2;

  ENGINE_COMPONENT(GridLayoutGroup, LayoutGroup,
                   Fields(_startCorner, _startAxis, _cellSize, _spacing, _constraint,
                          (_constraintCount, AtLeast(0))));
};

}  // namespace engine
