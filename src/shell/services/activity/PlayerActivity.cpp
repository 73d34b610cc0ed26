#include "shell/services/activity/PlayerActivity.h"

#include "engine/input/Input.h"

namespace Common::PlayerActivity {

void PlayerActivity::EnableTimer() {
  _canTimerTick = true;
  UpdateTimer();
}

bool PlayerActivity::IsActivity() const {
  return Input::TouchCount() > 0 && _currentActivity != ActivityStates::Active;
}

bool PlayerActivity::IsInactivity() const {
  return Input::TouchCount() == 0 && _currentActivity == ActivityStates::Active;
}

bool PlayerActivity::IsLongInactivity() const {
  return _currentActivity != ActivityStates::Active &&
         Time::Now() > _timer + _longInactivityDuration;
}

void PlayerActivity::OnEnable() {
  Signals::Get<EnablePlayerActivityTimerSignal>().AddListener(this, &PlayerActivity::EnableTimer);
}

void PlayerActivity::OnDisable() {
  Signals::Get<EnablePlayerActivityTimerSignal>().RemoveListenersOf(this);
}

template <class Signal>
void PlayerActivity::Enter(ActivityStates state, const Event<>& occured) {
  _currentActivity = state;
  UpdateTimer();
  Signals::Get<Signal>().Dispatch();
  occured();
}

void PlayerActivity::OnFrame() {
  if (!_canTimerTick) return;
  if (IsActivity()) {
    Enter<PlayerActivitySignal>(ActivityStates::Active, _activityOccured);
  } else if (IsInactivity()) {
    Enter<PlayerInactivitySignal>(ActivityStates::Inactive, _inactivityOccured);
  } else if (IsLongInactivity()) {
    Enter<PlayerLongInactivitySignal>(ActivityStates::LongInactivity, _longInactivityOccured);
  }
}

}  // namespace Common::PlayerActivity
