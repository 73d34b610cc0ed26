// Moves a button and gives it another size on very wide screens, where the corner it sits in may
// lie under the device's rounded edge or its camera.
#pragma once

#include "engine/Engine.h"

namespace Shapes {

class ButtonPosition : public Component {
 public:
  // From this width over height on.
  static constexpr float WideAspect = 2.15f;

 private:
  void OnFirstFrame() override;

  Vec2 rectPositionButton{215, -150};
  Vec2 imageSize{183, 188};

  ENGINE_COMPONENT(ButtonPosition, Component, Fields(rectPositionButton, imageSize));
};

}  // namespace Shapes
