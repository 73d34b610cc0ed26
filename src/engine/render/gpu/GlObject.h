/*
 * Ties OpenGL names to C++ lifetimes: construction generates a name and destruction deletes it, so
 * the context must be current at both moments.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine::gpu {

// Owns one OpenGL name, made on construction.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &_name); }
  GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
  // Taking the argument by value makes the swap hand the old name to `other`, which deletes it on
  // return.
  GlObject& operator=(GlObject other) noexcept {
    std::swap(_name, other._name);
    return *this;
  }
  // A moved-from object holds 0, which OpenGL's delete calls ignore.
  ~GlObject() { Delete(1, &_name); }

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace engine::gpu
