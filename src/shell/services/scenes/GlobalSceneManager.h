#pragma once

#include <string>

#include "core/signals/Signals.h"

// True shows the loading screen, false hides it.
struct ToggleLoadingScreenSignal : ASignal<bool> {};

namespace Game::ScenesScript {

// The one way between the menu and the games: loads a scene by its key behind the loading screen.
//
//   GlobalSceneManager::Instance->LoadScene(GlobalSceneManager::MenuKey);
//
// A scene that cannot be loaded is logged, and the menu is loaded in its place.
class GlobalSceneManager : public Component {
 public:
  static constexpr const char* MenuKey = "66eadf4b1ec524361b02fea48a1ac840";
  static constexpr const char* MenuSceneName = "Menu";
  static inline Ref<GlobalSceneManager> Instance;

  // The delay is in real seconds.
  void LoadScene(const std::string& sceneName, Callback<> onLoadStarted = {},
                 Callback<> onLoadCompleted = {}, float delayToHideLoadingScreen = 0,
                 bool canShowLoadingScreen = true, bool canHideLoadingScreen = true);
  // The same, announced to `SceneTransition`.
  void LoadSceneWithSceneTransition(const std::string& sceneName, Callback<> onLoadStarted = {},
                                    Callback<> onLoadCompleted = {},
                                    float delayToHideLoadingScreen = 0,
                                    bool canShowLoadingScreen = true,
                                    bool canHideLoadingScreen = true);
  void LoadSceneWithLoadableAsset(const std::string& sceneName, TemplateKey asset,
                                  float delayToHideLoadingScreen = 0,
                                  bool canShowLoadingScreen = true,
                                  bool canHideLoadingScreen = true);

  // For a scene that has set `SelfInitializeScreen`: completes its load, once.
  void SceneLoadCompleted(Callback<> onLoadCompleted, float delayToHideLoadingScreen,
                          bool canHideLoadingScreen, const std::string& sceneName);

  void ToggleLoadingScreen(bool state);
  const std::string& CurrentSceneName() const { return Scenes::Active().Name(); }

  Event<> AnySceneLoadStarted, AnySceneLoadCompleted, MainMenuLoadCompleted;

  // What the next scene is to instantiate when it starts.
  TemplateKey LoadableAsset;
  // The name of another menu scene that the child came in through, to which loads of the menu lead
  // back from its games and books; empty for the ring. Leaving that menu for the menu forgets it.
  std::string ReturnMenu;
  std::string PreviousSceneName;
  // False from the start of a load until it completes or the screen is hidden, and so the sign by
  // which others tell that a load is under way.
  bool IsLoadingScreenHidden = false;
  // A scene sets this when it is created to complete the load, and hide the screen, by itself.
  bool SelfInitializeScreen = false;

 private:
  struct Ending {
    std::string sceneName;
    Callback<> onLoadCompleted;
    float delay;
    bool canHide;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void StartLoad(const Callback<>& onLoadStarted, bool canShowLoadingScreen);
  std::string MenuOrReturnMenu(const std::string& sceneName);
  Task<> Load(Ending ending, bool withTransition);
  void CompleteOnce(const Ending& ending);
  void Complete(const Ending& ending);

  Ref<SceneObject> _loadingScreen;
  bool firstMenuLoading = false;

  ENGINE_COMPONENT(GlobalSceneManager, Component, Fields(_loadingScreen),
                   Operations(ToggleLoadingScreen));
};

}  // namespace Game::ScenesScript

using Game::ScenesScript::GlobalSceneManager;
