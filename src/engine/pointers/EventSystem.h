#pragma once

#include "engine/pointers/PointerEvent.h"

namespace engine {

// Turns touches into pointer events. A scene that wants them has one of these, and a raycaster for
// each kind of thing that can be touched. Disabling it cancels the presses under way and lets no
// new one through; a finger that came down meanwhile stays unheard until it is lifted.
class EventSystem : public Component {
 public:
  EventSystem();

  // The oldest enabled one. None while all are switched off, so keep the one that you switch off.
  static Ref<EventSystem> Current();

  // The pixels that a finger must travel to begin a drag. On a dense screen it takes more.
  int DragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(int pixels) { _dragThreshold = pixels; }
  static constexpr int UsualDragThreshold = 10;
  static bool IsDrag(Vec2 travel, int threshold = UsualDragThreshold);

  // The event of the finger's press under way, as it is now: a handler is given this event only for
  // the length of its call, and what it keeps or passes on is a copy that stays where it was. It is
  // there up to and including the frame of the release, and is to be asked for anew each time.
  static const PointerEvent* LivePointer(int pointerId);

  // Whether any raycaster finds something under that finger, or under any finger. A finger counts
  // up to and including the frame of its release.
  bool IsPointerOverObject(int pointerId) const;
  bool IsPointerOverObject() const;

  Ref<SceneObject> Selected() const { return _selected; }
  void Select(Ref<SceneObject> object);

 private:
  int _dragThreshold = UsualDragThreshold;
  Ref<SceneObject> _selected;

  ENGINE_COMPONENT(EventSystem, Component, Fields(_dragThreshold));
};

}  // namespace engine
