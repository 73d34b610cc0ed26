// An island that is the door to a small game of its own scene. While the boat is in its landing an
// icon invites the child; a tap on the island loads the game's scene. The bay of penguins is one.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "games/boats/boat/BoatDetection.h"
#include "games/boats/islands/Island.h"

namespace Boats {

class MiniGame : public Component {
 public:
  // Set by the islands' generation before it calls `Handle`.
  Ref<SceneObject> miniGameIcon;

  // Wires the icon to the landing and the island's tap to the load, once.
  void Handle();
  void HandleIcon();
  void LoadMiniGame();

  const std::string& SceneToLoad() const { return _sceneToLoad; }

 private:
  void OnCreate() override;

  std::string _sceneToLoad;
  Ref<OnObjectClick> _onClick;
  Ref<OnBoatDetected> onBoatDetected;
  // Whether the icon was showing as the boat came, to leave it so as the boat goes.
  bool _iconWasShown = false;

  ENGINE_COMPONENT(MiniGame, Component, Fields(_sceneToLoad), Operations(LoadMiniGame));
};

// The bay's own scene: it puts each place's first penguin on it and keeps the chosen boat out of
// sight until the voyage takes it back.
class PenguinBay : public Component {
 private:
  void OnFirstFrame() override;

  ENGINE_COMPONENT(PenguinBay, Component);
};

}  // namespace Boats
