#include "engine/render/shaders/ShaderValues.h"

namespace engine {

void Codec<ShaderValue>::Read(ShaderValue& value, const Json& data, DataReader& reader) {
  value = {};
  if (data.IsNumber()) {
    value.numbers = {data.AsFloat()};
  } else if (!data.IsText()) {
    value.numbers = ReadValue<std::vector<float>>(data, reader);
  } else if (data.AsText().starts_with('#')) {
    auto [r, g, b, a] = ReadValue<Color>(data, reader);
    value.numbers = {r, g, b, a};
  } else {
    value.texture = ReadValue<std::shared_ptr<Texture>>(data, reader);
  }
}

void ShaderValues::SetColors(std::string_view name, std::span<const Color> colors) {
  std::vector<float>& numbers = Slot(name).numbers;
  numbers.clear();
  for (Color c : colors) numbers.insert(numbers.end(), {c.r, c.g, c.b, c.a});
}

void ShaderValues::SetNumbers(std::string_view name, std::span<const float> numbers) {
  Slot(name).numbers.assign(numbers.begin(), numbers.end());
}

void ShaderValues::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  Slot(name).texture = std::move(texture);
}

Vec4 ShaderValues::GetVector(std::string_view name) const {
  std::span numbers = GetNumbers(name);
  Vec4 vector;
  for (size_t i = 0; i < 4 && i < numbers.size(); ++i) vector[i] = numbers[i];
  return vector;
}

Color ShaderValues::GetColor(std::string_view name) const {
  Vec4 v = GetVector(name);
  return {v.x, v.y, v.z, v.w};
}

std::span<const float> ShaderValues::GetNumbers(std::string_view name) const {
  return Get(name).numbers;
}

const std::shared_ptr<Texture>& ShaderValues::GetTexture(std::string_view name) const {
  return Get(name).texture;
}

const ShaderValue* ShaderValues::FindOwn(std::string_view name) const {
  auto found = _properties.find(name);
  return found == _properties.end() ? nullptr : &found->second;
}

const ShaderValue& ShaderValues::Get(std::string_view name) const {
  static const ShaderValue none;
  const ShaderValue* value = FindOwn(name);
  if (!value) value = FindDefault(name);
  return value ? *value : none;
}

ShaderValue& ShaderValues::Slot(std::string_view name) {
  auto found = _properties.find(name);
  return found == _properties.end() ? _properties[std::string(name)] : found->second;
}

}  // namespace engine
