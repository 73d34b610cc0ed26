#include "core/signals/AppSignals.h"
#include "engine/input/Input.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "ui/screens/ScreenButtons.h"
#include "ui/screens/ScreenController.h"
#include "ui/screens/ScreenSignals.h"

namespace Spellnook {

using Game::ScenesScript::GlobalSceneManager;

// The back key: closes the top screen; from a place, goes back to the hub; from the hub with no
// screen open, leaves the game. Deaf while the processing screen is shown.
class BackButtonPressProcessor : public Component {
 public:
  static inline Ref<BackButtonPressProcessor> Instance;

  void EnableBackButtonHandler(bool show) { _enable = !show; }

  // What the back key does, for the buttons that do the same.
  void GoBack() {
    int open = _screenController ? _screenController->GetActiveScreensCount() : 0;
    if (open > 0) Signals::Get<HideActiveScreenSignal>().Dispatch();
    switch (SpellnookScenesManager::Instance->CurrentSceneName()) {
      case SceneName::Splash:
        return;
      case SceneName::Menu:
        if (open == 0 && GlobalSceneManager::Instance)
          GlobalSceneManager::Instance->LoadScene(_homeScene.key, {}, {}, 0, true, true);
        return;
      default:
        if (open <= 1) SpellnookScenesManager::Instance->LoadScene(SceneName::Menu);
    }
  }

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override {
    Signals::Get<ShowProcessingSignal>().AddListener(
        this, &BackButtonPressProcessor::EnableBackButtonHandler);
  }
  void OnDisable() override {
    Signals::Get<ShowProcessingSignal>().RemoveListener(
        this, &BackButtonPressProcessor::EnableBackButtonHandler);
  }

  void OnFrame() override {
    if (Input::WasKeyPressed(Key::Back) && _enable) GoBack();
  }

  Ref<VelmoCore::UI::ScreenController> _screenController;
  SceneKey _homeScene{GlobalSceneManager::MenuKey};
  bool _enable = true;

  ENGINE_COMPONENT(BackButtonPressProcessor, Component,
                   Fields(_screenController, _homeScene, _enable),
                   Operations(EnableBackButtonHandler, GoBack));
};

// The close button of the school's screens does what the back key does: from a room, the screen
// closes on the way back to the hall, as the room's back arrow goes.
class CloseScreenAsBackKey : public VelmoCore::UI::CloseActiveScreen {
 public:
  void GoBack() {
    if (BackButtonPressProcessor::Instance)
      BackButtonPressProcessor::Instance->GoBack();
    else
      Close();
  }

 private:
  void OnCreate() override {
    CloseActiveScreen::OnCreate();
    for (const Ref<Button>& button : _buttons) {
      if (!button) continue;
      button->Clicked.RemoveAll();
      button->Clicked.Add(this, &CloseScreenAsBackKey::LockButtons);
      button->Clicked.Add(this, &CloseScreenAsBackKey::GoBack);
    }
  }

  ENGINE_COMPONENT(CloseScreenAsBackKey, VelmoCore::UI::CloseActiveScreen, Fields(),
                   Operations(GoBack));
};

}  // namespace Spellnook
