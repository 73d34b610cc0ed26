#pragma once

#include <optional>
#include <span>

#include "engine/render/Image.h"
#include "engine/render/gpu/GlObject.h"

namespace engine::gpu {

// Premultiplied pixels on the graphics device, to be sampled or drawn to.
class Surface {
 public:
  // Its content is undefined until written.
  explicit Surface(Vec2Int size);

  Vec2Int Size() const { return _size; }

  // Leaves `pixels` in the device's channel order.
  void Write(Vec2Int corner, Vec2Int size, std::span<Color32> pixels);
  void WriteInDeviceOrder(Vec2Int corner, Vec2Int size, std::span<const Color32> pixels);
  // Whether the device's channel order is blue first. Asked first on the thread of the context.
  static bool SwapsRedAndBlue();
  // Any thread.
  static void SwapRedAndBlue(std::span<Color32> pixels);
  Image Read();

  // To the active texture unit.
  void BindForSampling(bool smooth, bool repeats);
  void BindForDrawing(bool withDepthAndStencil);
  // Stretches all of this over the framebuffer that is bound for drawing.
  void CopyToBound(Vec2Int size);

 private:
  void BindFramebuffer(GLenum role);

  Vec2Int _size;
  GlTexture _texture;
  std::optional<GlFramebuffer> _framebuffer;
  std::optional<GlRenderbuffer> _depthAndStencil;
  bool _hasDepthAttached = false;
  std::optional<std::pair<bool, bool>> _sampling;
};

}  // namespace engine::gpu
