// The scene stack of the book shelves: the book player is loaded through it, and the scenes left
// behind are remembered, so that the back key can return to them. `BackButton` gives the back key
// its meaning there.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace Vezododod::ZoltGame::Legacy {

enum class LoadingMode { LoadNext, ReloadCurrent, LoadPrevious };

class ScenesManagerBrio : public Component {
 public:
  static constexpr const char* MenuScene = "BrioA_Menu";
  static inline Ref<ScenesManagerBrio> Instance;

  Event<const std::string&> OnStratLoadingScene, OnDoneLoadingScene;

  // Each tells whether the load was accepted: none is while a popup is open or a load runs.
  bool LoadNextScene(const std::string& nextScene);
  bool LoadPreviousScene();
  void ReloadCurrentScene();
  void ReloadMainMenu();
  bool CanLoadScene() const;
  // Forgets the top scene, as one does that was left by other means than the stack.
  void PopScene();

  void SetCurrentScene(const std::string& sceneName) { _currentScene = sceneName; }
  const std::string& CurrentScene() const { return _currentScene; }
  bool IsLoadingScene() const { return _loadingScene; }
  const std::vector<std::string>& ScenesBackStack() const { return _scenesStack; }

 private:
  void OnCreate() override;
  void SetIsLoadingScene(bool loading);
  Task<> Load(std::string scene, LoadingMode mode, std::string left);

  bool _loadingScene = false;
  std::string _currentScene;
  std::vector<std::string> _scenesStack;

  ENGINE_COMPONENT(ScenesManagerBrio, Component, Operations(ReloadCurrentScene, ReloadMainMenu));
};

// Escape, or the device's back key: closes the top popup, leaves a book or a scene, or asks
// whether to quit. While any popup is open, the key only closes it, also in a scene that the key
// otherwise leaves for the menu.
class BackButton : public Component {
 public:
  void Back();
  void ShowQuit();

  bool isPlayerScene = false;
  bool isGoToMenuDessa = false;
  std::string sceneForLoading;

 private:
  void OnFrame() override;
  // The app's own popups close themselves on the key; one that was open when it went down may be
  // gone by the time this looks.
  void OnLateFrame() override { _screenWasOpen = IsAScreenOpen(); }
  static bool IsAScreenOpen();

  bool _screenWasOpen = false;

  ENGINE_COMPONENT(BackButton, Component, Fields(isPlayerScene, isGoToMenuDessa, sceneForLoading),
                   Operations(Back, ShowQuit));
};

}  // namespace Vezododod::ZoltGame::Legacy
