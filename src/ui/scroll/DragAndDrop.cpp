/*
 * Turns pointer events into a tweened move of the object. A press records where the pointer and
 * the object are, and each drag event aims from that pair, so the trailing object's own position
 * never enters the sum.
 */
#include "ui/scroll/DragAndDrop.h"

#include "engine/input/Input.h"

namespace VelmoCore::DragAndDrop {
namespace {

Vec2 PointerInWorld() { return Camera::Main()->ScreenToPlane(Input::PointerPosition()); }

Vec2 FreeAxes(DragType type) {
  // In the order of `DragType`, whose value is the index.
  static constexpr std::array Axes{Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)};
  return Axes.at(static_cast<size_t>(type));
}

}  // namespace

void DragAndDrop::OnPointerDown(PointerEvent&) {
  _isPressed = true;
  _isCancelled = false;
  _startPressPosition = PointerInWorld();
  _lastObjectPosition = Object().Position();
  OnPointerDownHandle();
}

void DragAndDrop::OnPointerUp(PointerEvent&) {
  _isPressed = false;
  OnPointerUpHandle();
}

void DragAndDrop::OnBeginDrag(PointerEvent&) {
  if (_isCancelled) return;
  OnBeginDragHandle();
  IsDrag = true;
}

void DragAndDrop::OnDrag(PointerEvent&) {
  if (_isCancelled) return;
  OnDraggingHandle();
  Move(PointerInWorld() - _startPressPosition);
}

void DragAndDrop::OnEndDrag(PointerEvent&) {
  if (_isCancelled) return;
  OnEndDragHandle();
  IsDrag = false;
}

void DragAndDrop::Move(Vec2 delta) {
  // Otherwise the tween of the previous drag event would still pull towards its older target.
  _moveTween.Kill();
  // A horizontal drag by (3, 2) from (1, 1) leads to (4, 1).
  Vec2 target = _lastObjectPosition + delta * FreeAxes(_typeOfDrag);
  _moveTween = Tweens::Move(Object(), Vec3(target, 0), _smooth);
}

}  // namespace VelmoCore::DragAndDrop
