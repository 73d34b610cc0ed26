#include "games/spellnook/common/SpellnookScenesManager.h"

#include "engine/physics/touch/Gestures.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/common/LoadingScreen.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "shell/services/screens/UIController.h"
#include "ui/screens/ScreenSignals.h"

namespace Spellnook {

using Game::ScenesScript::GlobalSceneManager;

void SpellnookScenesManager::OnCreate() {
  Instance = this;
  // The app's loading screen, up while the game's scene loads, stays until the hub is there.
  if (GlobalSceneManager::Instance) GlobalSceneManager::Instance->SelfInitializeScreen = true;
  UserPreferences::Instance()->IsFromMainMenu = false;
}

void SpellnookScenesManager::LoadScene(SceneName sceneName) {
  // Without the app's scene manager, as in a test of the game alone, the game switches freely.
  bool appTookOver =
      GlobalSceneManager::Instance && !GlobalSceneManager::Instance->SelfInitializeScreen;
  if (_isSwitching || appTookOver) {
    Log::Warning("Scene load is already in progress!");
    return;
  }
  _isSwitching = true;
  LoadSceneButtonPressed();
  _loadRoutine = StartRoutine(Switch(sceneName));
}

const SceneReference* SpellnookScenesManager::GetSceneReference(SceneName sceneName) const {
  return VezodOdod::CoreFramework::FindPlaceReference(_sceneReferences, sceneName);
}

Ref<SceneObject> SpellnookScenesManager::CurrentPlace() const {
  return _places.Place(_currentSceneName);
}

Task<> SpellnookScenesManager::Switch(SceneName target) {
  if (_currentSceneName == SceneName::Splash && target == SceneName::Menu) {
    Signals::Get<ToggleLoadingScreenSignal>().Dispatch(true);
    co_await Seconds(FirstSwitchSeconds);
  }
  if (_currentSceneName != SceneName::Splash && LoadingScreen::Instance) {
    // The screens are drawn above the cover: they go as it comes, not over the next place.
    if (UIController::Instance && UIController::Instance->HasActiveScreens())
      Signals::Get<HideAllScreensSignal>().Dispatch();
    LoadingScreen::Instance->Show();
    co_await Seconds(LoadingScreen::Instance->EffectDuration());
  }
  Tweens::KillAll(false);
  // A place may have switched gestures off; every switch gives them back.
  Gestures::SetEnabled(true);
  Gestures::SetDetectsInterface(true);
  Signals::Get<EnableScreenControllerSignal>().Dispatch(false);
  Signals::Get<HideAllScreensSignal>().Dispatch();
  if (UIController::Instance) UIController::Instance->ResetScreenCount();

  _loadingSceneName = target;
  LoadSceneStarted();

  const SceneReference* reference = GetSceneReference(target);
  if (!reference) {
    Log::Error("{} has no place to load!", EnumName(target));
    co_return Abandon();
  }
  if (_places.HasLivePlace()) {
    if (!_places.Knows(_currentSceneName)) {
      Log::Error("{} has not been found for unloading!", EnumName(_currentSceneName));
      co_return Abandon();
    }
    _places.Take(_currentSceneName);
    _places.Release();
    while (!_places.IsDone()) co_await NextFrame();
  }
  // Memory is freed between frames: the old place is gone before the new one is made.
  co_await NextFrame();

  _places.Make(reference->asset, {this, &SpellnookScenesManager::OnInstantiated});
  co_await Until([this] { return _places.IsDone(); });
  if (!_places.Succeeded()) {
    Log::Error("{} could not be made", EnumName(target));
    co_return Abandon();
  }
  _isSwitching = false;
}

void SpellnookScenesManager::OnInstantiated(const Delivery::InstanceHandle& handle) {
  if (!handle.Succeeded()) return;
  Signals::Get<EnableScreenControllerSignal>().Dispatch(true);
  _places.Keep(_loadingSceneName, handle.Result());
  _previousSceneName = _currentSceneName;
  _currentSceneName = _loadingSceneName;
  LoadSceneCompleted();
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
  if (_previousSceneName != SceneName::Splash && LoadingScreen::Instance)
    LoadingScreen::Instance->Hide();
}

void SpellnookScenesManager::Abandon() {
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
  if (LoadingScreen::Instance && LoadingScreen::Instance->IsShown())
    LoadingScreen::Instance->Hide();
  Signals::Get<EnableScreenControllerSignal>().Dispatch(true);
  _isSwitching = false;
}

}  // namespace Spellnook
