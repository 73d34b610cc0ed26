#pragma once

#include <string>

#include "core/scene/ComponentSingleton.h"

struct ConstantScenes {
  static constexpr const char* TransitionScene = "TransitionScene";
  static constexpr const char* Splash = "Splash";
};

namespace VelmoCore::Utils::SceneTransition {

// Goes from one numbered scene to another by way of "TransitionScene". The target is held back
// until a listener of `SceneLoadDone90` allows it.
class SceneTransition : public ComponentSingleton<SceneTransition> {
 public:
  void LoadScene(std::string sceneName, float delayTime);
  // Never goes back to scene 0, which starts the app.
  void LoadPreviousScene();
  void AllowSceneActivation() { _operation.AllowActivation(true); }

  void SceneLoadStarted(const std::string& nameScene) { SceneLoadStart(); }
  void SceneLoadComplete(const std::string& sceneToLoad);

  // Empty, and -1, when there is no such numbered scene.
  static std::string GetSceneNameFromBuildIndex(int index);
  static int GetSceneBuildIndexFromName(const std::string& sceneName);

  Event<> SceneLoadStart, SceneLoadDone90, SceneLoadDone100;
  Event<float> SceneLoadProgress;

 private:
  void OnAwakened() override { _lastLoadedSceneName = Scenes::Active().Name(); }
  Task<> LoadRoutine(std::string sceneName, float delayTime);

  SceneLoad _operation;
  Task<> _sceneLoadRoutine;
  std::string _lastLoadedSceneName;

  ENGINE_COMPONENT(SceneTransition, ComponentSingleton<SceneTransition>,
                   Operations(LoadPreviousScene, AllowSceneActivation));
};

}  // namespace VelmoCore::Utils::SceneTransition
