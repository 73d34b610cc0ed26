/*
 * Turns the signals of popups into a running count, and announces each change of it with a signal
 * of its own. It listens only while enabled, so what is shown or hidden in the meantime is not
 * counted, and the count is kept as it was.
 */
#include "shell/services/screens/UIController.h"

#include "core/signals/AppSignals.h"
#include "shell/services/sound/SoundsPlayer.h"
#include "ui/screens/ScreenSignals.h"
#include "ui/widgets/ShellSignals.h"

void UIController::PlayClickSound() {
  auto player = Fenra::Common::SoundsPlayer::Instance;
  if (Instance && player) player->PlaySoundOneShot(Instance->clickSound);
}

void UIController::ShowProcessingScreen() { Signals::Get<ShowProcessingSignal>().Dispatch(true); }
void UIController::HideProcessingScreen() { Signals::Get<ShowProcessingSignal>().Dispatch(false); }

void UIController::OnEnable() {
  Signals::Get<ScreenShowedSignal>().AddListener(this, &UIController::OnScreenShowed);
  Signals::Get<HideActiveScreenSignal>().AddListener(this, &UIController::OnHideActiveScreen);
  Signals::Get<ShellClickSoundSignal>().AddListener(this, [] { PlayClickSound(); });
}

void UIController::OnDisable() {
  Signals::Get<ScreenShowedSignal>().RemoveListenersOf(this);
  Signals::Get<HideActiveScreenSignal>().RemoveListenersOf(this);
  Signals::Get<ShellClickSoundSignal>().RemoveListenersOf(this);
}

void UIController::OnScreenShowed() {
  // Counted before the dispatch, so that a listener which asks `HasActiveScreens` gets the new
  // state.
  ++_activeScreensCount;
  Signals::Get<ActiveScreenCountIncrementedSignal>().Dispatch();
}

void UIController::OnHideActiveScreen() {
  // A request with nothing open is ignored, which keeps the count from going below zero: one show
  // and two hides give 1, 0, 0 and a single decrement signal.
  if (!HasActiveScreens()) return;
  --_activeScreensCount;
  Signals::Get<ActiveScreenCountDecrementedSignal>().Dispatch();
}
