#pragma once

#include "engine/Engine.h"
#include "engine/physics/colliders/Collider.h"
#include "games/spellnook/common/ConstantsSpellnook.h"

namespace Spellnook {

// The hall's floor, on the layer that the hero's search for the floor looks at. The frogs
// and the tornado read its height from its collider.
class Ground : public Component {
 public:
  static inline Ref<Ground> Instance;

  void SetGroundLayer() { Object().SetLayer(Layers::Named(ConstantsSpellnook::layerGround)); }
  Ref<engine::Collider> Collider() const { return Object().GetComponent<engine::Collider>(); }

  // What stands on the floor looks nearer the lower it is: `farValue` at or above the top of
  // `minMaxY`, `nearValue` at or below its bottom, and in a straight line between.
  static float ByHeight(float y, Vec2 minMaxY, float farValue, float nearValue) {
    if (y >= minMaxY.y) return farValue;
    if (y <= minMaxY.x) return nearValue;
    float t = (y - minMaxY.x) / (minMaxY.y - minMaxY.x);
    return nearValue + t * (farValue - nearValue);
  }
  // The lowest and highest y of a floor's bounds.
  static Vec2 MinMaxY(Bounds bounds) {
    return {bounds.Center().y - bounds.Extents().y, bounds.Center().y + bounds.Extents().y};
  }

 private:
  void OnCreate() override {
    Instance = this;
    SetGroundLayer();
  }

  ENGINE_COMPONENT(Ground, Component, Operations(SetGroundLayer));
};

}  // namespace Spellnook
