#pragma once

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace BookPlayer {

// Draws a book's mesh as cheaply as a sprite where it can: pictures with the default shader share
// draw calls, opaque ones are not blended, and small ones come from reduced copies.
class PictureRenderer : public MeshRenderer {
 public:
  void Draw(Batcher& batcher) override;

 private:
  bool IsOpaque(const Texture& texture);

  // The texture that was last looked through.
  uint64_t _examined = 0;
  bool _isOpaque = false;

  ENGINE_COMPONENT(PictureRenderer, MeshRenderer);
};

}  // namespace BookPlayer
