#pragma once

#include "games/jumblo/scene/SceneController.h"

namespace Jumblo {

// Starts the game at or below its object over, for the finale's restart control.
class RestartGame : public Component {
 public:
  void RestartScene();

 private:
  Ref<SceneController> _currentScene;

  ENGINE_COMPONENT(RestartGame, Component, Operations(RestartScene));
};

}  // namespace Jumblo
