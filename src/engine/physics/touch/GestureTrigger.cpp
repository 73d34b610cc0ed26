/*
 * Hands gestures on to events, and lets one finger at a time drag an object. `_finger` is set from
 * the start of a drag until `StopDrag`, and other fingers are ignored meanwhile. With a
 * `TargetJoint` beside it the object is pulled by moving the joint's target; otherwise its
 * position is set directly.
 */
#include "engine/physics/touch/GestureTrigger.h"

#include "engine/physics/Body.h"
#include "engine/physics/joints/Joints.h"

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
    Vec3 point = atStart.WorldPoint(Object().Position().z);
    // An object at x 5 gripped at x 4 keeps 1, so a finger at 7 puts it at 8 rather than jumping
    // its centre to the finger.
    _grip = Object().Position() - point;
    _finger = gesture.fingerIndex;
    if (Ref<TargetJoint> joint = GetComponent<TargetJoint>()) {
      // The anchor is in the object's own space but the target in the world; both name the gripped
      // point, so the joint starts without a pull.
      joint->SetAnchor(Vec2(TransformPoint(glm::inverse(Object().LocalToWorld()), point)));
      joint->SetTarget(Vec2(point));
      joint->SetEnabled(true);
    }
    DragStarted(gesture);
  }
  // An empty `_finger` equals no index, so this also stops gestures that come after `StopDrag`.
  if (_finger != gesture.fingerIndex) return;
  if (type == GestureType::Drag) {
    Follow(gesture);
    Dragged(gesture);
    FingerMoved(Vec2(gesture.WorldPoint(Object().Position().z)));
  } else if (type == GestureType::DragEnd || type == GestureType::Cancel) {
    StopDrag();
    DragEnded(gesture);
  }
}

void GestureDrag::StopDrag() {
  if (!std::exchange(_finger, std::nullopt)) return;
  if (Ref<TargetJoint> joint = GetComponent<TargetJoint>()) joint->SetEnabled(false);
}

void GestureDrag::Follow(const Gesture& gesture) {
  Vec3 position = Object().Position();
  Vec3 wanted = gesture.WorldPoint(position.z) + _grip;
  if (Ref<TargetJoint> joint = GetComponent<TargetJoint>()) {
    Vec2 target = joint->Target();
    // Takes the grip off again, since the joint's anchor is already at the gripped point.
    Vec2 finger(wanted - _grip);
    return joint->SetTarget({_alongX ? finger.x : target.x, _alongY ? finger.y : target.y});
  }
  Object().SetPosition(
      {_alongX ? wanted.x : position.x, _alongY ? wanted.y : position.y, position.z});
  // Or it would gather speed from gravity all the while it is held.
  if (Ref<Body> body = GetComponent<Body>()) body->SetVelocity({});
}

}  // namespace engine
