/*
 * Answers ray and overlap queries by reducing each collider to a mesh and the matrix that places
 * it in the world. A ray is tested against the triangles there, while overlaps hand just the
 * vertices to `HullsTouch`, so triangles play no part in them. The functions of `Physics3D` put
 * these questions to the present colliders of the given layers and gather the answers. They also
 * bring the ray's direction to unit length, which `Collider3D::Raycast` relies on and does not do
 * itself.
 */
#include "engine/physics/colliders/Collider3D.h"

#include <algorithm>

#include "engine/physics/colliders/Hull.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace engine {
namespace {

// The bits of a corner's index are its x, y and z.
const Mesh& UnitCube() {
  // Built at the first call and shared from then on. Index 5 is binary 101, so that corner is
  // (0.5, -0.5, 0.5). The triangles do not all wind outwards, so `Raycast` turns the normal
  // itself.
  static const std::shared_ptr<Mesh> cube = [] {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) corners[i] = Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f;
    auto mesh = Mesh::Create();
    mesh->SetPositions(corners);
    mesh->SetTriangles(std::array{0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                  2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5});
    return mesh;
  }();
  return *cube;
}

// The weights of the second and third corner where the ray's line meets a triangle, and how far
// along the ray that is.
std::optional<Vec3> Pierce(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
  // Lets no ray slip between two neighbours.
  constexpr float Seam = 1e-5f;
  Vec3 across = cross(ray.direction, c - a), from = ray.origin - a, up = cross(from, b - a);
  float determinant = dot(b - a, across);
  // Near zero when the ray runs along the triangle's plane or the triangle has no area, as on a
  // box flattened by a zero scale.
  if (std::abs(determinant) < 1e-12f) return std::nullopt;
  Vec3 found = Vec3(dot(from, across), dot(ray.direction, up), dot(c - a, up)) / determinant;
  bool inside = found.x >= -Seam && found.y >= -Seam && found.x + found.y <= 1 + Seam;
  return inside ? std::optional(found) : std::nullopt;
}

// Corners on a unit sphere, by rings of latitude.
const Mesh& UnitSphere() {
  // Two poles and five rings of twelve make 62 corners. It has no triangles, since it serves hull
  // tests alone.
  static const std::shared_ptr<Mesh> sphere = [] {
    constexpr int Rings = 6, Around = 12;
    std::vector<Vec3> corners{{0, 1, 0}, {0, -1, 0}};
    for (int ring = 1; ring < Rings; ++ring) {
      float up = Pi * ring / Rings, y = std::cos(up), across = std::sin(up);
      for (int k = 0; k < Around; ++k) {
        float round = 2 * Pi * k / Around;
        corners.emplace_back(across * std::cos(round), y, across * std::sin(round));
      }
    }
    auto mesh = Mesh::Create();
    mesh->SetPositions(corners);
    return mesh;
  }();
  return *sphere;
}

bool PassesNear(const Ray& ray, const Bounds& bounds) {
  // With a unit direction, the cross product's length is the distance from the centre to the ray's
  // whole line. A box behind the start still passes and is left to the triangle tests.
  return length(cross(bounds.Center() - ray.origin, ray.direction)) <= length(bounds.Extents());
}

}  // namespace

Collider3D::Collider3D() { Roster<Collider3D>::Join(*this); }

Bounds Collider3D::WorldBounds() const {
  const Mesh* mesh = Surface();
  return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(SurfaceToWorld());
}

// In the world, not in local units, since a matrix with a zero scale has no inverse.
RayHit3D Collider3D::Raycast(const Ray& ray, float distance) {
  const Mesh* mesh = Surface();
  if (!mesh || !PassesNear(ray, WorldBounds())) return {};
  Mat4 matrix = SurfaceToWorld();
  RayHit3D hit;
  for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
    std::span<const int> indices = mesh->Triangles(subMesh);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      auto vertex = [&](int corner) -> auto& { return mesh->Vertices()[indices[i + corner]]; };
      auto place = [&](int corner) { return TransformPoint(matrix, vertex(corner).position); };
      Vec3 a = place(0), b = place(1), c = place(2);
      std::optional<Vec3> found = Pierce(ray, a, b, c);
      // `distance` shrinks with each hit, so a later triangle must be at least as near: of hits at
      // 5, 3 and 4, the last is skipped.
      if (!found || found->z < 0 || found->z > distance) continue;
      distance = found->z;
      Vec3 normal = normalize(cross(b - a, c - a));
      Vec2 uv = vertex(0).uv * (1 - found->x - found->y) + vertex(1).uv * found->x +
                vertex(2).uv * found->y;
      hit = {this, ray.At(distance), normal * -Sign(dot(normal, ray.direction)), distance, uv};
    }
  }
  return hit;
}

