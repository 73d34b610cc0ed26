#pragma once

#include "engine/Engine.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace BookPlayer {

// Draws a book's mesh as cheaply as a sprite where it can: pictures with the default shader share
// draw calls, opaque ones are not blended, and small ones come from reduced copies.
class PictureRenderer : public MeshRenderer {
 public:
  void Draw(Batcher& batcher) override;

 private:
  ENGINE_COMPONENT(PictureRenderer, MeshRenderer);
};

}  // namespace BookPlayer
