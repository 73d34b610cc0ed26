// Components that bring the gestures on their object's collider to scene data.
#pragma once

#include <optional>

#include "engine/physics/touch/Gestures.h"

namespace engine {

//   GestureTrigger: {Tapped: [{call: Balloon.Pop}]}
class GestureTrigger : public Component, public GestureHandler {
 public:
  Event<const Gesture&> TouchStarted, TouchHeld, TouchEnded, Tapped;

 private:
  void OnGesture(GestureType type, const Gesture& gesture) override;

  ENGINE_COMPONENT(GestureTrigger, Component, Fields(TouchStarted, TouchHeld, TouchEnded, Tapped));
};

// Lets one finger at a time carry its object, by the point where it took hold. A cancelled drag
// ends like any other; disabling this lets go without an event. With a `TargetJoint` beside it,
// the finger pulls through the joint, which is switched on for the drag alone: the object then
// swings from where it was held and pushes what is in its way.
class GestureDrag : public Component, public GestureHandler {
 public:
  Event<const Gesture&> DragStarted, Dragged, DragEnded;
  // With every move of the drag, the finger's point in the object's plane.
  Event<Vec2> FingerMoved;

  bool IsDragging() const { return _finger.has_value(); }
  // Lets go without an event.
  void StopDrag();

 private:
  void OnGesture(GestureType type, const Gesture& gesture) override;
  void OnDisable() override { StopDrag(); }
  void Follow(const Gesture& gesture);

  bool _alongX = true, _alongY = true;
  std::optional<int> _finger;
  // From the finger to the object.
  Vec3 _grip;

  ENGINE_COMPONENT(GestureDrag, Component,
                   Fields(_alongX, _alongY, DragStarted, Dragged, DragEnded, FingerMoved),
                   Operations(StopDrag));
};

}  // namespace engine
