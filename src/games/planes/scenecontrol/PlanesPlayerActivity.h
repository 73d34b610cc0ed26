// The flight's own watch on the screen (the shell's `PlayerActivity` serves the other games):
// whether the child is touching the screen, and long spells without a touch: every 7 s without one
// the planes hero may do something to catch the eye.
#pragma once

#include "engine/Engine.h"

namespace Planes {

class PlanesPlayerActivity : public Component {
 public:
  enum class ActivityStates { Active, Inactive, LongInactivity };

  static inline Event<> onActivityAction;
  static inline Event<> onLongInactivityAction;

  void OnActivity();
  void OnInactivity();
  void OnLongInactivity();
  void ChangeActivityOnTouch();
  // The same rule with the mouse button.
  void ChangeActivityOnEditor();
  ActivityStates CurrentActivity() const { return _currentActivity; }

 private:
  void OnFirstFrame() override { _timeEndTapOrDrag = Time::Now(); }
  void OnFrame() override { ChangeActivityOnTouch(); }
  void CheckLongInactivity();

  float _longInactivityDuration = 7;
  ActivityStates _currentActivity = ActivityStates::Inactive;
  bool _touchBegan = false;
  double _timeEndTapOrDrag = 0;

  ENGINE_COMPONENT(PlanesPlayerActivity, Component, Fields((_longInactivityDuration, AtLeast(0))));
};

}  // namespace Planes
