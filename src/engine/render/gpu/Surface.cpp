/*
 * Keeps a picture in one OpenGL texture, and adds a framebuffer and a depth and stencil buffer
 * only when a call first needs them. Writing and sampling go through the texture; reading, drawing
 * and copying go through the framebuffer that wraps it. The methods change the context's bindings
 * and do not restore them.
 */
#include "engine/render/gpu/Surface.h"

#include <GLES2/gl2ext.h>

#include "engine/base/Strings.h"

namespace engine::gpu {
namespace {

// Mesa's software rasteriser has its fast path for blue-first pixels only.
GLenum PixelFormat() {
  // Worked out once, on the first call, which needs a current context for `glGetString`; later
  // calls reuse the answer.
  static const bool blueFirst = [] {
    auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    return Contains(text(GL_RENDERER), "llvmpipe") &&
           Contains(text(GL_EXTENSIONS), "GL_EXT_texture_format_BGRA8888");
  }();
  return blueFirst ? GL_BGRA_EXT : GL_RGBA;
}

}  // namespace

Surface::Surface(Vec2Int size) : _size(size) {
  // Binds the texture for the allocation below and sets a filter without mipmaps; with OpenGL's
  // default one, a texture of a single level would be incomplete.
  BindForSampling(true, false);
  glTexImage2D(GL_TEXTURE_2D, 0, PixelFormat(), size.x, size.y, 0, PixelFormat(), GL_UNSIGNED_BYTE,
               nullptr);
}

bool Surface::SwapsRedAndBlue() { return PixelFormat() == GL_BGRA_EXT; }

void Surface::SwapRedAndBlue(std::span<Color32> pixels) {
  for (Color32& pixel : pixels) std::swap(pixel.r, pixel.b);
}

void Surface::Write(Vec2Int corner, Vec2Int size, std::span<Color32> pixels) {
  if (SwapsRedAndBlue()) SwapRedAndBlue(pixels);
  WriteInDeviceOrder(corner, size, pixels);
}

void Surface::WriteInDeviceOrder(Vec2Int corner, Vec2Int size, std::span<const Color32> pixels) {
  // Replaces whatever the active texture unit had bound. `pixels` must hold at least size.x *
  // size.y entries, row after row without gaps.
  glBindTexture(GL_TEXTURE_2D, _texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, PixelFormat(),
                  GL_UNSIGNED_BYTE, pixels.data());
}

Image Surface::Read() {
  Image image(_size);
  BindFramebuffer(GL_READ_FRAMEBUFFER);
  // Asks for red first whatever the storage order, so the result needs no swap.
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
  return image;
}

void Surface::BindForSampling(bool smooth, bool repeats) {
  glBindTexture(GL_TEXTURE_2D, _texture);
  // Filter and wrap modes belong to the texture, so they are set again only when they change; the
  // bind above is needed every time. `_sampling` starts empty, so the first call always sets them.
  if (_sampling == std::pair(smooth, repeats)) return;
  _sampling = {smooth, repeats};
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
  }
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void Surface::BindForDrawing(bool withDepthAndStencil) {
  BindFramebuffer(GL_DRAW_FRAMEBUFFER);
  // Records the new state and compares it with the old: false to true attaches, true to true
  // returns here. A new framebuffer has no depth attached, which matches the initial false.
  if (std::exchange(_hasDepthAttached, withDepthAndStencil) == withDepthAndStencil) return;
  // Made once at the surface's size and kept when detached, to be attached again later.
  if (!_depthAndStencil) {
    glBindRenderbuffer(GL_RENDERBUFFER, _depthAndStencil.emplace());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _size.x, _size.y);
  }
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            withDepthAndStencil ? GLuint(*_depthAndStencil) : 0);
}

void Surface::CopyToBound(Vec2Int size) {
  BindFramebuffer(GL_READ_FRAMEBUFFER);
  // The scissor rectangle would clip the blit too. The test stays off afterwards, so later drawing
  // that wants it must enable it again.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    size == _size ? GL_NEAREST : GL_LINEAR);
}

void Surface::BindFramebuffer(GLenum role) {
  if (_framebuffer) return glBindFramebuffer(role, *_framebuffer);
  glBindFramebuffer(role, _framebuffer.emplace());
  // Attachments belong to the framebuffer, not to the binding, so doing this once serves both
  // reading and drawing.
  glFramebufferTexture2D(role, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
}

}  // namespace engine::gpu
