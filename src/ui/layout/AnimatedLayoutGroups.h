// Rows, columns and grids whose children glide to their new places in `time` seconds, if `animate`
// is set. All else is as in the engine's groups.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"

// Sizes the child at once, and starts it on its way along one axis.
void GlideIntoPlace(RectTransform& child, int axis, float position, float size, float seconds);

template <class Group>
class Gliding : public Group {
 public:
  using Group::Group;

  float time = 0.25f;
  bool animate = true;

 protected:
  virtual void SetChildAlongAxisAnimated(int index, RectTransform& child, int axis, float position,
                                         float size) {
    if (animate) return GlideIntoPlace(child, axis, position, size, time);
    Group::PlaceChild(index, child, axis, position, size);
  }

 private:
  void PlaceChild(int index, RectTransform& child, int axis, float position, float size) final {
    SetChildAlongAxisAnimated(index, child, axis, position, size);
  }
};

class AnimatedHorizontalOrVerticalLayoutGroup : public Gliding<LinearLayoutGroup> {
 protected:
  explicit AnimatedHorizontalOrVerticalLayoutGroup(int mainAxis) : Gliding(mainAxis) {}

  ENGINE_COMPONENT(AnimatedHorizontalOrVerticalLayoutGroup, LinearLayoutGroup,
                   Fields(time, animate));
};

class AnimatedHorizontalLayoutGroup : public AnimatedHorizontalOrVerticalLayoutGroup {
 public:
  AnimatedHorizontalLayoutGroup() : AnimatedHorizontalOrVerticalLayoutGroup(0) {}

  ENGINE_COMPONENT(AnimatedHorizontalLayoutGroup, AnimatedHorizontalOrVerticalLayoutGroup);
};

class AnimatedVerticalLayoutGroup : public AnimatedHorizontalOrVerticalLayoutGroup {
 public:
  AnimatedVerticalLayoutGroup() : AnimatedHorizontalOrVerticalLayoutGroup(1) {}

  ENGINE_COMPONENT(AnimatedVerticalLayoutGroup, AnimatedHorizontalOrVerticalLayoutGroup);
};

class AnimatedGridLayoutGroup : public Gliding<GridLayoutGroup> {
 public:
  AnimatedGridLayoutGroup() { animate = false; }

  ENGINE_COMPONENT(AnimatedGridLayoutGroup, GridLayoutGroup, Fields(time, animate));
};
