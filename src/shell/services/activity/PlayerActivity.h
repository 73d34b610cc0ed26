#pragma once

#include "core/signals/Signals.h"

namespace Common::PlayerActivity {

// A touch has begun after a pause.
struct PlayerActivitySignal : ASignal<> {};
// The last finger has left the screen.
struct PlayerInactivitySignal : ASignal<> {};
// Nobody has touched it for a while. Repeated for as long as the pause lasts.
struct PlayerLongInactivitySignal : ASignal<> {};
// Starts the detectors that were told to wait.
struct EnablePlayerActivityTimerSignal : ASignal<> {};

enum class ActivityStates { Active, Inactive, LongInactivity };

// Watches the screen for pauses, so that its scene can give a hint. It counts scaled time.
class PlayerActivity : public Component {
 public:
  void EnableTimer();
  void UpdateTimer() { _timer = Time::Now(); }

  bool IsActivity() const;
  bool IsInactivity() const;
  bool IsLongInactivity() const;

  void HandleActivity();
  void HandleInactivity();
  void HandleLongInactivity() { OnLongInactivity(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override { UpdateTimer(); }
  void OnFrame() override;

  void OnActivity();
  void OnInactivity();
  void OnLongInactivity();

  bool _canTimerTick = true;
  float _longInactivityDuration = 10;
  Event<> _activityOccured, _inactivityOccured, _longInactivityOccured;
  // When the pause began or was last reported.
  double _timer = 0;
  ActivityStates _currentActivity = ActivityStates::Inactive;
  // A touch was seen and has not ended yet.
  bool _isTouchStarted = false;

  ENGINE_COMPONENT(PlayerActivity, Component,
                   Fields(_canTimerTick, (_longInactivityDuration, AtLeast(0)), _activityOccured,
                          _inactivityOccured, _longInactivityOccured),
                   Operations(EnableTimer, UpdateTimer));
};

class EnablePlayerActivityTimerDispatcher : public Component {
 public:
  void EnablePlayerActivityTimer() { Signals::Get<EnablePlayerActivityTimerSignal>().Dispatch(); }

  ENGINE_COMPONENT(EnablePlayerActivityTimerDispatcher, Component,
                   Operations(EnablePlayerActivityTimer));
};

}  // namespace Common::PlayerActivity
