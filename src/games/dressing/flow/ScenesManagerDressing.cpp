/*
 * Runs one sub-scene change at a time as a routine: it raises the loading screen, shuts the other
 * screens, takes down the sub-scene shown, then instantiates the new template. `OnInstantiated` is
 * the callback of that last step and makes the loaded name the current one. The sub-scene's
 * instance is filed under that name, which is how the next load finds what to destroy.
 */
#include "games/dressing/flow/ScenesManagerDressing.h"

#include "shell/services/scenes/GlobalSceneManager.h"
#include "ui/screens/ScreenSignals.h"

namespace Dressing {

void ScenesManagerDressing::OnCreate() { Instance = this; }

// The flag goes up before the routine starts, so a `LoadSceneStart` listener that asks for another
// load is refused.
void ScenesManagerDressing::LoadScene(SceneName sceneName) {
  if (_isLoading) {
    Log::Warning("Scene load is already in progress!");
    return;
  }
  _isLoading = true;
  _loadRoutine = StartRoutine(LoadSceneAsync(sceneName));
}

const SceneReference* ScenesManagerDressing::GetSceneReference(SceneName sceneName) const {
  return kit::FindPlaceReference(sceneReferences, sceneName);
}

Task<> ScenesManagerDressing::LoadSceneAsync(SceneName loadingScene) {
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(true);
  // This also stops a pending hide from the load before: a load begun 0.1 s after an arrival would
  // otherwise lose its loading screen 0.15 s later.
  Tweens::KillAll(false);
  Signals::Get<EnableScreenControllerSignal>().Dispatch(false);
  Signals::Get<HideAllScreensSignal>().Dispatch();

  _loadingSceneName = loadingScene;
  LoadSceneStart();

  const SceneReference* reference = GetSceneReference(loadingScene);
  if (!reference) {
    Log::Error("{} has no template to load!", EnumName(loadingScene));
    _isLoading = false;
    co_return;
  }

  if (_places.HasHandle()) {
    if (!_places.Knows(_currentSceneName)) {
      // The handle may be left from an earlier visit, whose sub-scene went with its root scene.
      // Nothing is left to unload then, and the child must not be left behind a loading screen.
      Log::Error("{} has not been found for unloading!", EnumName(_currentSceneName));
    } else {
      if (Ref<SceneObject> instance = _places.Take(_currentSceneName)) instance->Destroy();
      _places.Release();
      while (!_places.IsDone()) co_await NextFrame();
    }
  }

  _places.Make(reference->asset, {this, &ScenesManagerDressing::OnInstantiated});
  co_await Until([this] { return _places.IsDone(); });
  _isLoading = false;
}

void ScenesManagerDressing::OnInstantiated(const Delivery::InstanceHandle& handle) {
  Signals::Get<EnableScreenControllerSignal>().Dispatch(true);
  _places.Keep(_loadingSceneName, handle.Result());
  // Set before `LoadSceneComplete`, so that listeners reading `CurrentSceneName` get the sub-scene
  // that has just arrived.
  _currentSceneName = _loadingSceneName;
  LoadSceneComplete();

  _loadingScreenDelayTween.Kill();
  _loadingScreenDelayTween = Tweens::DelayedCall(
      LoadingScreenDelay, this, [] { Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false); });
}

}  // namespace Dressing
