#pragma once

#include <string>
#include <vector>

#include "engine/render/gpu/GlObject.h"

namespace engine {
class Material;
}

namespace engine::gpu {

// One compiled variant of a material's shader.
class Program {
 public:
  struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
    GLint count;
  };

  // Throws `DecodeError` with the compiler's message.
  // A solid program draws the tint alone, for calls of the plain shader that have no texture.
  // A cut out program leaves out what a picture of a mask, `_MaskTex`, hides.
  Program(const Material& material, bool tinted, bool cutsOff, bool solid = false,
          bool cutOut = false);
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(_name); }

  void Use() const { glUseProgram(_name); }
  // Those that the code really reads. A sampler's texture unit is its place among the samplers.
  const std::vector<Uniform>& Samplers() const { return _samplers; }
  const std::vector<Uniform>& Numbers() const { return _numbers; }

 private:
  void Attach(GLenum stage, const std::string& code);
  void ListUniforms();

  GLuint _name = glCreateProgram();
  std::vector<Uniform> _samplers, _numbers;
};

}  // namespace engine::gpu
