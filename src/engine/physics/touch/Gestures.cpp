/*
 * Turns raw touches into gestures once a frame and hands them to listeners and then to handlers on
 * the touched object. Recognize first advances the fingers it already follows, drops those that
 * ended, and then takes up new ones. One shared state holds the listeners, fingers and switches
 * until shutdown. A finger keeps the object it came down on, wherever it goes after.
 */
#include "engine/physics/touch/Gestures.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/touch/Picking.h"
#include "engine/pointers/EventSystem.h"
#include "engine/scene/Notify.h"
#include "engine/tasks/Phase.h"
#include "engine/tasks/Time.h"

namespace engine {
namespace {

using enum GestureType;

struct Finger {
  Gesture gesture;
  // It stays a drag when its object is destroyed.
  bool picked = false;
  // Once set it stays, so a finger that returns to its start still ends a drag or swipe and does
  // not tap.
  bool moving = false;
  bool over = false;
};

struct State {
  // Indexed by GestureType, so TouchEnd must remain its last value.
  std::array<Event<Gesture&>, static_cast<int>(TouchEnd) + 1> events;
  std::vector<Finger> fingers;
  bool enabled = true, detectsInterface = true;
} state;

GestureHandler* AsHandler(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<GestureHandler*>(&component) : nullptr;
}

// Takes the gesture by value: what listeners change, even `pickedObject`, reaches the handlers of
// this raise but neither the finger's own record nor its next raise.
void Raise(GestureType type, Gesture gesture) {
  Gestures::On(type)(gesture);
  if (!gesture.pickedObject) return;
  ForEachComponent(*gesture.pickedObject, [&](Component& component) {
    if (GestureHandler* handler = AsHandler(component)) {
      Guarded("a gesture handler", &component, [&] { handler->OnGesture(type, gesture); });
    }
  });
}

void Begin(const Touch& touch) {
  if (!state.enabled || (state.detectsInterface && Raycaster::IsInterfaceAt(touch.position)))
    return;
  PointerHit hit = Picking::At(touch.position);
  Gesture gesture{.fingerIndex = touch.fingerId,
                  .startPosition = touch.position,
                  .position = touch.position,
                  .pickedObject = hit.object,
                  .camera = hit.camera};
  // A finger on nothing is kept too, as it may still swipe or tap.
  state.fingers.push_back({gesture, static_cast<bool>(hit)});
  Raise(TouchStart, gesture);
}

void Advance(Finger& finger) {
  Gesture& gesture = finger.gesture;
  const Touch* touch = Input::FindTouch(gesture.fingerIndex);
  gesture.seconds += Time::RealDelta();
  // A touch missing from the input counts as cancelled, so `touch` is not null past the branch
  // below.
  gesture.cancelled = !state.enabled || !touch || touch->phase == TouchPhase::Canceled;
  finger.over = gesture.cancelled || touch->IsOver();
  if (gesture.cancelled) {
    gesture.delta = {};
    Raise(Cancel, gesture);
    return Raise(TouchEnd, gesture);
  }

  gesture.position = touch->position;
  gesture.delta = touch->delta;
  if (!finger.over) Raise(TouchHeld, gesture);
  // A quick flick can pass the threshold in the very frame it lifts, and then raises start, step
  // and end at once.
  if (!finger.moving && EventSystem::IsDrag(gesture.position - gesture.startPosition)) {
    finger.moving = true;
    Raise(finger.picked ? DragStart : SwipeStart, gesture);
  }
  if (finger.moving) Raise(finger.picked ? Drag : Swipe, gesture);
  if (!finger.over) return;
  Raise(!finger.moving ? Tap : finger.picked ? DragEnd : SwipeEnd, gesture);
  Raise(TouchEnd, gesture);
}

void Recognize() {
  for (Finger& finger : state.fingers) Advance(finger);
  std::erase_if(state.fingers, [](const Finger& finger) { return finger.over; });
  // New fingers come last, so that in its first frame a finger raises TouchStart alone.
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) Begin(touch);
  }
}

const FrameStep recognize(Phase::Pointers, Recognize, 2);
const FrameStep forget(Phase::Shutdown, [] { state = {}; });

}  // namespace

SwipeDirection Gesture::Direction() const {
  if (delta == Vec2()) return SwipeDirection::None;
  // A delta of (0, -3) has the angle -Pi/2, which is -2 eighths, wrapped to 6, and Right + 6 is
  // Down. The enum must keep its anticlockwise order for this.
  int eighths = RoundToInt(std::atan2(delta.y, delta.x) / (Pi / 4));
  return static_cast<SwipeDirection>(static_cast<int>(SwipeDirection::Right) + Wrap(eighths, 8));
}

Vec3 Gesture::WorldPoint(float worldZ) const {
  return (camera ? camera : Camera::Main())->ScreenToPlane(position, worldZ);
}

Ref<SceneObject> Gesture::ObjectUnderFinger() const { return Picking::At(position).object; }

namespace Gestures {

Event<Gesture&>& On(GestureType type) { return state.events[static_cast<int>(type)]; }

bool IsEnabled() { return state.enabled; }
void SetEnabled(bool enabled) { state.enabled = enabled; }
bool DetectsInterface() { return state.detectsInterface; }
void SetDetectsInterface(bool detects) { state.detectsInterface = detects; }

bool WouldBeHeard(const SceneObject& object) {
  if (!state.enabled) return false;
  for (Component& component : object.Components()) {
    if (AsHandler(component)) return true;
  }
  return On(TouchStart).HasListeners() || On(Tap).HasListeners() || On(DragStart).HasListeners();
}

}  // namespace Gestures
}  // namespace engine
