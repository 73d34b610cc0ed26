#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"
#include "shell/services/scenes/GlobalSceneManager.h"

// Turns the back key into a click and an event, except during a load.
class AndroidNativeBackButtonEventProvider : public Component {
  void OnFrame() override {
    if (!Input::WasKeyPressed(Key::Back) || !GlobalSceneManager::Instance->IsLoadingScreenHidden)
      return;
    if (_lastClickTime > Time::Now() - ClickFilterInterval) return;
    _lastClickTime = Time::Now();
    if (_buttonToTrigger && _buttonToTrigger->IsInteractable()) _buttonToTrigger->Click();
    _backButtonClicked();
  }

  float ClickFilterInterval = 0.5f;
  Ref<Button> _buttonToTrigger;
  Event<> _backButtonClicked;
  double _lastClickTime = 0;

  ENGINE_COMPONENT(AndroidNativeBackButtonEventProvider, Component,
                   Fields(ClickFilterInterval, _buttonToTrigger, _backButtonClicked));
};
