#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Vertex.h"

namespace engine {

// Vertices, and a list of triangles for each sub-mesh. Both sides of a triangle are drawn. Every
// setter copies, and allocates nothing while the counts stay. Built in: "quad", of one unit.
//
//   mesh: {vertices: [[0, 0], [1, 0], [0, 1]], uv: [...], colors: [...], triangles: [0, 1, 2]}
class Mesh : public ConfigAsset {
 public:
  static std::shared_ptr<Mesh> Create();
  // With the whole of a texture across it.
  static std::shared_ptr<Mesh> CreateQuad(const Rect& area);
  std::shared_ptr<Mesh> Clone() const;

  std::span<const Vertex> Vertices() const { return _vertices; }
  int VertexCount() const { return _vertices.size(); }
  std::vector<Vec3> Positions() const;

  void SetVertices(std::span<const Vertex> vertices);
  // Sets the number of vertices too; those that stay keep their other values.
  void SetPositions(std::span<const Vec3> positions);
  // Values beyond the last vertex are ignored.
  void SetUvs(std::span<const Vec2> uvs);
  void SetSecondUvs(std::span<const Vec2> uvs);
  void SetColors(std::span<const Color32> colors);
  void SetColor(Color32 color);

  int SubMeshCount() const { return _subMeshes.size(); }
  // Three indices to a triangle. Empty for a sub-mesh that is not there, and while any index is
  // not that of a vertex: what this returns is always safe to use.
  std::span<const int> Triangles(int subMesh = 0) const;
  // Adds sub-meshes as needed.
  void SetTriangles(std::span<const int> indices, int subMesh = 0);

  // An offset for each vertex, for whoever morphs the mesh; empty when it has no such shape. In
  // data: `blendShapes: {Smile: [[0, 0.1], ...]}`.
  std::span<const Vec3> BlendShape(const std::string& name) const;

  void Clear();
  // Always up to date.
  const Bounds& LocalBounds() const { return _bounds; }

 private:
  struct SubMesh {
    std::vector<int> indices;
    size_t verticesNeeded = 0;
  };

  void OnLoaded() override;
  void MeasureBounds();
  template <class Value>
  void SetEach(Value Vertex::* member, std::span<const Value> values);

  std::vector<Vertex> _vertices;
  std::vector<SubMesh> _subMeshes;
  Bounds _bounds;
  std::map<std::string, std::vector<Vec3>> _blendShapes;

  // As data gives them.
  std::vector<Vec3> _givenPositions;
  std::vector<Vec2> _givenUvs;
  std::vector<Color> _givenColors;
  std::vector<int> _givenTriangles;

  ENGINE_TYPE(Mesh, ConfigAsset,
              Fields((_givenPositions, "vertices"), (_givenUvs, "uv"), (_givenColors, "colors"),
                     (_givenTriangles, "triangles"), _blendShapes));
};

}  // namespace engine
