// The voyage scene's holder of what many of its parts share: where buoys and dropped things go,
// the top wall, the sea creatures that islands add. Home answers only after the scene's first
// second, so a tap meant for the map does not leave the voyage at once.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/canvas/graphics/Image.h"

namespace Boats {

class BoatSceneController : public Component {
 public:
  static inline Ref<BoatSceneController> instance;

  Ref<SceneObject> bouyContainer, topCollider;
  std::vector<Ref<SceneObject>> seahorses, fishes;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  static constexpr float HomeDelay = 1;

  Ref<canvas::Image> _homeBtn;

  ENGINE_COMPONENT(BoatSceneController, Component, Fields(bouyContainer, topCollider, _homeBtn));
};

}  // namespace Boats
