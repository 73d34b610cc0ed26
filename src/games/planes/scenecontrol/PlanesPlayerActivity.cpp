/*
 * Turns touches into three states and two events: a touch makes the state active, its end starts a
 * quiet clock, and a quiet spell that outlasts the limit raises the long-inactivity event.
 */
#include "games/planes/scenecontrol/PlanesPlayerActivity.h"

#include "engine/input/Input.h"

namespace Planes {

void PlanesPlayerActivity::OnActivity() {
  onActivityAction();
  _currentActivity = ActivityStates::Active;
}

void PlanesPlayerActivity::OnInactivity() {
  _currentActivity = ActivityStates::Inactive;
  _timeEndTapOrDrag = Time::Now();
}

void PlanesPlayerActivity::OnLongInactivity() {
  onLongInactivityAction();
  _currentActivity = ActivityStates::LongInactivity;
  // Restarts the clock, so the event repeats: with 7 s, quiet from 10 s raises it just after 17 s
  // and again just after 24 s.
  _timeEndTapOrDrag = Time::Now();
}

void PlanesPlayerActivity::CheckLongInactivity() {
  if (_currentActivity != ActivityStates::Active &&
      Time::Now() > _timeEndTapOrDrag + _longInactivityDuration) {
    OnLongInactivity();
  }
}

void PlanesPlayerActivity::ChangeActivityOnTouch() {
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

void PlanesPlayerActivity::ChangeActivityOnEditor() {
  if (Input::WasPointerPressed()) {
    OnActivity();
  } else if (Input::WasPointerReleased()) {
    OnInactivity();
  } else {
    CheckLongInactivity();
  }
}

}  // namespace Planes
