#pragma once

#include "bookplayer/model/BaseBehaviour.h"
#include "engine/pointers/Raycaster.h"

namespace BookPlayer {

// A component whose object's collider takes touches.
struct IPhysicsRaycastable {
  virtual Ref<Scene> GetScene() const = 0;
  virtual int GetSortingOrder() const = 0;
};

// Finds the nodes of one scene under a finger, the one drawn on top first. It finds nothing while
// the player is loading, or while a popup lies over that scene.
class PhysicsRaycaster2D : public Raycaster {
 public:
  // For all scenes at once.
  static inline bool touchesEnabled = true;

  void Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) override;
  // The one beside it, or else the main one.
  Ref<Camera> EventCamera() const;

  Ref<Scene> scene;
  LayerMask eventMask;

 private:
  bool TakesTouches() const;
  void TrackHudTouch(bool hitThisScene, bool hitAnything);

  ENGINE_COMPONENT(PhysicsRaycaster2D, Raycaster, Fields(eventMask));
};

}  // namespace BookPlayer
