#pragma once

#include "engine/Engine.h"

namespace Jumblo {

// Clouds that drift to the left without end. Its object stands where they leave the sky, at x -16,
// so that a cloud's local x is the way that it has yet to go.
class MoveCloud : public Component {
 public:
  static inline Ref<MoveCloud> instance;

  // Starts the scene's clouds, or hides them.
  static void Use(bool useClouds);

  // From wherever they are.
  void FirstMove();
  void Loop(int index, float delay);

 private:
  void OnCreate() override;

  std::vector<Ref<SceneObject>> clouds;
  std::vector<Tween> _loopTweens;

  ENGINE_COMPONENT(MoveCloud, Component, Fields(clouds), Operations(FirstMove));
};

}  // namespace Jumblo
