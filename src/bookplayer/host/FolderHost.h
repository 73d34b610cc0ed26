#pragma once

#include "engine/Engine.h"

namespace BookPlayer {

// The host of a book that is opened from the command line. The player's scene must be loaded.
class FolderHost : public Component {
 public:
  // When the reader leaves the book, or it cannot be opened, the scene of that number is loaded.
  static void Play(const Path& folder, int sceneAfter);

 private:
  void OnFrame() override;
  void Leave();

  int _sceneAfter = 0;

  ENGINE_COMPONENT(FolderHost, Component);
};

}  // namespace BookPlayer
