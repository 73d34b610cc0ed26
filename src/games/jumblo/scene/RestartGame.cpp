#include "games/jumblo/scene/SceneController.h"
#include "shell/services/Placements.h"

namespace Jumblo {

// Starts the game at or below its object over.
class RestartGame : public Component {
 public:
  void RestartScene() {
    _currentScene = Object().GetComponentInChildren<SceneController>();
    _currentScene->IsOnRestart = true;
    _currentScene->ResetScene();
    _currentScene->PlayScene();
    Placements::Host().ShowCustomPlacementAsync("InterTrigger", DestroyToken(), "");
  }

 private:
  Ref<SceneController> _currentScene;

  ENGINE_COMPONENT(RestartGame, Component, Operations(RestartScene));
};

}  // namespace Jumblo
