// The track's camera: it follows the car ahead of it, a little above, and comes back to its own
// distance once the loop lets the car go.
#pragma once

#include "engine/Engine.h"

namespace Cars {

class CarCamera : public Component {
 private:
  void OnFirstFrame() override;
  void OnLateFrame() override;

  // Units ahead of the car and above it; the y range it keeps to.
  float lookAhead = 3, yOffset = 1.5;
  Vec2 yLimits{-2, 30};
  // The share of the gap that it closes each second.
  float follow = 4;
  float _z = -10;

  ENGINE_COMPONENT(CarCamera, Component, Fields(lookAhead, yOffset, yLimits, follow));
};

}  // namespace Cars
