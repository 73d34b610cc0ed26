/*
 * Creates materials by shader name, checks loaded properties against the shader, and keeps texture
 * tilings and keywords. A texture's scale and offset share one vector, so each setter reads the
 * other half before it writes both.
 */
#include "engine/render/Material.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

// The buffer is reused, since a scrolling texture asks every frame.
std::string_view TilingName(std::string_view texture) {
  // The view returned holds until the next call, so callers ask for the name again after any call
  // that builds one.
  static std::string name;
  return name.assign(texture).append("Tiling");
}

}  // namespace

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
  return std::make_shared<Material>(Assets::Load<Shader>(shaderName));
}

// Needs `_shader` to be loaded already, as the names are looked up among its defaults.
void Material::OnLoaded() {
  for (const auto& [name, value] : _properties) {
    if (!HasProperty(name)) {
      throw DecodeError(fmt::format("the material's shader has no property '{}'", name));
    }
  }
}

Vec4 Material::Tiling(std::string_view texture) const {
  // With no numbers under the name, a scale of 1 and an offset of 0 leave `uv` unchanged.
  std::string_view name = TilingName(texture);
  return GetNumbers(name).empty() ? Vec4(1, 1, 0, 0) : GetVector(name);
}

Vec2 Material::TextureScale(std::string_view texture) const { return Tiling(texture); }

Vec2 Material::TextureOffset(std::string_view texture) const {
  Vec4 tiling = Tiling(texture);
  return {tiling.z, tiling.w};
}

void Material::SetTextureScale(Vec2 scale, std::string_view texture) {
  Vec4 tiling(scale, TextureOffset(texture));
  SetVector(TilingName(texture), tiling);
}

void Material::SetTextureOffset(Vec2 offset, std::string_view texture) {
  Vec4 tiling(TextureScale(texture), offset);
  SetVector(TilingName(texture), tiling);
}

bool Material::HasKeyword(std::string_view keyword) const {
  return std::ranges::find(_keywords, keyword) != _keywords.end();
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
  if (!enabled) {
    std::erase(_keywords, keyword);
  } else if (!HasKeyword(keyword)) {
    // Enabling a keyword twice adds it once.
    _keywords.emplace_back(keyword);
  }
}

}  // namespace engine
