#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// In data: a number, a list of numbers, a "#rrggbb" colour, or the name of a texture.
struct ShaderValue {
  std::vector<float> numbers;
  std::shared_ptr<Texture> texture;
};

template <>
struct Codec<ShaderValue> : PlainCodec<ShaderValue> {
  static void Read(ShaderValue& value, const Json& data, DataReader& reader);
};

// Values for a shader's uniforms, by name. One that was never set reads as the shader's default,
// or else as zero or none. Colours reach the shader straight, not premultiplied.
class ShaderValues {
 public:
  virtual ~ShaderValues() = default;

  // Also for an `int` or a `bool` uniform.
  void SetFloat(std::string_view name, float value) { SetNumbers(name, {&value, 1}); }
  void SetVector(std::string_view name, Vec4 value) { SetNumbers(name, {&value.x, 4}); }
  void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
  void SetColors(std::string_view name, std::span<const Color> colors);
  // Any other array, or a matrix by columns.
  void SetNumbers(std::string_view name, std::span<const float> numbers);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Vec4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  std::span<const float> GetNumbers(std::string_view name) const;
  const std::shared_ptr<Texture>& GetTexture(std::string_view name) const;

  // Null unless it was set here.
  const ShaderValue* FindOwn(std::string_view name) const;

 protected:
  virtual const ShaderValue* FindDefault(std::string_view name) const { return nullptr; }

  std::map<std::string, ShaderValue, std::less<>> _properties;

 private:
  const ShaderValue& Get(std::string_view name) const;
  ShaderValue& Slot(std::string_view name);
};

}  // namespace engine
