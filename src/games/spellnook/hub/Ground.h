#pragma once

#include "engine/Engine.h"

namespace Spellnook {

// The hall's floor, on the layer "Ground" that the hero's search for the floor looks at.
class Ground : public Component {
 public:
  static inline Ref<Ground> Instance;
  static constexpr const char* LayerName = "Ground";

  void SetGroundLayer() { Object().SetLayer(Layers::Named(LayerName)); }

 private:
  void OnCreate() override {
    Instance = this;
    SetGroundLayer();
  }

  ENGINE_COMPONENT(Ground, Component, Operations(SetGroundLayer));
};

}  // namespace Spellnook
