/*
 * Builds the drawn mesh afresh from `_mesh` each time: morphs a copy of the vertices, fits it to
 * the rectangle and reverses the winding of the triangles.
 */
#include "ui/layout/AnimatedRawImage.h"

void AnimatedRawImage::SetShapes(std::vector<ShapeValue> shapes) {
  _shapes = std::move(shapes);
  MarkMeshDirty();
}

void AnimatedRawImage::BuildMesh(Mesh& built) {
  if (!_mesh) return;
  _vertices.clear();
  // Copied, so that the shapes' offsets do not add up in `_mesh` from one build to the next.
  for (const Vertex& vertex : _mesh->Vertices()) _vertices.push_back({vertex.position, vertex.uv});
  for (const ShapeValue& shape : _shapes) {
    std::span<const Vec3> offsets = _mesh->BlendShape(shape.name);
    for (size_t i = 0; i < offsets.size(); ++i) _vertices[i].position += offsets[i] * shape.value;
  }

  const Bounds& box = _mesh->LocalBounds();
  Vec3 scale(0, 0, 1);
  for (int axis : {0, 1}) {
    // A mesh that is flat along an axis stays so.
    if (box.Size()[axis] > 0) scale[axis] = GetRect().Size()[axis] / box.Size()[axis];
  }
  // A box 2 wide in a rectangle 300 wide has a scale of 150, so a vertex on its right edge, 1 from
  // the center, lands at 150.
  for (Vertex& vertex : _vertices) vertex.position = (vertex.position - box.Center()) * scale;

  _triangles.assign(_mesh->Triangles().begin(), _mesh->Triangles().end());
  // Corners 0, 1, 2 become 1, 0, 2.
  for (size_t i = 0; i + 2 < _triangles.size(); i += 3) std::swap(_triangles[i], _triangles[i + 1]);
  built.SetVertices(_vertices);
  built.SetTriangles(_triangles);
}
