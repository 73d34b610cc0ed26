// Holds all pointer input of the scene back while something must not be interrupted, such as the
// garage's departments sliding by.
//
// The scene's event system is fetched on the first lock, and fetched again once that one is
// gone, so a lock in the next scene locks that scene's.
#pragma once

#include "engine/Engine.h"
#include "engine/pointers/EventSystem.h"

namespace Vehicles {

class LockTouches {
 public:
  static void Lock();
  // Only what `Lock` fetched; nothing before the first lock.
  static void Unlock();
  // The scene's event system, fetched again once the one kept is gone. A fetched system's drag
  // threshold grows with the screen's density, once.
  static Ref<EventSystem> GetEventSystem();

 private:
  // Pixels of drag threshold for each 120 dots an inch.
  static constexpr float ThresholdDpi = 120;

  static inline Ref<EventSystem> _eventSystem;
};

}  // namespace Vehicles
