/*
 * Gives buttons their operations: a load through the scene manager, a direct load past it, and two
 * analytics events. None calls another, so a button that is to report and load needs both
 * operations wired.
 */
#include "analytics/AppTrackZolt.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace BrioGame {

// What back and home buttons call.
class SwitchScene : public Component {
  void LoadScene() {
    Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
    // A tap while a load is under way is dropped.
    if (scenes->IsLoadingScreenHidden) scenes->LoadScene(sceneForLoading.key);
  }

  void SendEventTapOnMainMenu() { AppTrackZolt::Current().SendEventTapOnHomeInMiniGame(); }
  void SendEventBackToGameMenu() {
    AppTrackZolt::Current().SendEventWithThreeParams("tapon_backingame");
  }

  // Directly, without the loading screen.
  void SwitchToMainScene() { Scenes::Load("Plova_Manager"); }

  // The menu, unless the data names another scene.
  SceneKey sceneForLoading{GlobalSceneManager::MenuKey};

  ENGINE_COMPONENT(SwitchScene, Component, Fields(sceneForLoading),
                   Operations(LoadScene, SendEventTapOnMainMenu, SendEventBackToGameMenu,
                              SwitchToMainScene));
};

}  // namespace BrioGame
