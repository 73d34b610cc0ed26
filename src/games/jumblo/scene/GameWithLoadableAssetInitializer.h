#pragma once

#include "engine/delivery/Delivery.h"
#include "games/jumblo/scene/SceneController.h"

namespace Jumblo {

// Makes the template that the tile handed to the scene manager, below its own object, and starts
// the game on it. When there is no game to start, the child is taken back to the menu.
class GameWithLoadableAssetInitializer : public Component {
 public:
  static inline Ref<GameWithLoadableAssetInitializer> Instance;

  // Before the game is wired and started, and never in the scene's first frame.
  Event<Ref<SceneController>> GameInstantiated;
  // Whether the child has passed this scene's tutorial.
  bool IsPassTutorial = false;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(StartUp()); }
  void OnDestroy() override { _game.Release(); }

  Task<> StartUp();
  void Start(Ref<SceneController> controller);

  // Played when the scene runs by itself, with no scene manager, as its author runs it.
  TemplateKey _previewGame;
  Delivery::InstanceHandle _game;

  ENGINE_COMPONENT(GameWithLoadableAssetInitializer, Component, Fields(_previewGame));
};

}  // namespace Jumblo
