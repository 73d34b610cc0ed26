// Taps, drags and swipes of every finger, with the object whose collider it came down on. They need
// no event system or raycaster.
//
//   Gestures::On(GestureType::DragStart).Add(this, &Cloth::StartDrag);
#pragma once

#include "engine/base/Event.h"
#include "engine/render/view/Camera.h"

namespace engine {

// In the order in which they come within a frame.
enum class GestureType {
  TouchStart,
  TouchHeld,  // in every later frame in which the finger is still down
  // A finger that picked an object drags, and any other swipes. The step comes in every frame,
  // moved or not, from that of the start on.
  DragStart,
  Drag,
  DragEnd,
  SwipeStart,
  Swipe,
  SwipeEnd,
  Tap,     // lifted without having dragged or swiped, however long it was held
  Cancel,  // in place of a tap or an end: the touch was taken away, or gestures were switched off
  TouchEnd,
};

enum class SwipeDirection { None, Right, UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight };

// Positions are pixels from the bottom left.
struct Gesture {
  int fingerIndex = 0;
  Vec2 startPosition, position;
  // Since the last frame.
  Vec2 delta;
  // Real seconds since the finger came down.
  float seconds = 0;
  // Under the finger when it came down, and the camera that showed it.
  Ref<SceneObject> pickedObject;
  Ref<Camera> camera;
  bool cancelled = false;

  // Of this frame's movement.
  SwipeDirection Direction() const;
  // The point under the finger in the plane at `worldZ`, as that camera or the main one sees it.
  Vec3 WorldPoint(float worldZ = 0) const;
  Ref<SceneObject> ObjectUnderFinger() const;
};

// For an enabled component that wants only the gestures which picked its own object.
struct GestureHandler {
  virtual void OnGesture(GestureType type, const Gesture& gesture) = 0;
};

namespace Gestures {

// Raised before the picked object's handlers. What a listener changes, the later ones of that
// raise see.
Event<Gesture&>& On(GestureType type);

// Both switches outlast the scene, and start on.
bool IsEnabled();
void SetEnabled(bool enabled);
// While on, a finger that comes down on the user interface makes no gestures.
bool DetectsInterface();
void SetDetectsInterface(bool detects);

// Whether anybody listens who could hear of a touch on this object.
bool WouldBeHeard(const SceneObject& object);

}  // namespace Gestures
}  // namespace engine
