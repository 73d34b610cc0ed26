#include "games/dressing/flow/ScenesManagerDressing.h"

#include "shell/services/scenes/GlobalSceneManager.h"
#include "ui/screens/ScreenSignals.h"

namespace Dressing {

void ScenesManagerDressing::OnCreate() { Instance = this; }

void ScenesManagerDressing::LoadScene(SceneName sceneName) {
  if (_isLoading) {
    Log::Warning("Scene load is already in progress!");
    return;
  }
  _isLoading = true;
  _loadRoutine = StartRoutine(LoadSceneAsync(sceneName));
}

const SceneReference* ScenesManagerDressing::GetSceneReference(SceneName sceneName) const {
  for (const SceneReference& reference : sceneReferences)
    if (reference.name == sceneName) return &reference;
  return nullptr;
}

Task<> ScenesManagerDressing::LoadSceneAsync(SceneName loadingScene) {
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(true);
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

  if (_instantiateSceneOperation.IsValid()) {
    auto shown = _instantiatedAssets.find(_currentSceneName);
    if (shown == _instantiatedAssets.end()) {
      // The handle may be left from an earlier visit, whose sub-scene went with its root scene.
      // Nothing is left to unload then, and the child must not be left behind a loading screen.
      Log::Error("{} has not been found for unloading!", EnumName(_currentSceneName));
    } else {
      Ref<SceneObject> instance = shown->second;
      _instantiatedAssets.erase(shown);
      if (instance) instance->Destroy();
      _instantiateSceneOperation.Release();
      while (!_instantiateSceneOperation.IsDone()) co_await NextFrame();
    }
  }

  _instantiateSceneOperation = Delivery::Instantiate(reference->asset);
  _instantiateSceneOperation.OnCompleted({this, &ScenesManagerDressing::OnInstantiated});
  co_await Until([] { return _instantiateSceneOperation.IsDone(); });
  _isLoading = false;
}

void ScenesManagerDressing::OnInstantiated(const Delivery::InstanceHandle& handle) {
  Signals::Get<EnableScreenControllerSignal>().Dispatch(true);
  _instantiatedAssets[_loadingSceneName] = handle.Result();
  _currentSceneName = _loadingSceneName;
  LoadSceneComplete();

  _loadingScreenDelayTween.Kill();
  _loadingScreenDelayTween = Tweens::DelayedCall(
      LoadingScreenDelay, this, [] { Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false); });
}

}  // namespace Dressing
