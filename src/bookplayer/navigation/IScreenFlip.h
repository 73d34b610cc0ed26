#pragma once

#include "engine/Engine.h"
#include "engine/render/view/Camera.h"

namespace BookPlayer {

// The sheet of paper that peels off the screen. The player looks for one in the loaded scenes.
class IScreenFlip {
 public:
  virtual ~IScreenFlip() = default;

  // These capture the old page. `camera`, if any, is that of the new one.
  virtual void PrepareForward(Callback<> onComplete) = 0;
  virtual void PrepareBackward(Ref<Camera> camera, Callback<> onComplete) = 0;
  virtual void FlipForward(Callback<> onComplete, bool playSound) = 0;
  virtual void FlipBackward(Callback<> onComplete, bool playSound) = 0;
  virtual void PostFlip() = 0;
};

}  // namespace BookPlayer
