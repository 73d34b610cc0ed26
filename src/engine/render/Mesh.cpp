/*
 * Keeps a mesh's vertices, triangles and bounds in step. Positions change through `SetVertices` or
 * `SetPositions`, which measure the bounds anew, while the other setters write into the vertices
 * already there. `SetTriangles` just notes how many vertices a sub-mesh needs, and `Triangles`
 * compares that with the count at hand. Loading from data runs through the same setters, then
 * throws when triangles or blend shapes do not fit.
 */
#include "engine/render/Mesh.h"

#include <ranges>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

const BuiltInAsset quad(Mesh::Kind, "quad", [] { return Mesh::CreateQuad({-0.5f, -0.5f, 1, 1}); });

}  // namespace

std::shared_ptr<Mesh> Mesh::Create() { return std::make_shared<Mesh>(); }

std::shared_ptr<Mesh> Mesh::Clone() const { return std::make_shared<Mesh>(*this); }

std::shared_ptr<Mesh> Mesh::CreateQuad(const Rect& area) {
  std::vector<Vertex> corners;
  for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    corners.push_back({{area.Min() + uv * area.Size(), 0}, uv});
  }
  auto mesh = Create();
  mesh->SetVertices(corners);
  mesh->SetTriangles(std::array{0, 1, 2, 0, 2, 3});
  return mesh;
}

std::vector<Vec3> Mesh::Positions() const {
  auto positions = _vertices | std::views::transform(&Vertex::position);
  return {positions.begin(), positions.end()};
}

template <class Value>
void Mesh::SetEach(Value Vertex::* member, std::span<const Value> values) {
  // Stops at the shorter of the two: spare values are ignored, and vertices without a value keep
  // theirs.
  for (size_t i = 0; i < values.size() && i < _vertices.size(); ++i)
    _vertices[i].*member = values[i];
}

void Mesh::SetVertices(std::span<const Vertex> vertices) {
  _vertices.assign(vertices.begin(), vertices.end());
  MeasureBounds();
}

void Mesh::SetPositions(std::span<const Vec3> positions) {
  _vertices.resize(positions.size());
  SetEach(&Vertex::position, positions);
  MeasureBounds();
}

void Mesh::SetUvs(std::span<const Vec2> uvs) { SetEach(&Vertex::uv, uvs); }
void Mesh::SetSecondUvs(std::span<const Vec2> uvs) { SetEach(&Vertex::uv2, uvs); }
void Mesh::SetColors(std::span<const Color32> colors) { SetEach(&Vertex::color, colors); }

void Mesh::SetColor(Color32 color) {
  for (Vertex& vertex : _vertices) vertex.color = color;
}

std::span<const int> Mesh::Triangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= SubMeshCount()) return {};
  const SubMesh& part = _subMeshes[subMesh];
  // Compared at each call, so triangles vanish when the vertices become too few and return once
  // there are enough.
  if (part.verticesNeeded > _vertices.size()) return {};
  return part.indices;
}

void Mesh::SetTriangles(std::span<const int> indices, int subMesh) {
  if (subMesh >= SubMeshCount()) _subMeshes.resize(subMesh + 1);
  // A negative `subMesh` adds nothing above, and `at` throws `std::out_of_range` for it.
  SubMesh& part = _subMeshes.at(subMesh);
  // Drops an unfinished triangle at the end: of 7 indices, 6 are kept.
  part.indices.assign(indices.begin(), indices.end() - indices.size() % 3);
  part.verticesNeeded = 0;
  // Read as unsigned, a negative index needs more vertices than there can be.
  for (uint32_t index : part.indices) {
    part.verticesNeeded = std::max(part.verticesNeeded, size_t{index} + 1);
  }
}

std::span<const Vec3> Mesh::BlendShape(const std::string& name) const {
  auto found = _blendShapes.find(name);
  if (found == _blendShapes.end() || found->second.size() != _vertices.size()) return {};
  return found->second;
}

void Mesh::Clear() {
  SetVertices({});
  _subMeshes.clear();
  _blendShapes.clear();
}

void Mesh::OnLoaded() {
  // Positions come first, since they set the vertex count to which the other setters cut their
  // values.
  SetPositions(std::exchange(_givenPositions, {}));
  SetUvs(std::exchange(_givenUvs, {}));
  std::vector<Color32> colors;
  for (Color color : std::exchange(_givenColors, {})) colors.push_back(Color32::From(color));
  SetColors(colors);
  SetTriangles(_givenTriangles);
  // The sizes differ in two cases: an index beyond the vertices makes `Triangles` empty, and a
  // count such as 4 was cut to 3.
  if (Triangles().size() != std::exchange(_givenTriangles, {}).size()) {
    throw DecodeError("the mesh's triangles do not fit its vertices");
  }
  for (const auto& [name, offsets] : _blendShapes) {
    if (offsets.size() != _vertices.size())
      throw DecodeError(name + " needs an offset for each vertex");
  }
}

void Mesh::MeasureBounds() {
  // Starts from the first vertex, so that the box holds nothing but the vertices.
  _bounds = _vertices.empty() ? Bounds() : Bounds{_vertices[0].position, _vertices[0].position};
  for (const Vertex& vertex : _vertices) _bounds.Encapsulate(vertex.position);
}

}  // namespace engine
