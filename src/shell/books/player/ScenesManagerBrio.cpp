/*
 * Loads scenes one at a time and keeps a stack of those to go back to, while the back button
 * decides what a press should close or leave. A load sets the loading flag, which raises the
 * loading screen and tells listeners, and a coroutine then waits for the scene. Only when the
 * scene is in does the stack change; success and failure both clear the flag, and listeners learn
 * from the scene's name which it was.
 */
#include "shell/books/player/ScenesManagerBrio.h"

#include "analytics/AppTrackZolt.h"
#include "bookplayer/Player.h"
#include "bookplayer/host/PlayerStoreBinding.h"
#include "engine/input/Input.h"
#include "shell/books/player/PlayerManager.h"
#include "shell/books/popups/GameWindow.h"
#include "shell/books/popups/PopupManager.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "ui/screens/ScreenController.h"

namespace Vezododod::ZoltGame::Legacy {

void ScenesManagerBrio::OnCreate() {
  Instance = this;
  Object().KeepAcrossScenes();
}

// Listeners are given `_currentScene`, so callers must set it before they clear the flag.
void ScenesManagerBrio::SetIsLoadingScene(bool loading) {
  if (loading == _loadingScene) return;
  _loadingScene = loading;
  if (loading) {
    Signals::Get<ToggleLoadingScreenSignal>().Dispatch(true);
    OnStratLoadingScene(_currentScene);
  } else {
    // In the player the book hides the loading screen itself, once its first page is in.
    if (_currentScene != BookPlayer::Player::SceneName) {
      Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
    }
    OnDoneLoadingScene(_currentScene);
  }
}

bool ScenesManagerBrio::CanLoadScene() const {
  return PopupManager::GetBakStackSize() == 0 && !_loadingScene;
}

bool ScenesManagerBrio::LoadNextScene(const std::string& nextScene) {
  if (!CanLoadScene()) return false;
  // Before the first load no scene has been recorded, so the engine is asked which one is active.
  std::string left = _currentScene.empty() ? Scenes::Active().Name() : _currentScene;
  _currentScene = nextScene;
  SetIsLoadingScene(true);
  StartRoutine(Load(nextScene, LoadingMode::LoadNext, left));
  return true;
}

bool ScenesManagerBrio::LoadPreviousScene() {
  if (!CanLoadScene() || _scenesStack.empty()) return false;
  SetIsLoadingScene(true);
  StartRoutine(Load(_scenesStack.back(), LoadingMode::LoadPrevious, {}));
  return true;
}

void ScenesManagerBrio::ReloadCurrentScene() {
  if (_loadingScene) return;
  PopupManager::Hide();
  SetIsLoadingScene(true);
  StartRoutine(Load(_currentScene, LoadingMode::ReloadCurrent, {}));
}

void ScenesManagerBrio::ReloadMainMenu() {
  if (_currentScene != MenuScene) return;
  PopupManager::HideAll();
  ReloadCurrentScene();
}

// For a scene left by other means, as PlayerManager::Quit does: nothing is loaded, only the record
// steps back.
void ScenesManagerBrio::PopScene() {
  if (_scenesStack.empty()) return;
  _currentScene = _scenesStack.back();
  _scenesStack.pop_back();
}

// Takes its strings by value, because a reference to the stack's last entry would dangle after
// pop_back, and `scene` is read after it.
Task<> ScenesManagerBrio::Load(std::string scene, LoadingMode mode, std::string left) {
  try {
    co_await Scenes::Load(scene);
  } catch (const std::exception& error) {
    Log::Error("[ScenesManagerBrio] {}: {}", scene, error.what());
    // Puts the old name back before the flag clears; PlayerManager sees by it that the player's
    // scene did not load.
    if (mode == LoadingMode::LoadNext) _currentScene = left;
    SetIsLoadingScene(false);
    co_return;
  }
  // With A on the stack and B current, loading C leaves A, B; going back loads B and leaves A.
  // Popping only now keeps the way back if the load fails.
  if (mode == LoadingMode::LoadPrevious) _scenesStack.pop_back();
  if (mode == LoadingMode::LoadNext) _scenesStack.push_back(left);
  _currentScene = scene;
  SetIsLoadingScene(false);
}

void BackButton::OnFrame() {
  if (Input::WasKeyPressed(Key::Back)) Back();
}

bool BackButton::IsAScreenOpen() {
  return std::ranges::any_of(FindComponents<VelmoCore::UI::ScreenController>(),
                             [](const auto& screens) { return screens->GetActiveScreensCount(); });
}

// One press does one thing: the nearest layer takes it, first a popup, then an open screen, and
// only then the scene itself.
void BackButton::Back() {
  ScenesManagerBrio* scenes = ScenesManagerBrio::Instance.Get();
  if (scenes && scenes->IsLoadingScene()) return;
  if (PopupManager::GetBakStackSize() > 0) return PopupManager::HideBack();
  // The flag is cleared as it is read, so it swallows a single press.
  if (std::exchange(_screenWasOpen, false) || IsAScreenOpen()) return;
  if (isGoToMenuDessa) {
    if (!GlobalSceneManager::Instance || !GlobalSceneManager::Instance->IsLoadingScreenHidden)
      return;
    if (PlayerManager::instance) PlayerManager::instance->IsTales = false;
    AppTrackZolt::Current().SendEventTapOnHomeInMiniGame();
    UserPreferences::Instance()->IsFromMainMenu = false;
    GlobalSceneManager::Instance->LoadScene(sceneForLoading);
    return;
  }
  if (!scenes || scenes->ScenesBackStack().empty()) return ShowQuit();
  if (isPlayerScene) {
    // The player is left through the binding, where PlayerManager has hooked its Quit, and not by
    // loading the previous scene here.
    if (auto binding = BookPlayer::PlayerStoreBinding::instance) binding->SwitchBackToStore();
  } else {
    scenes->LoadPreviousScene();
  }
}

void BackButton::ShowQuit() {
  if (GameWindow::instance) GameWindow::instance->ShowQuit();
}

}  // namespace Vezododod::ZoltGame::Legacy
