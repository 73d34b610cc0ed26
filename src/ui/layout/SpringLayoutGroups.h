// Lists that stretch as they are scrolled. The group lies beside a `CustomScrollRect`'s content,
// not in it, and pulls each child after the content: the nearer to the finger, the faster. The
// content and the children hang on the top left corner.
#pragma once

#include "engine/canvas/layout/Fitters.h"
#include "ui/layout/AnimatedLayoutGroups.h"
#include "ui/lists/CustomScrollRect.h"

// Changes how a vertical spring group pulls the child that carries it.
class SpringLayoutElement : public Component {
 public:
  enum class Restriction { None, Horizontal, Vertical };

  // After each pull.
  virtual void UpdatePosition() {}

  // `Vertical` keeps the child's anchored y between the two values.
  Restriction restriction = Restriction::None;
  float minValue = 0, maxValue = 0;
  // The share of the content's movement that it follows while the spring is off.
  float horizontalSpeed = 1, verticalSpeed = 1;
  // Added to its distance from the finger.
  float strengthDeltaPosition = 0;

  ENGINE_COMPONENT(SpringLayoutElement, Component,
                   Fields(restriction, minValue, maxValue, horizontalSpeed, verticalSpeed,
                          strengthDeltaPosition));
};

// The pull that the three groups share.
class LayoutSpring {
 public:
  void ResetTimer();

  Ref<RectTransform> contents;
  Ref<CustomScrollRect> scrollRect;
  // Without it, the children follow the content exactly.
  bool springEffect = true;
  // Stops pulling once the content has rested for `updateStopDelay` seconds.
  bool stopIfNotScrolling = false;
  bool updateAlways = false;
  float updateStopDelay = 0.25f;

 protected:
  // `axes` is 1 along each axis on which the children have places of their own. `stiffness` is how
  // hard the farthest children are pulled; those under the finger get one more.
  LayoutSpring(Vec2 axes, float stiffness) : _axes(axes), _stiffness(stiffness) {}

  void ListenToScrolling(Owner* group);
  void Record(int index, RectTransform& child, int axis, float position, bool placeNow);
  // Gives the group and the content the size that the fit mode asks for.
  void Fit(RectTransform& group, int axis) const;
  // False if there is nothing to follow, or the content is resting.
  bool Pull(const std::vector<Ref<RectTransform>>& children, bool placeNow);

  FitMode _horizontalFit = FitMode::Unconstrained, _verticalFit = FitMode::Unconstrained;

 private:
  struct Target {
    // From the content's top left corner to the child's.
    Vec2 position;
    Ref<SpringLayoutElement> element;
  };

  bool IsResting();
  void PullChild(RectTransform& child, const Target& target, bool placeNow) const;

  Vec2 _axes;
  float _stiffness;
  std::vector<Target> _targets;
  bool _isScrolling = false;
  float _timer = 0;
  std::optional<Vec2> _lastPosition;
};

// In these groups `animate` tells whether a frame has been pulled since they were enabled.
template <class Group>
class Springy : public Group, public LayoutSpring {
 public:
  FitMode GetFit(int axis) const { return axis == 0 ? _horizontalFit : _verticalFit; }
  void SetFit(int axis, FitMode mode) {
    this->SetLayoutField(axis == 0 ? _horizontalFit : _verticalFit, mode);
  }

  void SetLayout(int axis) override {
    Fit(this->GetRect(), axis);
    Group::SetLayout(axis);
  }

 protected:
  Springy(Vec2 axes, float stiffness) : LayoutSpring(axes, stiffness) {}

  void OnCreate() override { ListenToScrolling(this); }

  void OnEnable() override {
    this->animate = false;
    ResetTimer();
    Group::OnEnable();
  }

  void SetChildAlongAxisAnimated(int index, RectTransform& child, int axis, float position,
                                 float size) override {
    child.SetSizeAlong(axis, size);
    Record(index, child, axis, position, !this->animate);
  }

 private:
  void OnFrame() override {
    // The first frame must find its targets, or the children would be seen flying to them.
    if (!this->animate) Layout::Flush();
    if (Pull(this->LayoutChildren(), !this->animate)) this->animate = true;
  }
};

class SpringHorizontalLayoutGroup : public Springy<AnimatedHorizontalLayoutGroup> {
 public:
  SpringHorizontalLayoutGroup() : Springy({1, 0}, 2.75f) {}

  ENGINE_COMPONENT(SpringHorizontalLayoutGroup, AnimatedHorizontalLayoutGroup,
                   Fields(contents, scrollRect, stopIfNotScrolling, updateAlways, springEffect,
                          (updateStopDelay, AtLeast(0)), _horizontalFit));
};

class SpringVerticalLayoutGroup : public Springy<AnimatedVerticalLayoutGroup> {
 public:
  SpringVerticalLayoutGroup() : Springy({0, 1}, 2) {}

  ENGINE_COMPONENT(SpringVerticalLayoutGroup, AnimatedVerticalLayoutGroup,
                   Fields(contents, scrollRect, stopIfNotScrolling, (updateStopDelay, AtLeast(0)),
                          springEffect, _verticalFit));
};

class SpringGridLayoutGroup : public Springy<AnimatedGridLayoutGroup> {
 public:
  SpringGridLayoutGroup() : Springy({1, 1}, 3) { springEffect = false; }

  ENGINE_COMPONENT(SpringGridLayoutGroup, AnimatedGridLayoutGroup,
                   Fields(contents, scrollRect, springEffect, _horizontalFit, _verticalFit));
};
