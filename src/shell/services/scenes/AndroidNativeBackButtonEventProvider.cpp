/*
 * Checks the back key each frame and relays a press that passes the filters.
 */
#include "shell/services/scenes/AndroidNativeBackButtonEventProvider.h"

#include "engine/input/Input.h"
#include "shell/services/scenes/GlobalSceneManager.h"

void AndroidNativeBackButtonEventProvider::OnFrame() {
  if (!Input::WasKeyPressed(Key::Back)) return;
  if (!GlobalSceneManager::Instance || !GlobalSceneManager::Instance->IsLoadingScreenHidden) return;
  // At 0.5, after a press at 10.0 one at 10.3 is dropped.
  if (_lastClickTime > Time::Now() - ClickFilterInterval) return;
  _lastClickTime = Time::Now();
  if (_buttonToTrigger && _buttonToTrigger->IsInteractable()) _buttonToTrigger->Click();
  _backButtonClicked();
}
