/*
 * Switches the touch blocker on and off, each after its own delay, as screens open and close.
 * Signals heard between `OnEnable` and `OnDisable` schedule the calls, and `SetBlocking` carries
 * them out.
 */
#include "games/spellnook/ui/TouchInputStateSwitcher.h"

#include "shell/services/screens/UIController.h"
#include "ui/screens/ScreenSignals.h"

namespace Spellnook::UI::Components {

void TouchInputStateSwitcher::EnableTouchBlocker() {
  _enableTween = Tweens::DelayedCall(_delayToEnable, this, [this] { SetBlocking(true); });
}

void TouchInputStateSwitcher::DisableTouchBlocker() {
  _disableTween = Tweens::DelayedCall(_delayToDisable, this, [this] { SetBlocking(false); });
}

// Closing one of several screens keeps the blocker: going from two to one leaves an active screen,
// so nothing is scheduled. A missing controller counts as no screens, so that the blocker is not
// left on.
void TouchInputStateSwitcher::DisableTouchBlockerOnNoScreen() {
  Ref<UIController> controller = UIController::Instance;
  if (!controller || !controller->HasActiveScreens()) DisableTouchBlocker();
}

void TouchInputStateSwitcher::SetBlocking(bool blocking) {
  if (_touchBlocker) _touchBlocker->SetEnabled(blocking);
}

void TouchInputStateSwitcher::OnEnable() {
  Signals::Get<ActiveScreenCountIncrementedSignal>().AddListener(
      this, &TouchInputStateSwitcher::EnableTouchBlocker);
  Signals::Get<ActiveScreenCountDecrementedSignal>().AddListener(
      this, &TouchInputStateSwitcher::DisableTouchBlockerOnNoScreen);
  Signals::Get<HideAllScreensSignal>().AddListener(this,
                                                   &TouchInputStateSwitcher::DisableTouchBlocker);
}

void TouchInputStateSwitcher::OnDisable() {
  Signals::Get<ActiveScreenCountIncrementedSignal>().RemoveListener(
      this, &TouchInputStateSwitcher::EnableTouchBlocker);
  Signals::Get<ActiveScreenCountDecrementedSignal>().RemoveListener(
      this, &TouchInputStateSwitcher::DisableTouchBlockerOnNoScreen);
  Signals::Get<HideAllScreensSignal>().RemoveListener(
      this, &TouchInputStateSwitcher::DisableTouchBlocker);
}

void TouchInputStateSwitcher::OnDestroy() {
  // `OnDisable` removes the listeners but leaves the delayed calls alone; the ones held here are
  // stopped before the object they use is gone.
  _enableTween.Kill();
  _disableTween.Kill();
}

}  // namespace Spellnook::UI::Components
