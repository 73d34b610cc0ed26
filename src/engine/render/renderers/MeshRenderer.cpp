/*
 * Draws each sub-mesh with its own material, where the list of materials is split between the
 * renderer's shared one and `_moreMaterials`.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include "engine/scene/SceneObject.h"

namespace engine {

std::vector<std::shared_ptr<Material>> MeshRenderer::Materials() const {
  std::vector materials{SharedMaterial()};
  materials.insert(materials.end(), _moreMaterials.begin(), _moreMaterials.end());
  return materials;
}

void MeshRenderer::SetMaterials(std::span<const std::shared_ptr<Material>> materials) {
  SetMaterial(materials.empty() ? nullptr : materials.front());
  // The offset is 1, to skip the shared material, or 0 for an empty list, which has nothing to
  // step over.
  _moreMaterials.assign(materials.begin() + !materials.empty(), materials.end());
}

Bounds MeshRenderer::WorldBounds() const {
  return (_mesh ? _mesh->LocalBounds() : Bounds()).Transformed(Object().LocalToWorld());
}

void MeshRenderer::Draw(Batcher& batcher) {
  const Material* material = SharedMaterial().get();
  for (int i = 0; _mesh && i < _mesh->SubMeshCount(); ++i) {
    batcher.AddTriangles({.material = material}, Object().LocalToWorld(), _mesh->Vertices(),
                         _mesh->Triangles(i), Color32::From(_color));
    // Past the end of the list the material stays: with 2 materials and 4 sub-meshes, the last
    // three share the second.
    if (i < std::ssize(_moreMaterials)) material = _moreMaterials[i].get();
  }
}

}  // namespace engine
