#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

// What something asks for along one axis. A negative value states no wish.
struct LayoutSizes {
  float min = -1, preferred = -1;
  // Its share of the room that is left when everything has its preferred size.
  float flexible = -1;
};

// A component that has wishes about its rectangle's size.
class ILayoutElement {
 public:
  // Called before `Sizes` in a layout pass, children first.
  virtual void CalculateLayoutInput(int axis) {}
  virtual LayoutSizes Sizes(int axis) const = 0;
  // Among an object's elements the highest priority wins, and then the largest wish.
  virtual int LayoutPriority() const { return 0; }
  virtual bool IgnoresLayout() const { return false; }

 protected:
  ~ILayoutElement() = default;
};

// A component that sets its own rectangle or its children's.
class ILayoutController {
 public:
  // Parents first; on one object, fitters before the group.
  virtual void SetLayout(int axis) = 0;

 protected:
  ~ILayoutController() = default;
};

// The layout pass. Late in each frame it settles what was marked: all widths, then all heights,
// so that a height can depend on a width.
class Layout {
 public:
  // Its place among the steps of `Phase::Layout`.
  static constexpr int StepOrder = -10;

  static void MarkDirty(RectTransform& rect);
  // As above, but not for a change that the running pass has made itself.
  static void MarkResized(RectTransform& rect);
  // Settles all that was marked, now. Inside a pass it does nothing.
  static void Flush();
  // Settles this rectangle's groups and fitters too, marked or not.
  static void Rebuild(RectTransform& rect);

  // What the object's enabled elements ask for together. Nothing in it is negative, and the
  // preferred size is at least the minimum.
  static LayoutSizes SizesOf(const RectTransform& rect, int axis);
  static bool IsIgnored(const RectTransform& rect);
};

}  // namespace engine
