#include "games/vehicles/LockTouches.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Application.h"

namespace Vehicles {

Ref<EventSystem> LockTouches::GetEventSystem() {
  if (_eventSystem) return _eventSystem;
  _eventSystem = EventSystem::Current();
  if (_eventSystem) {
    // A finger that rests on a dense screen wanders; a fresh system is made no twitchier.
    int threshold = _eventSystem->DragThreshold();
    int scaled = static_cast<int>(std::trunc(threshold * Screen::Dpi() / ThresholdDpi));
    _eventSystem->SetDragThreshold(std::max(threshold, scaled));
  }
  return _eventSystem;
}

void LockTouches::Lock() {
  if (Ref<EventSystem> events = GetEventSystem()) events->SetEnabled(false);
}

void LockTouches::Unlock() {
  if (_eventSystem) _eventSystem->SetEnabled(true);
}

}  // namespace Vehicles
