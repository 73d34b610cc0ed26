#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/shaders/Shader.h"

namespace engine {

// A shader with its values. All who hold a material share it; `Renderer::OwnMaterial` gives one
// renderer a copy of its own.
//
//   material: {shader: Greyscale, blend: Additive, properties: {_Amount: 0.5, _Color: "#ffcc00"}}
class Material : public ConfigAsset, public ShaderValues {
 public:
  // Null stands for the default shader.
  explicit Material(std::shared_ptr<Shader> shader = nullptr) : _shader(std::move(shader)) {}
  // Throws `AssetError` when there is no such shader.
  static std::shared_ptr<Material> Create(std::string_view shaderName = "Sprite");
  // Assigning one material to another copies everything, too.
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  const std::shared_ptr<Shader>& GetShader() const { return _shader ? _shader : Shader::Default(); }
  // The values stay.
  void SetShader(std::shared_ptr<Shader> shader) { _shader = std::move(shader); }
  // Whether the shader declares it.
  bool HasProperty(std::string_view name) const { return FindDefault(name) != nullptr; }

  // "_MainTex". A sprite's own texture takes its place.
  const std::shared_ptr<Texture>& MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> texture) {
    SetTexture("_MainTex", std::move(texture));
  }
  // "_Color", which multiplies the colours of the vertices.
  Color MainColor() const { return GetColor("_Color"); }
  void SetMainColor(Color color) { SetColor("_Color", color); }

  // Kept as the vector (scale, offset) under the texture's name followed by "Tiling". That of the
  // main texture is applied to `uv`; any other is for the shader to declare and apply.
  Vec2 TextureScale(std::string_view texture = "_MainTex") const;
  Vec2 TextureOffset(std::string_view texture = "_MainTex") const;
  void SetTextureScale(Vec2 scale, std::string_view texture = "_MainTex");
  void SetTextureOffset(Vec2 offset, std::string_view texture = "_MainTex");

  // The shader sees each keyword as a defined macro.
  const std::vector<std::string>& Keywords() const { return _keywords; }
  bool HasKeyword(std::string_view keyword) const;
  void SetKeyword(std::string_view keyword, bool enabled);

  // These two are the shader's unless set.
  BlendMode Blend() const { return _blend.value_or(GetShader()->Blend()); }
  void SetBlend(BlendMode blend) { _blend = blend; }
  DepthMode Depth() const { return _depth.value_or(GetShader()->Depth()); }
  void SetDepth(DepthMode depth) { _depth = depth; }

  const StencilState& Stencil() const { return _stencil; }
  void SetStencil(const StencilState& stencil) { _stencil = stencil; }
  bool WritesColor() const { return _writesColor; }
  void SetWritesColor(bool writes) { _writesColor = writes; }
  // Pixels with less alpha write nothing, neither depth nor stencil.
  float Cutoff() const { return _cutoff; }
  void SetCutoff(float cutoff) { _cutoff = cutoff; }

  // Among renderers of one sorting layer and order, a lower queue is drawn first, however near.
  static constexpr int DefaultQueue = 3000;
  int Queue() const { return _queue; }
  void SetQueue(int queue) { _queue = queue; }

 private:
  const ShaderValue* FindDefault(std::string_view name) const override {
    return GetShader()->Defaults().FindOwn(name);
  }
  void OnLoaded() override;
  Vec4 Tiling(std::string_view texture) const;

  std::shared_ptr<Shader> _shader;
  std::vector<std::string> _keywords;
  std::optional<BlendMode> _blend;
  std::optional<DepthMode> _depth;
  StencilState _stencil;
  bool _writesColor = true;
  float _cutoff = 0;
  int _queue = DefaultQueue;

  ENGINE_TYPE(Material, ConfigAsset,
              Fields(_shader, _properties, _keywords, _blend, _depth, _stencil, _writesColor,
                     _cutoff, _queue));
};

}  // namespace engine
