#pragma once

#include "bookplayer/components/Roles.h"
#include "bookplayer/components/drawing/MeshComponent.h"

namespace BookPlayer {

// The kind "frame_animation": a drawing of several frames, each its own mesh and pictures, of
// which one is shown.
class FrameAnimationComponent : public MeshComponent, public IFrameAnimation {
 public:
  struct Frame {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv, uv2;
    std::vector<std::vector<int>> indices;
    Materials materials;
  };

  void Initialize(MeshComponent& original) override;
  void Reset() override;

  int TotalFrames() const { return frames ? static_cast<int>(frames->size()) : 0; }
  int CurrentFrame() const override { return currentFrame; }
  // Within the frames there are.
  void SetCurrentFrame(int frame);

  // Copies share them.
  std::shared_ptr<const std::vector<Frame>> frames;
  int defaultFrame = 0, currentFrame = -1;

 protected:
  void CreateMesh(Hashtable data) override;
  void CreateColliderMesh() override;

 private:
  void Fill(Mesh& target, const Frame& frame, bool forCollider) const;

  ENGINE_COMPONENT(FrameAnimationComponent, MeshComponent);
};

}  // namespace BookPlayer
