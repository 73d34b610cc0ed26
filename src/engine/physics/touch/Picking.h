// Which collider a finger touches: the one that is drawn on top. A collider stands where its
// object's renderer does, or else the first below it or the nearest above it; `pick` overrides
// that.
#pragma once

#include <optional>

#include "engine/physics/colliders/AnyCollider.h"
#include "engine/pointers/PointerEvent.h"

namespace engine {

// On a camera's object: lets pointer events reach the colliders of the plane that the camera sees.
class ColliderRaycaster : public Raycaster {
 public:
  void Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) override;
  void SetLayerMask(LayerMask layers) { _layers = layers; }
  void CheckData() override;

 protected:
  LayerMask _layers = RaycastLayers;

 private:
  ENGINE_COMPONENT(ColliderRaycaster, Raycaster, Fields(_layers));
};

// The same for the colliders of space.
class ColliderRaycaster3D : public ColliderRaycaster {
 public:
  void Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) override;

 private:
  ENGINE_COMPONENT(ColliderRaycaster3D, ColliderRaycaster);
};

namespace Picking {

// The foremost collider of either kind, through all cameras of the screen. It needs no raycaster.
PointerHit At(Vec2 screenPosition, LayerMask layers = RaycastLayers);

// Whether anything would hear a tap on this object, by pointer events, presses or gestures.
bool IsTappable(const SceneObject& object);
// The box around the enabled colliders of this very object; none without any.
std::optional<Bounds> ColliderBounds(const SceneObject& object);
// The pixels which that box covers; none when it is off the screen.
std::optional<Rect> ColliderScreenRect(const SceneObject& object);

}  // namespace Picking
}  // namespace engine
