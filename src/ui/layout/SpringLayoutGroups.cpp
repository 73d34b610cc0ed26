/*
 * Moves the children of a spring group in two steps. Layout hands `Record` the place of each child
 * within the content, and `Pull` then brings the children, frame by frame, towards those places as
 * shifted by the content's present position. The children do not lie in the content, so without
 * the pull they would not scroll. `IsResting` can suspend it while the content stands still.
 */
#include "ui/layout/SpringLayoutGroups.h"

namespace {

// The share of the way that a stiffness of 1 covers in a second.
constexpr float PullRate = 5;
// In canvas units: how far the finger's extra pull reaches, and how near a child snaps into place.
constexpr float FingerReach = 1000, SnapDistance = 0.1f, Negligible = 1e-5f;

// From its top left corner.
Vec2 PivotOffset(const RectTransform& child) { return child.Size() * (child.Pivot() - Vec2(0, 1)); }

}  // namespace

void LayoutSpring::ResetTimer() {
  _timer = 0;
  _lastPosition.reset();
}

void LayoutSpring::ListenToScrolling(Owner* group) {
  if (!scrollRect) return;
  scrollRect->onScrollStart.Add(group, [this] { _isScrolling = true; });
  scrollRect->onScrollEnd.Add(group, [this] { _isScrolling = false; });
}

void LayoutSpring::Record(int index, RectTransform& child, int axis, float position,
                          bool placeNow) {
  // Along such an axis the target stays 0, so the child keeps to the content's left or top edge.
  if (_axes[axis] == 0) return;
  if (index >= std::ssize(_targets)) _targets.resize(index + 1);
  Target& target = _targets[index];
  // Layout measures downwards from the top, while anchored y grows upwards: 40 down is stored as
  // -40.
  target.position[axis] = axis == 0 ? position : -position;
  if (_axes.x == 0) target.element = child.GetComponent<SpringLayoutElement>();
  if (!placeNow) return;
  Vec2 content = contents ? contents->AnchoredPosition() : Vec2();
  // The anchored position is that of the pivot: for a child of 100 by 50 with a centered pivot, it
  // lies 50 right of and 25 below the top left corner.
  child.SetAnchoredPosition(content + target.position + PivotOffset(child));
}

void LayoutSpring::Fit(RectTransform& group, int axis) const {
  std::optional<float> size = FittedSize(group, axis, axis == 0 ? _horizontalFit : _verticalFit);
  if (!size) return;
  group.SetSizeAlong(axis, *size);
  if (contents) contents->SetSizeAlong(axis, *size);
}

// Reads `contents`, so `Pull` checks that first. With a delay of 0.25 and frames of 0.1 seconds,
// the last moving frame leaves the timer at 0.1, two still ones bring it to 0.3, and the third
// rests.
bool LayoutSpring::IsResting() {
  if (!stopIfNotScrolling) return false;
  Vec2 position = contents->AnchoredPosition() * _axes;
  // After `ResetTimer` the last position is empty, which differs from any position and so counts
  // as movement.
  if (std::exchange(_lastPosition, position) != position || _isScrolling || updateAlways)
    _timer = 0;
  if (_timer > updateStopDelay) return true;
  _timer += Time::Delta();
  return false;
}

bool LayoutSpring::Pull(const std::vector<Ref<RectTransform>>& children, bool placeNow) {
  if (!scrollRect || !contents || IsResting()) return false;
  // The children may have changed in number since their places were recorded, so only those that
  // have both are pulled.
  for (size_t i = 0; i < std::min(children.size(), _targets.size()); ++i) {
    if (children[i]) PullChild(*children[i], _targets[i], placeNow);
  }
  return true;
}

void LayoutSpring::PullChild(RectTransform& child, const Target& target, bool placeNow) const {
  SpringLayoutElement* element = target.element.Get();
  auto restrict = [element](Vec2 point) {
    if (element && element->restriction == SpringLayoutElement::Restriction::Vertical) {
      point.y = Clamp(point.y, element->minValue, element->maxValue);
    }
    return point;
  };
  Vec2 content = contents->AnchoredPosition(), inContent = target.position + PivotOffset(child);
  // The place without the spring: at a vertical speed of 0.5, content that moved by 100 takes the
  // child along by 50.
  Vec2 goal = restrict(content * Vec2(1, element ? element->verticalSpeed : 1) + inContent);
  Vec2 position = child.AnchoredPosition();
  if (glm::distance(position, goal) < Negligible) return;

  if (springEffect && !placeNow) {
    Vec2 fromFinger = inContent - scrollRect->LocalPressPosition();
    if (element) fromFinger.y += element->strengthDeltaPosition;
    float nearness = 1 - Clamp01(glm::length(fromFinger * _axes) / FingerReach);
    // At a stiffness of 2 and a frame of 0.02 seconds, a child under the finger covers 0.02 * 5 *
    // 3 = 0.3 of the way, and one 1000 or more units off covers 0.2.
    float share = Time::Delta() * PullRate * (_stiffness + nearness);
    position = restrict(Lerp(position, content + inContent, share));
    if (glm::distance(position, goal) >= SnapDistance) goal = position;
  }
  child.SetAnchoredPosition(goal);
  if (element) element->UpdatePosition();
}
