// The fireworks over the finish port, lit when the hero jumps ashore.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace Boats {

class BoastFinishFireworks : public Component {
 public:
  static inline Ref<BoastFinishFireworks> instance;

  void StartFireWorks() {
    for (const auto& firework : partciles) {
      if (firework) firework->SetActive(true);
    }
  }

 private:
  void OnCreate() override { instance = this; }

  std::vector<Ref<SceneObject>> partciles;

  ENGINE_COMPONENT(BoastFinishFireworks, Component, Fields(partciles), Operations(StartFireWorks));
};

}  // namespace Boats
