/*
 * Keeps the content's anchored position in step with a finger, the wheel, inertia and two scroll
 * bars. Pointer events move the content at once; `Advance` then runs late in each frame, coasts or
 * springs back while no finger drags, and raises the events if position or bounds differ from the
 * last snapshot. Bounds are cached in the view's space, so code that measures calls `UpdateBounds`
 * first. The bars are linked both ways: their `ValueChanged` moves the content, and
 * `UpdateScrollbars` sets them silently so that this does not echo.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "engine/tasks/Time.h"

namespace engine {
namespace {

// In canvas units: a move too small to make, and a way back short enough to jump.
constexpr float Negligible = 0.01f, SnapDistance = 2;
// Canvas units a second. Decay by a factor never reaches zero by itself, so a slower coast is
// stopped.
constexpr float SlowestSpeed = 1;
// How quickly, per second, the velocity takes on the finger's.
constexpr float VelocityFollowRate = 20;
constexpr float RubberStiffness = 0.55f;

// How far the content follows a finger that has pulled it `stretch` beyond an end.
float RubberDelta(float stretch, float viewSize) {
  // The result grows ever more slowly and stays below `viewSize`. In a view of 400, a pull of 100
  // gives (1 - 1 / 1.1375) * 400, about 48.
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(stretch) * RubberStiffness / viewSize + 1)) * viewSize * Sign(stretch);
}

}  // namespace

void ScrollView::SetScrollbar(int axis, Ref<Scrollbar> bar) {
  // Must come before the assignment, while the old bar can still be reached to remove the
  // listener.
  ListenToScrollbars(false);
  (axis == 0 ? _horizontalScrollbar : _verticalScrollbar) = bar;
  ListenToScrollbars(IsActiveAndEnabled());
  // Makes the next `Advance` see a change, so that a new bar is set even if the content rests.
  _last.reset();
}

void ScrollView::ListenToScrollbars(bool listen) {
  for (int axis : {0, 1}) {
    Ref<Scrollbar> bar = GetScrollbar(axis);
    if (!bar) continue;
    // Removing first keeps a repeated call from adding a second listener.
    bar->ValueChanged.RemoveAllOf(this);
    if (!listen) continue;
    bar->ValueChanged.Add(this, [=, this](float value) { SetNormalizedAlong(axis, value); });
  }
}

void ScrollView::OnEnable() {
  UiComponent::OnEnable();
  ListenToScrollbars(true);
}

void ScrollView::OnDisable() {
  ListenToScrollbars(false);
  // A drag does not survive being disabled: `OnDrag` ignores a finger that is no longer noted
  // here.
  _finger.reset();
  _last.reset();
}

void ScrollView::UpdateBounds() {
  RectTransform& view = ViewRect();
  _contentBounds = _viewBounds = view.LocalRect();
  if (!_content) return;
  Rect content = _content->BoundsIn(view.Object());
  // Content smaller than the view is padded to the view's size, split by its pivot. With a view
  // 100 high, content 40 high and a pivot y of 1, all 60 go below, so content at the top edge
  // counts as at rest.
  Vec2 spare = max(_viewBounds.Size() - content.Size(), 0.f);
  Vec2 low = content.Min() - spare * _content->Pivot();
  _contentBounds = Rect::FromCorners(low, low + content.Size() + spare);
}

Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (_movementType == MovementType::Unrestricted) return offset;
  // A negative `low` is a gap at the low end, a positive `high` one at the high end. Since the
  // content is never the smaller, both cannot occur. For a view from 0 to 100 and content from -50
  // to 150, a `delta` of 60 leaves a gap of 10, so the offset is -10.
  Vec2 low = _viewBounds.Min() - (_contentBounds.Min() + delta);
  Vec2 high = _viewBounds.Max() - (_contentBounds.Max() + delta);
  for (int axis : {0, 1}) {
    if (!ScrollsAlong(axis)) continue;
    if (low[axis] < -Negligible) offset[axis] = low[axis];
    if (high[axis] > Negligible) offset[axis] = high[axis];
  }
  return offset;
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) {
  Vec2 now = _content->AnchoredPosition();
  for (int axis : {0, 1}) {
    if (!ScrollsAlong(axis)) position[axis] = now[axis];
  }
  if (position == now) return;
  _content->SetAnchoredPosition(position);
  UpdateBounds();
}

Vec2 ScrollView::NormalizedPosition() {
  UpdateBounds();
  Vec2 hidden = _contentBounds.Size() - _viewBounds.Size();
  Vec2 position = _viewBounds.Min() - _contentBounds.Min();
  for (int axis : {0, 1}) {
    // With 100 in view of 300 and 50 hidden at the low end, this is 50 / 200 = 0.25. If nothing is
    // hidden there is no ratio to take, and the comparison yields 0 or 1.
    position[axis] =
        hidden[axis] > Negligible ? position[axis] / hidden[axis] : position[axis] > Negligible;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  for (int axis : {0, 1}) SetNormalizedAlong(axis, position[axis]);
}

void ScrollView::SetNormalizedAlong(int axis, float position) {
  if (!_content) return;
  // Pending layout could still change the sizes that the position is a share of.
  Layout::Flush();
  UpdateBounds();
  Vec2 hidden = _contentBounds.Size() - _viewBounds.Size(), move;
  move[axis] = (_viewBounds.Min() - hidden * position - _contentBounds.Min())[axis];
  if (std::abs(move[axis]) <= Negligible) return;
  // Bypasses `SetContentAnchoredPosition`, so an axis that the finger cannot scroll can still be
  // placed from code or by a bar.
  _content->SetAnchoredPosition(_content->AnchoredPosition() + move);
  _velocity[axis] = 0;
  UpdateBounds();
}

void ScrollView::OnScroll(Vec2 wheel) {
  if (!_content || !IsActiveAndEnabled()) return;
  Layout::Flush();
  UpdateBounds();
  Vec2 move = Vec2(wheel.x, -wheel.y) * _scrollSensitivity;
  if (ScrollsAlong(0) != ScrollsAlong(1)) {
    int axis = ScrollsAlong(1);
    if (std::abs(move[1 - axis]) > std::abs(move[axis])) move[axis] = move[1 - axis];
  }
  if (_movementType == MovementType::Clamped) move += CalculateOffset(move);
  SetContentAnchoredPosition(_content->AnchoredPosition() + move);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  std::optional<Vec2> point = ViewRect().ScreenToLocal(event.position);
  // While one finger drags, a second one cannot take over.
  if (_finger || !_content || !point) return;
  UpdateBounds();
  _finger = event.pointerId;
  _fingerStart = *point;
  _contentStart = _content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& event) {
  std::optional<Vec2> point = ViewRect().ScreenToLocal(event.position);
  if (_finger != event.pointerId || !_content || !point) return;
  UpdateBounds();
  // Reckoned from where the drag began, not from the last event, so damping and clamping do not
  // add up over a drag.
  Vec2 position = _contentStart + (*point - _fingerStart);
  Vec2 offset = CalculateOffset(position - _content->AnchoredPosition());
  // First back to the end, then, if elastic, out again by the damped share of the same distance.
  position += offset;
  if (_movementType == MovementType::Elastic) {
    for (int axis : {0, 1}) position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]);
  }
  SetContentAnchoredPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
  if (_finger == event.pointerId) _finger.reset();
}

void ScrollView::OnLateFrame() {
  if (_content) Advance();
}

void ScrollView::Advance() {
  Layout::Flush();
  UpdateBounds();
  float seconds = Time::RealDelta();
  Vec2 offset = RestOffset();
  if (!_finger) {
    if (offset != Vec2() || _velocity != Vec2()) Coast(offset, seconds);
  } else if (_inertia && _last && seconds > 0) {
    // `_last` holds the position at the end of the previous frame, so this covers all drag events
    // since. At 60 frames a second a third of the difference is taken over each frame.
    Vec2 velocity = (_content->AnchoredPosition() - _last->position) / seconds;
    _velocity = Lerp(_velocity, velocity, seconds * VelocityFollowRate);
  }

  Snapshot now{_content->AnchoredPosition(), _viewBounds, _contentBounds};
  if (std::exchange(_last, now) == now) return;
  UpdateScrollbars(offset);
  Vec2 position = NormalizedPosition();
  ValueChanged(position);
  HorizontalValueChanged(position.x);
  VerticalValueChanged(position.y);
}

void ScrollView::Coast(Vec2 offset, float seconds) {
  Vec2 start = _content->AnchoredPosition(), position = start;
  for (int axis : {0, 1}) {
    float &place = position[axis], &velocity = _velocity[axis];
    if (_movementType != MovementType::Elastic || offset[axis] == 0) {
      // The power makes the decay independent of the frame rate: at a rate of 0.135, a speed of
      // 1000 is 135 after a second, however many frames that took.
      velocity *= _inertia ? std::pow(_decelerationRate, seconds) : 0;
      if (std::abs(velocity) < SlowestSpeed) velocity = 0;
      place += velocity * seconds;
    } else if (std::abs(offset[axis]) > SnapDistance) {
      place = SmoothDamp(place, place + offset[axis], velocity, _elasticity, seconds);
    } else {
      place += offset[axis];
      velocity = 0;
    }
  }
  // Needs the bounds as they were at `start`, so it must precede the move, which updates them.
  if (_movementType == MovementType::Clamped) position += CalculateOffset(position - start);
  SetContentAnchoredPosition(position);
}

void ScrollView::UpdateScrollbars(Vec2 offset) {
  for (int axis : {0, 1}) {
    Ref<Scrollbar> bar = GetScrollbar(axis);
    if (!bar) continue;
    float whole = _contentBounds.Size()[axis];
    // The bar shrinks while the content is pulled past an end: with 100 in view of 400 and a pull
    // of 20, it is 0.2 instead of 0.25.
    bar->SetSize(whole > 0 ? (_viewBounds.Size()[axis] - std::abs(offset[axis])) / whole : 1);
    bar->SetValueSilently(NormalizedPosition()[axis]);
  }
}

}  // namespace engine
