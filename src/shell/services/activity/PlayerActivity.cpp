/*
 * Turns the touch count into three states, checked once a frame. A touch makes the state Active,
 * the release of the last finger makes it Inactive, and too long a pause makes it LongInactivity.
 * Each step sends a global signal and then the component's own event.
 */
#include "shell/services/activity/PlayerActivity.h"

#include "engine/input/Input.h"

namespace Common::PlayerActivity {

void PlayerActivity::EnableTimer() {
  // Restarting the timer here keeps the time spent waiting from counting as a pause.
  _canTimerTick = true;
  UpdateTimer();
}

bool PlayerActivity::IsActivity() const {
  // The state check lets a held finger report once; further fingers report nothing until all are
  // lifted.
  return Input::TouchCount() > 0 && _currentActivity != ActivityStates::Active;
}

bool PlayerActivity::IsInactivity() const { return Input::TouchCount() == 0 && _isTouchStarted; }

bool PlayerActivity::IsLongInactivity() const {
  // With a duration of 10, a release at 100 is reported on the first frame after 110, and then
  // about every 10 more, because each report restarts the timer.
  return _currentActivity != ActivityStates::Active &&
         Time::Now() > _timer + _longInactivityDuration;
}

void PlayerActivity::OnEnable() {
  Signals::Get<EnablePlayerActivityTimerSignal>().AddListener(this, &PlayerActivity::EnableTimer);
}

void PlayerActivity::OnDisable() {
  Signals::Get<EnablePlayerActivityTimerSignal>().RemoveListenersOf(this);
}

void PlayerActivity::HandleActivity() {
  _isTouchStarted = true;
  OnActivity();
}

void PlayerActivity::HandleInactivity() {
  _isTouchStarted = false;
  OnInactivity();
}

// The pause is counted from the release, so a touch leaves the timer alone.
void PlayerActivity::OnActivity() {
  _currentActivity = ActivityStates::Active;
  Signals::Get<PlayerActivitySignal>().Dispatch();
  _activityOccured();
}

void PlayerActivity::OnInactivity() {
  _currentActivity = ActivityStates::Inactive;
  UpdateTimer();
  Signals::Get<PlayerInactivitySignal>().Dispatch();
  _inactivityOccured();
}

void PlayerActivity::OnLongInactivity() {
  _currentActivity = ActivityStates::LongInactivity;
  UpdateTimer();
  Signals::Get<PlayerLongInactivitySignal>().Dispatch();
  _longInactivityOccured();
}

void PlayerActivity::OnFrame() {
  // While this is false, touches go unnoticed too, not just pauses.
  if (!_canTimerTick) return;
  if (IsActivity()) {
    HandleActivity();
  } else if (IsInactivity()) {
    HandleInactivity();
  } else if (IsLongInactivity()) {
    HandleLongInactivity();
  }
}

}  // namespace Common::PlayerActivity