bool Collider3D::Overlaps(const Collider3D& other) const {
  const Mesh *own = Surface(), *others = other.Surface();
  return own && others &&
         HullsTouch({own->Vertices(), SurfaceToWorld()},
                    {others->Vertices(), other.SurfaceToWorld()});
}

bool Collider3D::OverlapsBox(Vec3 center, Vec3 size, Quat rotation) const {
  const Mesh* own = Surface();
  return own && HullsTouch({own->Vertices(), SurfaceToWorld()},
                           {UnitCube().Vertices(), Compose(center, rotation, size)});
}

bool Collider3D::OverlapsSphere(Vec3 center, float radius) const {
  const Mesh* own = Surface();
  // A negative scale would merely mirror the sphere and still give a hull, so a negative radius is
  // turned away here.
  if (!own || radius < 0) return false;
  Bounds bounds = WorldBounds();
  if (!bounds.Intersects(Bounds::FromCenter(center, Vec3(2 * radius)))) return false;
  return HullsTouch({own->Vertices(), SurfaceToWorld()},
                    {UnitSphere().Vertices(), Compose(center, {1, 0, 0, 0}, Vec3(radius))});
}

const Mesh* BoxCollider3D::Surface() const { return &UnitCube(); }

Mat4 BoxCollider3D::SurfaceToWorld() const {
  // The cube is scaled, then moved, then placed by the object, so both fields are in local units.
  // A size of 2 and a centre of 1 along x span 0 to 2.
  return Object().LocalToWorld() * Compose(_center, {1, 0, 0, 0}, _size);
}

const Mesh* MeshCollider::Surface() const {
  if (_mesh) return _mesh.get();
  // Looked up anew at each call, so another mesh on the renderer counts from the next query.
  Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  return renderer ? renderer->GetMesh().get() : nullptr;
}

namespace Physics3D {

std::vector<RayHit3D> RaycastAll(Ray ray, float distance, LayerMask layers) {
  ray.direction = Normalized(ray.direction);
  std::vector<RayHit3D> hits;
  ForEachPresent<Collider3D>(layers, [&](Collider3D& collider) {
    if (RayHit3D hit = collider.Raycast(ray, distance)) hits.push_back(hit);
  });
  std::ranges::sort(hits, {}, &RayHit3D::distance);
  return hits;
}

RayHit3D Raycast(Ray ray, float distance, LayerMask layers) {
  ray.direction = Normalized(ray.direction);
  RayHit3D first;
  ForEachPresent<Collider3D>(layers, [&](Collider3D& collider) {
    RayHit3D hit = collider.Raycast(ray, distance);
    if (hit && (!first || hit.distance < first.distance)) first = hit;
  });
  return first;
}

std::vector<Ref<Collider3D>> OverlapBox(Vec3 center, Vec3 size, Quat rotation, LayerMask layers) {
  std::vector<Ref<Collider3D>> found;
  ForEachPresent<Collider3D>(layers, [&](Collider3D& collider) {
    if (collider.OverlapsBox(center, size, rotation)) found.push_back(collider);
  });
  return found;
}

size_t OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider3D>> found,
                     LayerMask layers) {
  size_t count = 0;
  ForEachPresent<Collider3D>(layers, [&](Collider3D& collider) {
    // The room left is checked first, so once `found` is full no more hulls are tested. A count
    // equal to its size may therefore mean that more colliders overlap.
    if (count < found.size() && collider.OverlapsSphere(center, radius)) found[count++] = collider;
  });
  return count;
}

}  // namespace Physics3D
}  // namespace engine
