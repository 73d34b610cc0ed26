#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawState.h"
#include "engine/render/shaders/ShaderValues.h"

namespace engine {

// A piece of GLSL ES 3.00 that defines `vec4 Shade()`, the premultiplied colour of one pixel. It is
// a `.glsl` file in a pack, or built in: "Sprite" (the default), "Additive", "Multiply",
// "Silhouette" and "Greyscale". docs/engine/rendering.md lists what it can read.
//
//   #pragma blend Additive
//   uniform float _Strength = 0.5;
//   vec4 Shade() { return texture(_MainTex, uv) * tint * _Strength; }
//
// What follows `#pragma vertex` may define `vec3 Place(vec3 position)`, which moves each vertex
// (in the world, `inUv` and `inColor` beside it) before it is drawn; `#pragma pixel` goes back.
class Shader : public Asset {
 public:
  static constexpr std::string_view Kind = "shader";

  // `#include "name"` takes in another shader, looked for in `pack` first. Faults in what the
  // engine reads itself throw `DecodeError`; those in the GLSL are logged when it is first drawn.
  explicit Shader(std::string_view source, std::string_view pack = {});

  // Null when there is none of that name.
  static std::shared_ptr<Shader> Find(std::string_view name);
  static const std::shared_ptr<Shader>& Default();
  // What every shader gets for a uniform that its material does not set.
  static ShaderValues& Globals();

  BlendMode Blend() const { return _blend; }
  DepthMode Depth() const { return _depth; }
  // An entry for each uniform that it declares.
  const ShaderValues& Defaults() const { return _defaults; }

  // Plain GLSL of the pixels, and a hash of it and of the vertices' part.
  const std::string& Code() const { return _code; }
  // Empty, or what moves the vertices: its uniforms and its `Place`.
  const std::string& VertexCode() const { return _vertexCode; }
  size_t CodeHash() const { return _codeHash; }

 private:
  void Read(std::string_view source, std::string_view pack);
  void ReadUniform(std::string_view declaration);

  std::string _code, _vertexCode, _uniforms;
  bool _inVertex = false;
  size_t _codeHash = 0;
  ShaderValues _defaults;
  BlendMode _blend = BlendMode::Alpha;
  DepthMode _depth = DepthMode::Off;
  // As it was written, for shaders that include this one.
  std::string _source;
};

}  // namespace engine
