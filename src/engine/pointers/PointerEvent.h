// What a finger does to the object under it, and the interfaces that a component implements to hear
// of it. An event goes to the nearest object, from the one that was hit upwards, that has an
// enabled handler for it, and there to all such handlers.
#pragma once

#include "engine/pointers/Raycaster.h"

namespace engine {

// One finger, from its press to its release. Positions are pixels from the bottom left.
struct PointerEvent {
  // The finger's id; the mouse is 0.
  int pointerId = 0;
  Vec2 position;
  // Since the last frame.
  Vec2 delta;
  Vec2 pressPosition;
  // For `Scroll`: the wheel's notches, as in `WheelEvent`.
  Vec2 scrollDelta;
  // What is in front under the finger now, and what was at the press.
  PointerHit hit, pressHit;
  // True from after the drag's begin until after its end.
  bool dragging = false;
  // The system took the touch away, or the event system was switched off. Up, drag end and exit are
  // still sent, so that nothing stays held; click and drop are not.
  bool cancelled = false;

  // A handler may change the following, to steer the rest of the press.

  // Who had the down and gets the up.
  Ref<SceneObject> pressed;
  // Who gets the drag.
  Ref<SceneObject> dragged;
  bool eligibleForClick = false;
  // Without it, the drag begins at the first movement.
  bool useDragThreshold = true;
  // For the handlers of one event to tell each other that it has been dealt with.
  mutable bool used = false;

  // None when the press was on an overlay canvas, or on nothing.
  Ref<Camera> PressCamera() const { return pressHit.camera; }
  // The point under the finger in the plane at `worldZ`, as the press's or the main camera sees it.
  Vec3 WorldPoint(float worldZ = 0) const;
};

enum class PointerEventType {
  Down,
  Up,
  Click,
  Enter,
  Exit,
  InitializeDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
  Scroll,
};

struct PointerDownHandler {
  virtual void OnPointerDown(PointerEvent& event) = 0;
};
// Goes to the pressed object wherever the finger is, and early when another object takes the drag.
struct PointerUpHandler {
  virtual void OnPointerUp(PointerEvent& event) = 0;
};
// After the up, when the finger is over the same handler as at the press and no other object has
// taken the drag.
struct PointerClickHandler {
  virtual void OnPointerClick(PointerEvent& event) = 0;
};
// Enter and exit go to the object under a finger that is down, and to all its parents.
struct PointerEnterHandler {
  virtual void OnPointerEnter(PointerEvent& event) = 0;
};
struct PointerExitHandler {
  virtual void OnPointerExit(PointerEvent& event) = 0;
};
// At the press, to the object that would get the drag.
struct InitializePotentialDragHandler {
  virtual void OnInitializePotentialDrag(PointerEvent& event) = 0;
};
struct BeginDragHandler {
  virtual void OnBeginDrag(PointerEvent& event) = 0;
};
// In each frame in which the finger moved, the frame of the begin included.
struct DragHandler {
  virtual void OnDrag(PointerEvent& event) = 0;
};
struct EndDragHandler {
  virtual void OnEndDrag(PointerEvent& event) = 0;
};
// To the object under the finger, before the end of a drag that is not a click.
struct DropHandler {
  virtual void OnDrop(PointerEvent& event) = 0;
};
// To the object under the mouse when its wheel turns. The event has no press.
struct ScrollHandler {
  virtual void OnPointerScroll(PointerEvent& event) = 0;
};
// A press selects the nearest object that has one of these, or else nothing.
struct SelectionHandler {
  virtual void OnSelected(bool selected) = 0;
};

namespace Pointers {

// Whether this very object has an enabled handler for the event.
bool Handles(const SceneObject& object, PointerEventType type);
// The object itself or its nearest parent that has one.
Ref<SceneObject> FindHandler(Ref<SceneObject> from, PointerEventType type);
// To the handlers of this very object, if there is one.
void Send(Ref<SceneObject> object, PointerEventType type, PointerEvent& event);
// To the nearest handler above `from`: how an inner scroll view leaves a drag to an outer one.
void ForwardToParents(const SceneObject& from, PointerEventType type, PointerEvent& event);
// To every handler above `from`, nearest first.
void ForwardToAllParents(const SceneObject& from, PointerEventType type, PointerEvent& event);

// Whether this very object answers to a press, a click or a drag that reaches it.
bool IsTappable(const SceneObject& object);

}  // namespace Pointers
}  // namespace engine
