#pragma once

#include "bookplayer/components/drawing/MeshComponent.h"

namespace BookPlayer {

// The kind "glow_mesh": a halo that stays unseen until the Glow action brings it up. Its pictures
// are full colour, so it keeps its one shader.
class GlowMeshComponent : public MeshComponent {
 public:
  void Initialize(Hashtable data) override;
  void Hide();

  std::string shaderName;

 protected:
  std::string GetShaderName(Hashtable data) const override;
  void OnEnable() override;

 private:
  static void HideOn(const Materials& materials);

  ENGINE_COMPONENT(GlowMeshComponent, MeshComponent);
};

}  // namespace BookPlayer
