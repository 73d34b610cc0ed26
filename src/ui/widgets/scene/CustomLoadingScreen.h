#pragma once

#include "engine/Engine.h"
#include "engine/pointers/EventSystem.h"

// An overlay, faded by the canvas group beside it. It counts as up from the start, so `Play` does
// nothing until a `Stop` has run its course.
class CustomLoadingScreen : public Component {
 public:
  void Play(bool disableEventSystem);
  // Clears at once, and deactivates its object a second later.
  void Stop();

 private:
  // The one that it has switched off.
  Ref<EventSystem> _eventSystem;
  bool _isActive = true;

  ENGINE_COMPONENT(CustomLoadingScreen, Component, Operations(Play, Stop));
};
