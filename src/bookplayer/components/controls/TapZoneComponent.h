#pragma once

#include "bookplayer/components/drawing/MeshComponent.h"
#include "engine/physics/colliders/Collider3D.h"

namespace BookPlayer {

// The kind "tapzone": an unseen box of 10 by 10 that drags are dropped on or kept within. Its
// collider is there while somebody counts on it.
class TapZoneComponent : public MeshComponent {
 public:
  static constexpr float Side = 10;

  void Initialize(MeshComponent&) override { CreateMesh(nullptr); }

 protected:
  void CreateRenderer(Hashtable) override {}
  void CreateMesh(Hashtable) override { CreateCollider(); }
  void CreateCollider() override {
    if (meshCollider) return;
    Ref<BoxCollider3D> box = Object().AddComponent<BoxCollider3D>();
    box->SetSize({Side, Side, 0.001f});
    box->SetEnabled(false);
    meshCollider = box;
  }

 private:
  ENGINE_COMPONENT(TapZoneComponent, MeshComponent);
};

}  // namespace BookPlayer
