#pragma once

#include <array>
#include <vector>

#include "engine/canvas/UiComponent.h"

namespace engine {

// Base of the components that arrange their object's active children. Positions in a group count
// from its left edge (axis 0) and down from its top edge (axis 1).
class LayoutGroup : public UiComponent, public ILayoutElement, public ILayoutController {
 public:
  const Edges& Padding() const { return _padding; }
  void SetPadding(Edges padding) { SetLayoutField(_padding, padding); }
  // Where the children gather when they do not fill it.
  Spot Alignment() const { return _alignment; }
  void SetAlignment(Spot alignment) { SetLayoutField(_alignment, alignment); }

  void CalculateLayoutInput(int axis) override;
  LayoutSizes Sizes(int axis) const override { return _sizes[axis]; }
  void OnFieldsChanged() override { MarkLayoutDirty(); }

 protected:
  // What the children and the padding need together.
  virtual LayoutSizes Measure(int axis) const = 0;
  // Puts a child in its place. Override it to glide there instead, or only to note the place.
  virtual void PlaceChild(int index, RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSize(axis, position, size);
  }

  // As of the last pass: some may have been destroyed since.
  const std::vector<Ref<RectTransform>>& LayoutChildren() const { return _children; }
  // From 0 for the left or top to 1 for the right or bottom.
  float AlignmentAlong(int axis) const;
  // Where something of this size starts, given the padding and the alignment.
  float StartOffset(int axis, float size) const;

  void OnChildrenChanged() override { MarkLayoutDirty(); }

 private:
  Edges _padding;
  Spot _alignment = Spot::TopLeft;
  std::vector<Ref<RectTransform>> _children;
  std::array<LayoutSizes, 2> _sizes;

  ENGINE_COMPONENT(LayoutGroup, UiComponent, Fields(_padding, _alignment));
};

}  // namespace engine
