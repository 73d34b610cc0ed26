/*
 * Passes on one finger's drag, recognised by its id from begin to end.
 */
#include "ui/scroll/ScrollInput.h"

#include "engine/input/Input.h"

namespace VelmoCore::Scroll {
namespace {

Vec2 WorldPointOf(const PointerEvent& event) {
  return Camera::Main()->ScreenToPlane(event.position);
}

}  // namespace

void ScrollInput::OnBeginDrag(PointerEvent& event) {
  // A second finger is ignored while the first is still found among the touches; once it is not,
  // the new one takes over.
  if (_finger && _finger != event.pointerId && Input::FindTouch(*_finger)) return;
  _finger = event.pointerId;
  BeginScrollHandler(WorldPointOf(event));
}

void ScrollInput::OnDrag(PointerEvent& event) {
  if (_finger == event.pointerId) ContinueScrollHandler(WorldPointOf(event));
}

void ScrollInput::OnEndDrag(PointerEvent& event) {
  if (_finger != event.pointerId) return;
  _finger.reset();
  EndScrollHandler(WorldPointOf(event));
}

}  // namespace VelmoCore::Scroll
