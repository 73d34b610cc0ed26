/*
 * Changes scenes behind a transition scene. LoadRoutine brings that scene in, unloads the previous
 * one, then loads the target additively with its activation held. Its events drive
 * SceneTransitionAnimation, which shows the cover at the start, allows activation once the target
 * is ready and hides the cover at the end. The transition scene is unloaded last, so something
 * stays loaded throughout.
 */
#include "core/scene/SceneTransition.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/render/view/Camera.h"

namespace VelmoCore::Utils::SceneTransition {
namespace {

constexpr float HeldProgress = 0.9f;

void UnloadIfLoaded(std::string_view name) {
  if (Ref<Scene> scene = Scenes::Find(name)) Scenes::Unload(*scene);
}

Task<> MakeActiveWhenLoaded(SceneLoad load) { Scenes::SetActive(*co_await load); }

}  // namespace

void SceneTransition::LoadScene(std::string sceneName, float delayTime) {
  // A request during a load is dropped, not queued, and the running load keeps its target.
  if (_sceneLoadRoutine.IsRunning()) {
    Log::Warning("Scene load already in progress. Will not load.");
    return;
  }
  _sceneLoadRoutine = StartRoutine(LoadRoutine(std::move(sceneName), delayTime));
}

void SceneTransition::LoadPreviousScene() {
  int index = Scenes::Active().Index();
  // From scene 3 this goes to 2, and from 2 to 1. From scene 1 or 0 it does nothing.
  if (index > 1) LoadScene(GetSceneNameFromBuildIndex(index - 1), 0);
}

Task<> SceneTransition::LoadRoutine(std::string sceneName, float delayTime) {
  // The name is checked before anything else happens, so an unknown one ends the routine with the
  // present scene untouched and no event raised.
  int index = GetSceneBuildIndexFromName(sceneName);
  if (index < 0) co_return;

  co_await Seconds(delayTime);
  if (!Scenes::Find(ConstantScenes::TransitionScene)) {
    co_await Scenes::Load(ConstantScenes::TransitionScene);
    // Its first frame hides what the next event is to show.
    co_await NextFrame();
  }
  // Listeners hear of the start before the old scene goes, so the cover can already be up.
  SceneLoadStarted(sceneName);
  UnloadIfLoaded(_lastLoadedSceneName);

  _operation = Scenes::Load(index, LoadMode::Additive);
  // Held from the outset, so the target cannot appear before a listener of SceneLoadDone90 allows
  // it.
  _operation.AllowActivation(false);
  _lastLoadedSceneName = sceneName;
  Task<> activated = MakeActiveWhenLoaded(_operation);
  for (bool announced = false; !_operation.IsDone(); co_await NextFrame()) {
    SceneLoadProgress(_operation.Progress());
    // The exchange makes the announcement happen once. At 0.5 only the progress is reported; the
    // first frame at 0.9 also raises the event, and later frames at 0.9 find the flag set.
    if (_operation.Progress() >= HeldProgress && !std::exchange(announced, true)) SceneLoadDone90();
  }
  // The target must be the active scene before completion is announced and the transition scene
  // goes.
  co_await activated;
  SceneLoadComplete(sceneName);
  UnloadIfLoaded(ConstantScenes::TransitionScene);
}

void SceneTransition::SceneLoadComplete(const std::string&) {
  // Raised while the routine still counts as running, so a listener that calls LoadScene from here
  // is refused.
  SceneLoadDone100();
  _operation = {};
  _sceneLoadRoutine = {};
}

std::string SceneTransition::GetSceneNameFromBuildIndex(int index) {
  auto scene = Assets::Find(SceneDocument::Kind, Scenes::KeyOfIndex(index));
  // Drops the folders: a scene named "levels/farm" gives "farm".
  return scene ? Path(scene->name).filename() : "";
}

int SceneTransition::GetSceneBuildIndexFromName(const std::string& sceneName) {
  if (auto scene = Assets::Find(SceneDocument::Kind, sceneName)) {
    for (const auto& [alias, name] : scene->pack->aliases) {
      // Skips the alias's first character and reads the rest as a number. The comparison with
      // KeyOfIndex then rejects aliases that merely resemble a numbered key.
      int index = ParseNumber<int>(alias.substr(1)).value_or(-1);
      if (name == scene->name && alias == Scenes::KeyOfIndex(index)) return index;
    }
  }
  Log::Error("Scene with name: {} not found in Build Settings", sceneName);
  return -1;
}

// Stands in the transition scene: shows it during a load, and lets the target in when it is ready.
class SceneTransitionAnimation : public Component {
  void OnFirstFrame() override { Show(false); }

  void OnEnable() override {
    Ref<SceneTransition> transition = SceneTransition::Instance();
    // There is no instance once the singleton has been destroyed, as can happen while the app
    // closes.
    if (!transition) return;
    transition->SceneLoadStart.Add(this, [this] { Show(true); });
    transition->SceneLoadDone90.Add(this, [transition] { transition->AllowSceneActivation(); });
    transition->SceneLoadDone100.Add(this, [this] { Show(false); });
  }

  void OnDisable() override {
    Ref<SceneTransition> transition = SceneTransition::Instance();
    if (!transition) return;
    for (Event<>* event : {&transition->SceneLoadStart, &transition->SceneLoadDone90,
                           &transition->SceneLoadDone100}) {
      // Undoes OnEnable, so that enabling the component again does not make it answer an event
      // twice.
      event->RemoveAllOf(this);
    }
  }

  void Show(bool shown) {
    _floatingShipGroup->Object().SetActive(shown);
    _camera->Object().SetActive(shown);
  }

  Ref<CanvasGroup> _floatingShipGroup;
  Ref<Camera> _camera;

  ENGINE_COMPONENT(SceneTransitionAnimation, Component, Fields(_floatingShipGroup, _camera));
};

// Lets a control start a transition.
class SceneLoader : public Component {
  void LoadScene(const std::string& sceneToLoad) {
    SceneTransition::Instance()->LoadScene(sceneToLoad, 0);
  }

  ENGINE_COMPONENT(SceneLoader, Component, Operations(LoadScene));
};

}  // namespace VelmoCore::Utils::SceneTransition
