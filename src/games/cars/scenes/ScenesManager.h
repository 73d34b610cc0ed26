// The cars game's hub of scene changes: it turns the app's load notifications into events named
// after the kind of scene, so that the car kept across the scenes and the scenes' props know what
// is loading and what has loaded.
//
//   ScenesManager::OnTrackLoaded.Add(this, &CarView::EnableCarAnimator);
//
// The events belong to the class and outlive every manager: whoever adds to one removes itself
// when it is disabled or destroyed. One manager lives across the cars scenes, kept from the list
// on; it goes with the car manager when the ring loads.
#pragma once

#include <string>

#include "engine/Engine.h"

namespace Cars {

class ScenesManager : public Component {
 public:
  // The live manager; none while no cars scene runs.
  static inline Ref<ScenesManager> instance;

  // Raised at the start of a load through `SwitchScene`.
  static inline Event<> OnBeginLoadScene, OnGarageLoad, OnTrackLoad;
  // Raised after every completed load, while a manager listens: `OnLoadingDone` first, then the
  // one of the scene's kind. A load through `SwitchScene` raises them twice.
  static inline Event<> OnLoadingDone, OnCarsListLoaded, OnMapLoaded, OnGarageLoaded, OnTrackLoaded;
  static inline Event<> OnMainMenuLoaded;

  static std::string CurrentSceneName();
  static bool IsTrack();
  static bool IsChristmasScene();
  static bool IsCarsList();
  static bool IsGarage();
  static bool IsMap();

  // Loads a scene by its key behind the loading screen, which hides 1 s after the load.
  void SwitchScene(const std::string& sceneName, float delayTime = 0);
  // The scene numbered one before the active one, unless the active one is first or second.
  void LoadPreviousScene();

  // The name of the scene listed under that number in the game's pack; empty for none.
  static std::string GetSceneNameByBuildIndex(int buildIndex);
  // What lies between the last "/" and the last ".".
  static std::string GetSceneNameFromScenePath(const std::string& scenePath);

  static void ExecuteOnSceneLoadBegin(const std::string& sceneName);
  static void ExecuteOnSceneLoadedAction();
  static void CallOnMainMenuLoaded();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Subscribe();
  void Unsubscribe();

  bool _isLoading = false;
  bool _subscribed = false;

  ENGINE_COMPONENT(ScenesManager, Component, Fields(_isLoading), Operations(LoadPreviousScene));
};

}  // namespace Cars
