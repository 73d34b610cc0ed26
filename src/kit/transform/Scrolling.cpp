/*
 * Turns pointer positions into scroll targets, and targets into clamped steps. The classes know
 * nothing of each other and pass positions on by events.
 */
#include "kit/transform/Scrolling.h"

#include "engine/input/Input.h"

namespace VezodOdod::CoreFramework {

void ScrollableObject::BeginScroll(Vec2 position) {
  _contentBeginPosition = Self()->Position();
  _touchPosition = position;
}

void ScrollableObject::Scroll(Vec2 position) {
  // Measured from where the drag began, not from the last call, so errors do not add up. With a
  // multiplier of 0.5, a drag of 4 from 10 gives 8.
  Vec2 target =
      _contentBeginPosition - (position - _touchPosition) * _scrollableData->DragMultiplier();
  _onScroll(_scrollableData->GetCurrentDirectionValues(Self()->Position(), {target, 0}));
}

void ScrollDirectionMovement::SetPosition(Vec2 target) {
  Vec3 current(Vec2(Object().Position()), 0);
  Vec3 nearer = Lerp(current, Vec3(target, 0), Time::Delta() * _moveMultiplier);
  // The clamper comes last, so the position written is one that it allowed.
  Object().SetPosition(
      _valueGetter->GetValue(_scrollableData->GetCurrentDirectionValues(current, nearer)));
}

void FingerPositionTracker::ChangeTrackState(bool state) {
  _isTracking = state;
  // If tracking goes off and on again within a frame, the waiting loop simply carries on, and
  // `_isStarted` prevents a second.
  if (state && !_isStarted) Track();
}

Task<> FingerPositionTracker::Track() {
  _isStarted = true;
  while (_isTracking && IsAlive()) {
    _positionDispatch(Input::PointerPosition());
    co_await EndOfFrame();
  }
  _isStarted = false;
}

}  // namespace VezodOdod::CoreFramework
