#pragma once

#include "engine/canvas/UiComponent.h"

namespace engine {

// States its object's wishes to groups and fitters, over those of an image, a text or a group
// beside it. A negative value leaves that wish to them.
//
//   LayoutElement: {preferred: [-1, 64], flexible: [1, 0]}
class LayoutElement : public UiComponent, public ILayoutElement {
 public:
  LayoutSizes Sizes(int axis) const override {
    return {_min[axis], _preferred[axis], _flexible[axis]};
  }
  void SetMin(int axis, float size) { SetLayoutField(_min[axis], size); }
  void SetPreferred(int axis, float size) { SetLayoutField(_preferred[axis], size); }
  void SetFlexible(int axis, float share) { SetLayoutField(_flexible[axis], share); }

  // The group above then leaves this object alone.
  bool IgnoresLayout() const override { return _ignoreLayout; }
  void SetIgnoresLayout(bool ignores) { SetLayoutField(_ignoreLayout, ignores); }

  int LayoutPriority() const override { return 1; }
  void OnFieldsChanged() override { MarkLayoutDirty(); }

 private:
  Vec2 _min{-1}, _preferred{-1}, _flexible{-1};
  bool _ignoreLayout = false;

  ENGINE_COMPONENT(LayoutElement, UiComponent, Fields(_min, _preferred, _flexible, _ignoreLayout));
};

}  // namespace engine
