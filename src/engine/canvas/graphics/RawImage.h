#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

// Shows a part of a texture, such as a camera's or a downloaded one; without one, a plain colour.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
  const Rect& UvRect() const { return _uvRect; }
  void SetUvRect(Rect uv) { _uvRect = uv; }

  // One unit for each pixel of the part that it shows.
  void SetNativeSize() override;
  void Draw(Batcher& batcher, Color color) override;

 private:
  std::shared_ptr<Texture> _texture;
  Rect _uvRect{0, 0, 1, 1};

  ENGINE_COMPONENT(RawImage, Graphic, Fields(_texture, _uvRect), Operations(SetTexture));
};

// Base of graphics that paint the texture on triangles of their own.
class MeshGraphic : public RawImage {
 public:
  // Built anew when the rectangle or a field has changed, or after `MarkMeshDirty`.
  const Mesh& GetMesh();
  void MarkMeshDirty() { _builtFor.reset(); }

  void Draw(Batcher& batcher, Color color) override;
  void OnFieldsChanged() override { MarkMeshDirty(); }

 protected:
  // Fills the empty mesh, in the object's own space. The graphic's colour multiplies its vertices'.
  virtual void BuildMesh(Mesh& mesh) = 0;

 private:
  Mesh _mesh;
  std::optional<Rect> _builtFor;

  ENGINE_COMPONENT(MeshGraphic, RawImage);
};

}  // namespace engine
