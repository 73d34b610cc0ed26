// What the plane's controllers ask of the hero who sits in it. The planes hero fills it.
#pragma once

#include "engine/Engine.h"

namespace Planes {

class IPlaneHero {
 public:
  virtual ~IPlaneHero() = default;
  virtual void PlayTapAnimation() = 0;
  // While the child holds a finger on the sky.
  virtual void StartHoldCycle() = 0;
  virtual void ExitHoldCycle() = 0;
  virtual void ShowFinishStars() = 0;
  // The free sticker of the finish; it asks for the photo itself.
  virtual void ShowSticker() = 0;
  // The world height the hero lands at when it jumps out after the landing.
  virtual float FinishJumpEndHeight() const = 0;
};

}  // namespace Planes
