#include "games/shapes/SceneLoader.h"

#include "engine/input/Input.h"
#include "games/shapes/Kernel.h"
#include "games/shapes/Popups.h"
#include "shell/services/scenes/GlobalSceneManager.h"

using Game::ScenesScript::GlobalSceneManager;

namespace Shapes {

bool SceneLoader::SwitchToScene(const std::string& sceneName, std::function<void()> loadEndAction) {
  if (!GlobalSceneManager::Instance) return false;
  _loading = sceneName;
  GlobalSceneManager::Instance->LoadScene(
      sceneName, {},
      {this,
       [this, sceneName, loadEndAction = std::move(loadEndAction)] {
         _previousSceneName = std::exchange(_currentSceneName, sceneName);
         _loading.clear();
         LoadBeginEvent(*this);
         LoadEndEvent(*this);
         LoadEndAction = loadEndAction;
       }},
      0, false, true);
  return true;
}

void SceneLoader::OnFrame() {
  if (!Input::WasKeyPressed(Key::Back) || !_loading.empty()) return;
  GlobalSceneManager* scenes = GlobalSceneManager::Instance.Get();
  if (scenes && !scenes->IsLoadingScreenHidden) return;
  if (PopupsContainer::HideActive()) return;
  // A scene started alone has nowhere else to go.
  if (!scenes) return;
  // Before the menu has opened, as while the level files come, the key leads home too.
  if (_currentSceneName.empty() || _currentSceneName.find(Scenes::MainMenu) != std::string::npos) {
    BackToMenu::ToMenu();
  } else if (currentForm) {
    currentForm->BackButton();
  } else {
    SwitchToScene(Scenes::MainMenu);
  }
}

}  // namespace Shapes
