#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Shows a mesh. Each sub-mesh has the material of its own index, or else the last. For solid 3D
// shapes, give the materials a depth mode.
class MeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

  // The first is the renderer's `SharedMaterial`.
  std::vector<std::shared_ptr<Material>> Materials() const;
  void SetMaterials(std::span<const std::shared_ptr<Material>> materials);

  // Multiplies the colours of the vertices.
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

  Bounds WorldBounds() const override;
  void Draw(Batcher& batcher) override;
  bool IsBlank() const override { return !_mesh || _mesh->VertexCount() == 0 || _color.a <= 0; }

 private:
  std::shared_ptr<Mesh> _mesh;
  // From the second sub-mesh on.
  std::vector<std::shared_ptr<Material>> _moreMaterials;
  Color _color;

  ENGINE_COMPONENT(MeshRenderer, Renderer, Fields(_mesh, _moreMaterials, _color),
                   Operations(SetColor));
};

}  // namespace engine
