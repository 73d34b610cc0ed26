#pragma once

#include "engine/base/Event.h"
#include "engine/pointers/PointerEvent.h"

namespace engine {

// Turns the pointer events of its object into events that data can wire and code can listen to.
// Those that have no listener go on to the parents.
//
//   EventTrigger: {Click: [{call: Bell.Ring}]}
class EventTrigger : public Component {
 public:
  using Listeners = Event<const PointerEvent&>;

  Listeners Down, Up, Click, Enter, Exit, InitializeDrag, BeginDrag, Drag, EndDrag, Drop, Scroll;

  Listeners& On(PointerEventType type) {
    // In the order of `PointerEventType`.
    return *std::array{&Down,      &Up,   &Click,   &Enter, &Exit,  &InitializeDrag,
                       &BeginDrag, &Drag, &EndDrag, &Drop,  &Scroll}[static_cast<int>(type)];
  }

  // Keeps every event from the parents, listened to or not.
  void SetCatchesAll(bool catchesAll) { _catchesAll = catchesAll; }
  bool Catches(PointerEventType type) { return _catchesAll || On(type).HasListeners(); }

 private:
  bool _catchesAll = false;

  ENGINE_COMPONENT(EventTrigger, Component,
                   Fields(Down, Up, Click, Enter, Exit, InitializeDrag, BeginDrag, Drag, EndDrag,
                          Drop, Scroll, _catchesAll));
};

}  // namespace engine
