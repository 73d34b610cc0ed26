/*
 * Lays out a straight list and moves it by its root. Items must be in place before the borders are
 * measured from them, and the borders then limit the root unless the list wraps around. The item
 * nearest the centre becomes the current one.
 */
#include "ui/scroll/Scroll.h"

namespace VelmoCore::Scroll {

void ScrollBehaviour::MoveContent(float place) {
  Vec2 position = _rootTransform->Position();
  position[Axis()] = place;
  _rootTransform->SetPosition(Vec3(HasInfiniteModifier() ? position : ClampPosition(position), 0));
}

Vec2 ScrollBehaviour::ClampPosition(Vec2 position) const {
  // The root moves against the item it centres, so the borders swap and change sign: items from 0
  // to 8 let it go from -8 to 0.
  position[Axis()] = Clamp(position[Axis()], -_maxBorder, -_minBorder);
  return position;
}

void ScrollBehaviour::SetObjectStartPosition(SceneObject& item, int multiplier) {
  Vec3 position;
  // Without this check a rounded list would be laid out as a column, since `AxisOf` gives 1 for
  // it.
  if (_scrollConfiguration->ScrollType() != ScrollType::Rounded) {
    position[Axis()] = _scrollConfiguration->DistanceObjectsValue() * multiplier;
  }
  item.SetPosition(position);
}

void ScrollBehaviour::CreateBorder() {
  ScrollType type = _scrollConfiguration->ScrollType();
  // Relative to the root, so its current place does not shift the borders.
  _minBorder = ScrollDirection::GetObjectPosition(std::less(), _childObjects, type) - RootPlace();
  _maxBorder =
      ScrollDirection::GetObjectPosition(std::greater(), _childObjects, type) - RootPlace();
}

Vec3 ScrollBehaviour::TargetOf(const SceneObject& item) const {
  return _rootTransform->Position() - item.Position();
}

Tween ScrollBehaviour::TweenRootTo(Vec3 target, float duration) const {
  return Tweens::Move(_rootTransform, target, duration);
}

void ScrollBehaviour::UpdateCurrentId() {
  int nearest = 0;
  for (int id = 1; id < Count(); ++id) {
    // Of two equally near items the lower id stays.
    if (DistanceOf(id) < DistanceOf(nearest)) nearest = id;
  }
  ChangeCurrentIdOfObject(nearest);
}

void ScrollBehaviour::SetInitialScale(int id, float value) {
  _childObjects[id]->SetLocalScale(Vec3(value));
}

bool ScrollBehaviour::HasResizeModifier() {
  if (_scrollConfiguration->isScrollShouldResizing) {
    ConfigureResizingScroll();
    return true;
  }
  // Scales are reset only when this reports true; otherwise the items keep theirs.
  if (DestroyModifier(_scrollResizingModifier)) {
    for (int id = 0; id < Count(); ++id) {
      SetInitialScale(id, _scrollConfiguration->ObjectMaxSizeValue());
    }
  }
  return false;
}

}  // namespace VelmoCore::Scroll
