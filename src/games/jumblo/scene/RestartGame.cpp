#include "games/jumblo/scene/RestartGame.h"

#include "shell/services/Placements.h"

namespace Jumblo {

void RestartGame::RestartScene() {
  _currentScene = Object().GetComponentInChildren<SceneController>();
  _currentScene->IsOnRestart = true;
  _currentScene->ResetScene();
  _currentScene->PlayScene();
  // Whatever the web app does with it, the game goes on.
  Placements::Host().ShowCustomPlacementAsync("InterTrigger", DestroyToken(), "");
}

}  // namespace Jumblo
