/*
 * Follows the screen's touch count or the pointer button through active, inactive and
 * long-inactive states. The moment of the last release, or of the last long-inactivity event, is
 * the base from which the next quiet spell is measured.
 */
#include "games/planes/scenecontrol/PlayerActivity.h"

#include "engine/input/Input.h"

namespace Planes {

void PlayerActivity::OnActivity() {
  onActivityAction();
  _currentActivity = ActivityStates::Active;
}

void PlayerActivity::OnInactivity() {
  _currentActivity = ActivityStates::Inactive;
  _timeEndTapOrDrag = Time::Now();
}

void PlayerActivity::OnLongInactivity() {
  onLongInactivityAction();
  _currentActivity = ActivityStates::LongInactivity;
  _timeEndTapOrDrag = Time::Now();
}

void PlayerActivity::CheckLongInactivity() {
  if (_currentActivity != ActivityStates::Active &&
      Time::Now() > _timeEndTapOrDrag + _longInactivityDuration) {
    OnLongInactivity();
  }
}

// While a finger stays down the state is already active, so later frames fall through to the last
// branch, which does nothing then.
void PlayerActivity::ChangeActivityOnTouch() {
  if (Input::TouchCount() > 0 && _currentActivity != ActivityStates::Active) {
    _touchBegan = true;
    OnActivity();
  } else if (Input::TouchCount() == 0 && _touchBegan) {
    _touchBegan = false;
    OnInactivity();
  } else {
    CheckLongInactivity();
  }
}

void PlayerActivity::ChangeActivityOnEditor() {
  if (Input::WasPointerPressed()) {
    OnActivity();
  } else if (Input::WasPointerReleased()) {
    OnInactivity();
  } else {
    CheckLongInactivity();
  }
}

}  // namespace Planes
