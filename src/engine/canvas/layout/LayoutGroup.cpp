#include "engine/canvas/layout/LayoutGroup.h"

namespace engine {

void LayoutGroup::CalculateLayoutInput(int axis) {
  if (axis == 0) {
    _children.clear();
    for (SceneObject& child : Object().Children()) {
      RectTransform* rect = child.IsActive() ? RectTransform::On(child) : nullptr;
      if (rect && !Layout::IsIgnored(*rect)) _children.push_back(rect);
    }
  }
  _sizes[axis] = Measure(axis);
}

float LayoutGroup::AlignmentAlong(int axis) const {
  return axis == 0 ? PlaceOf(_alignment).x : 1 - PlaceOf(_alignment).y;
}

float LayoutGroup::StartOffset(int axis, float size) const {
  float spare = GetRect().Size()[axis] - _padding.Sum()[axis] - size;
  return (axis == 0 ? _padding.left : _padding.top) + spare * AlignmentAlong(axis);
}

}  // namespace engine
