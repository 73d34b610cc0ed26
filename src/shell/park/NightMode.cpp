/*
 * Chooses the park's day or night look and applies its colours to sprites. On the first frame a
 * stored mode wins; a stored 0 means no choice, and the clock decides instead. Both that start and
 * a toggle go through SwitchTo, which stores the mode and announces it, and the skins then tint
 * their renderers.
 */
#include "shell/park/NightMode.h"

#include <ctime>

#include "analytics/AppTrackZolt.h"
#include "engine/describe/Enum.h"
#include "shell/services/preferences/UserPreferences.h"

Mode NightModeController::GetModeFromInt(int intMode) {
  if (intMode < -1 || intMode > 1) throw std::out_of_range("intMode in not in a range");
  return static_cast<Mode>(intMode);
}

// Both bounds are inclusive: 8:00 to 20:59 local time gives day, 21:00 to 7:59 gives night.
Mode NightModeController::DetectCurrentMode() {
  std::time_t now = std::chrono::system_clock::to_time_t(Time::Calendar());
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour >= DayStartHour && local.tm_hour <= NightStartHour ? Mode::day : Mode::night;
}

void NightModeController::OnFirstFrame() {
  int stored = UserPreferences::Instance()->ViewMode();
  SwitchTo(GetModeFromInt(stored != 0 ? stored : static_cast<int>(DetectCurrentMode())), false);
}

void NightModeController::OnDestroy() {
  // Another controller may already have put itself in `instance`, so only its own entry is
  // cleared.
  if (instance.Get() == this) instance = {};
  UserPreferences::Instance()->Save();
}

void NightModeController::SwitchTo(Mode mode, bool automatic) {
  // Asking for the current look does nothing at all: no sound, no stored value, no signal.
  if (mode == _currentMode) return;
  if (transitionSound) transitionSound->Play();
  _currentMode = mode;
  if (!automatic) UserPreferences::Instance()->SetViewMode(static_cast<int>(mode));
  Signals::Get<ModeChangedSignal>().Dispatch(mode);
  AppTrackZolt::Current().SendChangeDayNightEvent(EnumName(mode));
}

void NightModeController::Toggle() {
  UserPreferences::Instance()->SetTutorialStepsComplete(4);
  SwitchTo(GetOppositeMode(_currentMode), false);
}

void NightModeController::ResetViewMode() { UserPreferences::Instance()->SetViewMode(0); }

void NightModeColor::ChangeSkinByMode(Mode mode) {
  if (_spriteRenderer) _spriteRenderer->SetColor(mode == Mode::night ? colorNight : colorDay);
}

void NightModeFrontObjects::OnCreate() {
  _spriteRenderer = Object().GetComponentsInChildren<SpriteRenderer>(Search::All);
}

void NightModeFrontObjects::ChangeSkinByMode(Mode mode) {
  for (auto& renderer : _spriteRenderer) {
    if (renderer) renderer->SetColor(mode == Mode::night ? colorNight : colorDay);
  }
}
