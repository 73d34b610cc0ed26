// The finish port by night: its sprites take the night's colours and its day things go.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Boats {

struct RecolorSprites {
  Color color;
  std::vector<Ref<SpriteRenderer>> sprites;

  ENGINE_RECORD(RecolorSprites, Fields(color, sprites));
};

class NightMode : public Component {
 public:
  void Switch();

 private:
  std::vector<RecolorSprites> changes;
  std::vector<Ref<SceneObject>> switchedObjects;

  ENGINE_COMPONENT(NightMode, Component, Fields(changes, switchedObjects), Operations(Switch));
};

}  // namespace Boats
