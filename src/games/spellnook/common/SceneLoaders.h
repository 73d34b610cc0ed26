// What asks the scenes manager for a place: the entry on its first frame, and buttons and doors.
#pragma once

#include "games/spellnook/common/SpellnookScenesManager.h"

namespace Spellnook {

class SpellnookEntry : public Component {
 private:
  void OnFirstFrame() override { SpellnookScenesManager::Instance->LoadScene(_sceneToLoad); }

  SceneName _sceneToLoad = SceneName::Menu;

  ENGINE_COMPONENT(SpellnookEntry, Component, Fields(_sceneToLoad));
};

class SpellnookSceneLoader : public Component {
 public:
  void LoadScene() { SpellnookScenesManager::Instance->LoadScene(_sceneToLoad); }

 protected:
  SceneName _sceneToLoad = SceneName::Menu;

  ENGINE_COMPONENT(SpellnookSceneLoader, Component, Fields(_sceneToLoad), Operations(LoadScene));
};

// A door of the hub: tells its own, and then leads to its place.
class MainMenuDoorsInvoker : public SpellnookSceneLoader {
 public:
  void OnDoorClicked() {
    LoadGame();
    LoadScene();
  }

  Event<> LoadGame;

  ENGINE_COMPONENT(MainMenuDoorsInvoker, SpellnookSceneLoader, Fields(LoadGame),
                   Operations(OnDoorClicked));
};

}  // namespace Spellnook
