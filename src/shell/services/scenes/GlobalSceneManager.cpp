/*
 * Loads scenes, with a loading screen in front, and announces the start and end of each load. A
 * request is first resolved to its real target, then `StartLoad` prepares the flags and the
 * screen, `Load` awaits the scene, and `Complete` runs the callbacks and hides the screen after a
 * delay. A scene that sets `SelfInitializeScreen` while it loads takes over the ending and reports
 * it through `SceneLoadCompleted`. A scene that fails to load is replaced by the menu.
 */
#include "shell/services/scenes/GlobalSceneManager.h"

#include "core/scene/AssetMaster.h"
#include "core/signals/SceneTransition.h"
#include "engine/delivery/Delivery.h"

namespace Game::ScenesScript {

// The vehicle games learn of the menu's load by these.
static_assert(SceneTransition::MenuKey == std::string_view(GlobalSceneManager::MenuKey));
static_assert(SceneTransition::MenuSceneName ==
              std::string_view(GlobalSceneManager::MenuSceneName));

void GlobalSceneManager::OnCreate() {
  Instance = this;
  Object().KeepAcrossScenes();
  AnySceneLoadStarted.Add(this, [] { Signals::Get<AnySceneLoadStartedSignal>().Dispatch(); });
}

void GlobalSceneManager::OnEnable() {
  Signals::Get<ToggleLoadingScreenSignal>().AddListener(this,
                                                        &GlobalSceneManager::ToggleLoadingScreen);
}

void GlobalSceneManager::OnDisable() {
  Signals::Get<ToggleLoadingScreenSignal>().RemoveListenersOf(this);
}

void GlobalSceneManager::ToggleLoadingScreen(bool state) {
  _loadingScreen->SetActive(state);
  IsLoadingScreenHidden = !state;
}

void GlobalSceneManager::LoadScene(const std::string& sceneName, Callback<> onLoadStarted,
                                   Callback<> onLoadCompleted, float delay, bool canShow,
                                   bool canHide) {
  std::string scene = MenuOrReturnMenu(sceneName);
  StartLoad(onLoadStarted, canShow);
  Load({std::move(scene), std::move(onLoadCompleted), delay, canHide}, false);
}

void GlobalSceneManager::LoadSceneWithSceneTransition(const std::string& sceneName,
                                                      Callback<> onLoadStarted,
                                                      Callback<> onLoadCompleted, float delay,
                                                      bool canShow, bool canHide) {
  ::SceneTransition::OnSceneLoadBegin(sceneName);
  std::string scene = MenuOrReturnMenu(sceneName);
  StartLoad(onLoadStarted, canShow);
  Load({std::move(scene), std::move(onLoadCompleted), delay, canHide}, true);
}

// Diverts requests for the menu while `ReturnMenu` is set. If that is "Boats", leaving a race for
// the menu leads to "Boats"; asking again from "Boats" clears it and leads to the real menu. Other
// names pass unchanged.
std::string GlobalSceneManager::MenuOrReturnMenu(const std::string& sceneName) {
  if (ReturnMenu.empty() || (sceneName != MenuKey && sceneName != MenuSceneName)) return sceneName;
  if (CurrentSceneName() != ReturnMenu) return ReturnMenu;
  ReturnMenu.clear();
  return sceneName;
}

void GlobalSceneManager::LoadSceneWithLoadableAsset(const std::string& sceneName, TemplateKey asset,
                                                    float delay, bool canShow, bool canHide) {
  // Set before the load starts, so it is in place when the new scene comes up.
  LoadableAsset = std::move(asset);
  LoadScene(sceneName, {}, {}, delay, canShow, canHide);
}

void GlobalSceneManager::StartLoad(const Callback<>& onLoadStarted, bool canShowLoadingScreen) {
  // Marked as not hidden even if no screen is shown: this blocks the back key and lets
  // `CompleteOnce` run for this load.
  IsLoadingScreenHidden = SelfInitializeScreen = false;
  // A copy, since it may be held by a tween.
  Callback<> started = onLoadStarted;
  Tweens::KillAll();
  started();
  AnySceneLoadStarted();
  if (canShowLoadingScreen) ToggleLoadingScreen(true);
  // Read before the load begins, while the scene being left is still the current one.
  PreviousSceneName = CurrentSceneName();
}

Task<> GlobalSceneManager::Load(Ending ending, bool withTransition) {
  try {
    co_await Delivery::LoadScene(ending.sceneName);
  } catch (const Cancelled&) {
    // A cancelled load is no failure and must not lead to the menu.
    throw;
  } catch (const std::exception& error) {
    // With the menu itself failing there is nothing to fall back on, and trying again could repeat
    // forever.
    if (ending.sceneName == MenuKey || ending.sceneName == MenuSceneName) throw;
    // Otherwise the request for the menu below would be diverted to the same failing scene again.
    if (ending.sceneName == ReturnMenu) ReturnMenu.clear();
    Log::Error("The scene '{}' could not be loaded. {}", ending.sceneName, error.what());
    co_return LoadScene(MenuKey);
  }

  // The scene has claimed the ending, so neither callbacks nor hiding happen here.
  if (SelfInitializeScreen) co_return;
  if (!withTransition) co_return CompleteOnce(ending);
  Complete(ending);
  ::SceneTransition::OnSceneLoadEnd(ending.sceneName);
}

void GlobalSceneManager::SceneLoadCompleted(Callback<> onLoadCompleted, float delay, bool canHide,
                                            const std::string& sceneName) {
  CompleteOnce({sceneName, std::move(onLoadCompleted), delay, canHide});
}

// The flag is swapped to true and its old value decides, so a second report for the same load does
// nothing. It turns true before the delay has passed, while the screen may still be visible.
void GlobalSceneManager::CompleteOnce(const Ending& ending) {
  if (!std::exchange(IsLoadingScreenHidden, true)) Complete(ending);
}

void GlobalSceneManager::Complete(const Ending& ending) {
  ending.onLoadCompleted();
  AnySceneLoadCompleted();
  // Looks at the scene actually open, so it also holds when the menu was requested by its key.
  if (CurrentSceneName() == MenuSceneName) MainMenuLoadCompleted();

  // The first time, the menu hides the screen itself when it is ready.
  if (ending.sceneName == MenuKey && !std::exchange(firstMenuLoading, true)) return;
  Tweens::DelayedCall(ending.delay, this, [this, canHide = ending.canHide] {
    // Checked again after the delay, as the scene may have claimed the screen in the meantime.
    if (canHide && !SelfInitializeScreen) ToggleLoadingScreen(false);
  });
}

}  // namespace Game::ScenesScript
