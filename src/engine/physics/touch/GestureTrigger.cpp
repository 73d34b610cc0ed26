#include "engine/physics/touch/GestureTrigger.h"

#include "engine/physics/Body.h"

namespace engine {

void GestureTrigger::OnGesture(GestureType type, const Gesture& gesture) {
  if (type == GestureType::TouchStart) TouchStarted(gesture);
  if (type == GestureType::TouchHeld) TouchHeld(gesture);
  if (type == GestureType::TouchEnd) TouchEnded(gesture);
  if (type == GestureType::Tap) Tapped(gesture);
}

void GestureDrag::OnGesture(GestureType type, const Gesture& gesture) {
  if (type == GestureType::DragStart && !_finger) {
    Gesture atStart = gesture;
    atStart.position = gesture.startPosition;
    _grip = Object().Position() - atStart.WorldPoint(Object().Position().z);
    _finger = gesture.fingerIndex;
    DragStarted(gesture);
  }
  if (_finger != gesture.fingerIndex) return;
  if (type == GestureType::Drag) {
    Follow(gesture);
    Dragged(gesture);
  } else if (type == GestureType::DragEnd || type == GestureType::Cancel) {
    StopDrag();
    DragEnded(gesture);
  }
}

void GestureDrag::Follow(const Gesture& gesture) {
  Vec3 position = Object().Position();
  Vec3 wanted = gesture.WorldPoint(position.z) + _grip;
  Object().SetPosition(
      {_alongX ? wanted.x : position.x, _alongY ? wanted.y : position.y, position.z});
  // Or it would gather speed from gravity all the while it is held.
  if (Ref<Body> body = GetComponent<Body>()) body->SetVelocity({});
}

}  // namespace engine
