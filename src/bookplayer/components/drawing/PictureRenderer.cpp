/*
 * Hands a textured mesh with a single sub-mesh straight to the batcher and leaves the rest to
 * `MeshRenderer::Draw`. `Draw` describes the picture in a `Paint`: its density comes from
 * `TexelsPerUnit`, and if `IsPlain` finds nothing special in the material, the paint carries none
 * and may be marked opaque.
 */
#include "bookplayer/components/drawing/PictureRenderer.h"

namespace BookPlayer {
namespace {

// Judged by the first triangle.
float TexelsPerUnit(const Mesh& mesh, const Texture& texture) {
  std::span<const int> corners = mesh.Triangles();
  if (corners.size() < 3) return 0;
  const Vertex &a = mesh.Vertices()[corners[0]], &b = mesh.Vertices()[corners[1]],
               &c = mesh.Vertices()[corners[2]];
  // Both cross products are twice an area, so the factor cancels out. A quad of 2 by 2 units
  // showing all of a 256 by 256 texture gives sqrt(65536 / 4) = 128.
  float units = glm::length(glm::cross(b.position - a.position, c.position - a.position));
  float share = std::abs(glm::cross(Vec3(b.uv - a.uv, 0), Vec3(c.uv - a.uv, 0)).z);
  return units > 0 ? std::sqrt(share * texture.Width() * texture.Height() / units) : 0;
}

// `Draw` leaves out a plain material, so a setting that changes the picture must be tested here or
// it would be lost.
bool IsPlain(const Material& material) {
  return material.GetShader()->Name() == "Default" && material.Keywords().empty() &&
         material.MainColor() == Color::White && material.Blend() == BlendMode::Alpha &&
         material.Depth() == DepthMode::Off && !material.FindOwn("_MainTexTiling");
}

}  // namespace

void PictureRenderer::Draw(Batcher& batcher) {
  const Mesh* mesh = GetMesh().get();
  const Material* material = SharedMaterial().get();
  const Texture* texture = material ? material->MainTexture().get() : nullptr;
  if (!mesh || mesh->SubMeshCount() != 1 || !texture) return MeshRenderer::Draw(batcher);

  Paint paint{texture, material, false, Vec2(TexelsPerUnit(*mesh, *texture))};
  if (IsPlain(*material)) {
    auto isSolid = [](const Vertex& vertex) { return vertex.color.a == 255; };
    paint.material = nullptr;
    // One that is painted on may be anything by now.
    paint.opaque = GetColor().a >= 1 && texture->IsReducible() && texture->IsOpaque() &&
                   std::ranges::all_of(mesh->Vertices(), isSolid);
  }
  batcher.AddTriangles(paint, Object().LocalToWorld(), mesh->Vertices(), mesh->Triangles(),
                       Color32::From(GetColor()));
}

}  // namespace BookPlayer
