/*
 * Turns a press and a release into a unit direction, if the filter permits it at the release.
 * Derived detectors pass the direction on, and separate components reduce it to one of four moves
 * and raise that move's event.
 */
#include "kit/common/Swipes.h"

#include "engine/physics/Physics.h"

namespace VezodOdod::CoreFramework {

void BaseSwipeDetector::BeginSwipe(Vec2 position) {
  // A filter by duration starts its clock here, so this must run at every press.
  _filter->SetCondition(position);
  _startPosition = position;
}

void BaseSwipeDetector::EndSwipe(Vec2 position) {
  if (_filter->IsPermitted()) OnSwiped(Normalized(position - _startPosition));
}

void SwipeObjectDetector::BeginSwipe(Vec2 position) {
  BaseSwipeDetector::BeginSwipe(position);
  Ref<Collider> hit = Physics::OverlapPoint(_screenToWorld->Transfer(position), _layers);
  // A press beside any collider clears the object of the last swipe, which would otherwise be
  // reported again.
  _swipedObject = hit ? &hit->Object() : nullptr;
}

void SwipeObjectDetector::OnSwiped(Vec2 direction) {
  if (_swipedObject) _swiped(_swipedObject, direction);
}

void SwipeDirectionDefiner::DefineSwipeDirection(Vec2 direction) {
  using enum MoveDirection;
  // The longer axis wins: (3, -4) is not horizontal, and its negative y makes it Down.
  bool horizontal = std::abs(direction.x) > std::abs(direction.y);
  _swipeDirectionDefined(horizontal ? (direction.x > 0 ? Right : Left)
                                    : (direction.y > 0 ? Up : Down));
}

void SwipeEventInvoker::OnSwiped(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Left:
      return _swipedLeft();
    case MoveDirection::Up:
      return _swipedUp();
    case MoveDirection::Right:
      return _swipedRight();
    case MoveDirection::Down:
      return _swipedDown();
  }
}

}  // namespace VezodOdod::CoreFramework
