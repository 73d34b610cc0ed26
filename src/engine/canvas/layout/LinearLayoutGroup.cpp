#include "engine/canvas/layout/LinearLayoutGroup.h"

namespace engine {

LayoutSizes LinearLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
  float own = child.Size()[axis];
  LayoutSizes sizes = Controls(axis) ? Layout::SizesOf(child, axis) : LayoutSizes{own, own, 0};
  if (Expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.f);
  return sizes;
}

LayoutSizes LinearLayoutGroup::Measure(int axis) const {
  LayoutSizes total{0, 0, 0};
  auto join = [&](float& sum, float size) {
    sum = axis == _mainAxis ? sum + size : std::max(sum, size);
  };
  for (const Ref<RectTransform>& child : LayoutChildren()) {
    LayoutSizes sizes = SizesOf(*child, axis);
    join(total.min, sizes.min);
    join(total.preferred, sizes.preferred);
    join(total.flexible, sizes.flexible);
  }
  float fixed = Padding().Sum()[axis];
  if (axis == _mainAxis) fixed += _spacing * std::max<int>(std::ssize(LayoutChildren()) - 1, 0);
  return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LinearLayoutGroup::SetLayout(int axis) {
  axis == _mainAxis ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

void LinearLayoutGroup::PlaceInRoom(int index, int axis, float position, float room) {
  RectTransform& child = *LayoutChildren()[index];
  float size = Controls(axis) ? room : child.Size()[axis];
  PlaceChild(index, child, axis, position + (room - size) * AlignmentAlong(axis), size);
}

void LinearLayoutGroup::ArrangeAlong(int axis) {
  float size = GetRect().Size()[axis];
  LayoutSizes total = Sizes(axis);
  float spare = size - total.preferred;
  float position = axis == 0 ? Padding().left : Padding().top;
  if (spare > 0 && total.flexible == 0) {
    position = StartOffset(axis, total.preferred - Padding().Sum()[axis]);
  }
  float blend = InverseLerp(total.min, total.preferred, size);
  float share = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;

  for (int i = 0; i < std::ssize(LayoutChildren()); ++i) {
    LayoutSizes sizes = SizesOf(*LayoutChildren()[i], axis);
    float room = Lerp(sizes.min, sizes.preferred, blend) + sizes.flexible * share;
    PlaceInRoom(i, axis, position, room);
    position += room + _spacing;
  }
}

void LinearLayoutGroup::ArrangeAcross(int axis) {
  float size = GetRect().Size()[axis], inner = size - Padding().Sum()[axis];
  for (int i = 0; i < std::ssize(LayoutChildren()); ++i) {
    LayoutSizes sizes = SizesOf(*LayoutChildren()[i], axis);
    float room = Clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
    PlaceInRoom(i, axis, StartOffset(axis, room), room);
  }
}

}  // namespace engine
