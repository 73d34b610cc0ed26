/*
 * Draws part of a texture as one quad, or in `MeshGraphic` as triangles that are kept from one
 * draw to the next.
 */
#include "engine/canvas/graphics/RawImage.h"

namespace engine {

void RawImage::SetNativeSize() {
  if (!_texture) return;
  Vec2 size = Vec2(_texture->Size()) * _uvRect.Size();
  TakeSize({RoundToInt(size.x), RoundToInt(size.y)});
}

void RawImage::Draw(Batcher& batcher, Color color) {
  Rect area = Area();
  if (area.width <= 0 || area.height <= 0) return;
  Paint paint{_texture.get(), SharedMaterial().get()};
  // `abs` keeps the density positive when a negative UV size flips the picture.
  if (_texture) paint.texelsPerUnit = abs(Vec2(_texture->Size()) * _uvRect.Size()) / area.Size();
  batcher.AddQuad(paint, Object().LocalToWorld(), area, _uvRect, Color32::From(color));
}

const Mesh& MeshGraphic::GetMesh() {
  Rect rect = GetRect().LocalRect();
  // An emptied `_builtFor` equals no rectangle, so `MarkMeshDirty` forces a build here even if the
  // size is the same.
  if (std::exchange(_builtFor, rect) != rect) {
    _mesh.Clear();
    BuildMesh(_mesh);
  }
  return _mesh;
}

void MeshGraphic::Draw(Batcher& batcher, Color color) {
  const Mesh& mesh = GetMesh();
  batcher.AddTriangles({GetTexture().get(), SharedMaterial().get()}, Object().LocalToWorld(),
                       mesh.Vertices(), mesh.Triangles(), Color32::From(color));
}

}  // namespace engine
