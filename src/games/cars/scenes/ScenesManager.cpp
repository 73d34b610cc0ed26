/*
 * Relays the app-wide scene manager's load notices as the class's own events, sorted by the name
 * of the scene that is active. Loads reach it in two ways: `SwitchScene` hands its begin and
 * loaded steps along with the request, and `Subscribe` listens for completed loads and the main
 * menu. Only the manager held in `instance` subscribes, and it lets go when disabled or destroyed.
 * The steps that raise the events are static and use no state of the manager.
 */
#include "games/cars/scenes/ScenesManager.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Application.h"
#include "games/cars/ConstantsCars.h"
#include "games/cars/ui/CarManager.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Cars {

namespace {

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

std::string ScenesManager::CurrentSceneName() { return Scenes::Active().Name(); }

// A match on the start of the name, so a scene whose name goes on after the city scene's counts as
// a track too; the map and the Christmas scene need the whole name.
bool ScenesManager::IsTrack() { return CurrentSceneName().starts_with(ConstantsCars::CityScene); }

bool ScenesManager::IsChristmasScene() { return CurrentSceneName() == ConstantsCars::XmasScene; }

bool ScenesManager::IsCarsList() {
  return Contains(CurrentSceneName(), ConstantsCars::OutDoorScene);
}

bool ScenesManager::IsGarage() {
  return Contains(CurrentSceneName(), ConstantsCars::GarageScenePrefix);
}

bool ScenesManager::IsMap() { return CurrentSceneName() == ConstantsCars::MapScene; }

void ScenesManager::OnCreate() {
  // The one that lives across the scenes stays; a copy in a scene visited again goes.
  if (instance && &*instance != this) return;
  instance = this;
  engine::Application::SetFrameRate(60);
}

// Subscribed on its first frame: a manager made by a scene's load is there before that load
// completes.
void ScenesManager::OnFirstFrame() { Subscribe(); }

void ScenesManager::OnDisable() { Unsubscribe(); }

void ScenesManager::OnDestroy() {
  Unsubscribe();
  // Only the registered manager clears this, so the end of a second one leaves the live one in
  // place.
  if (instance && &*instance == this) instance = {};
}

void ScenesManager::Subscribe() {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  // `_subscribed` keeps a repeated call from adding the handlers again, which would raise each
  // event once more per load.
  if (!scenes || _subscribed || !instance || &*instance != this) return;
  scenes->AnySceneLoadCompleted.Add(this, [] { ExecuteOnSceneLoadedAction(); });
  scenes->MainMenuLoadCompleted.Add(this, [] { CallOnMainMenuLoaded(); });
  _subscribed = true;
}

void ScenesManager::Unsubscribe() {
  // Disabling and then destroying both lead here; the flag turns the second call into nothing.
  if (!_subscribed) return;
  _subscribed = false;
  if (Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance) {
    scenes->AnySceneLoadCompleted.RemoveAllOf(this);
    scenes->MainMenuLoadCompleted.RemoveAllOf(this);
  }
}

void ScenesManager::SwitchScene(const std::string& sceneName, float) {
  if (_isLoading) return;
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  if (!scenes) return;
  // The loading screen hides a second after the load, whatever the caller's delay.
  scenes->LoadSceneWithSceneTransition(
      sceneName, {this, [sceneName] { ExecuteOnSceneLoadBegin(sceneName); }},
      {this, [] { ExecuteOnSceneLoadedAction(); }}, 1.0f, true, true);
}

void ScenesManager::LoadPreviousScene() {
  int index = Scenes::Active().Index();
  // From scene 3 it goes to 2 and from 2 to 1; scene 0 is never loaded from here.
  if (index <= 1) return;
  std::string name = GetSceneNameByBuildIndex(index - 1);
  if (!name.empty()) SwitchScene(ConstantsCars::GetScenePathByName(name), 0);
}

std::string ScenesManager::GetSceneNameByBuildIndex(int buildIndex) {
  auto found =
      engine::Assets::Find(engine::SceneDocument::Kind, Scenes::KeyOfIndex(buildIndex), "cars");
  if (!found) return {};
  return GetSceneNameFromScenePath(found->name);
}

std::string ScenesManager::GetSceneNameFromScenePath(const std::string& scenePath) {
  size_t slash = scenePath.rfind('/');
  size_t start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = scenePath.rfind('.');
  // A dot before the last slash belongs to a folder: "a.b/Map" gives "Map", while "a/Map.v2.scene"
  // gives "Map.v2".
  if (dot == std::string::npos || dot < start) dot = scenePath.size();
  return scenePath.substr(start, dot - start);
}

void ScenesManager::ExecuteOnSceneLoadBegin(const std::string& sceneName) {
  OnBeginLoadScene();
  // Goes by the scene asked for, and returns so that a garage raises no track event.
  if (Contains(sceneName, ConstantsCars::GarageScenePrefix)) {
    OnGarageLoad();
    return;
  }
  if (IsTrack()) OnTrackLoad();
}

void ScenesManager::ExecuteOnSceneLoadedAction() {
  std::string name = CurrentSceneName();
  // Cuts a longer name of a list scene down to the plain one, so that the comparison below catches
  // it.
  if (Contains(name, ConstantsCars::OutDoorScene)) name = ConstantsCars::OutDoorScene;
  OnLoadingDone();
  if (name == ConstantsCars::OutDoorScene) {
    // The kept car goes before the list's listeners hear of the load.
    if (Ref<CarManager> manager = CarManager::instance) manager->DestroyCarInMemory();
    OnCarsListLoaded();
  } else if (name == ConstantsCars::MapScene) {
    OnMapLoaded();
  } else if (Contains(name, ConstantsCars::GarageScenePrefix)) {
    OnGarageLoaded();
  } else if (name.starts_with(ConstantsCars::CityScene)) {
    OnTrackLoaded();
  }
}

void ScenesManager::CallOnMainMenuLoaded() { OnMainMenuLoaded(); }

}  // namespace Cars
