#pragma once

#include "engine/Engine.h"
#include "games/jumblo/finale/FinalParticlesController.h"

namespace Jumblo {

// The rules of one game, on the root of its template. The loader calls `TakeComponentProperties`
// and `PlayScene` once; each restart calls `ResetScene` and `PlayScene`.
class SceneController : public Component {
 public:
  // Starts the game from its first round.
  virtual void PlayScene() {}
  // Puts every piece back as it was at the start.
  virtual void ResetScene() {}
  // Wires the pieces to this controller.
  virtual void TakeComponentProperties() {}

  // For the game's final animation to call: brings on the raccoon.
  void EnableFinalAnimation() {
    if (FinalParticlesController::instance) FinalParticlesController::instance->EnableRaccon();
  }

  // True from the first restart on.
  bool IsOnRestart = false;

 private:
  ENGINE_COMPONENT(SceneController, Component, Operations(EnableFinalAnimation));
};

}  // namespace Jumblo
