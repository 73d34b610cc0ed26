// The colliders of space. Nothing bounces off them: they are for rays, overlaps and triggers, and
// never meet those of the plane.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/colliders/AnyCollider.h"
#include "engine/render/Mesh.h"

namespace engine {

class Collider3D;

struct RayHit3D {
  Ref<Collider3D> collider;
  // The normal faces the ray.
  Vec3 point, normal;
  float distance = 0;
  // The texture coordinate there; zero on a box.
  Vec2 uv;

  explicit operator bool() const { return static_cast<bool>(collider); }
};

class Collider3D : public AnyCollider {
 public:
  Bounds WorldBounds() const override;
  // Where a ray with a unit direction first meets its surface, from either side.
  RayHit3D Raycast(const Ray& ray, float distance = INFINITY);
  // These take it as its convex hull.
  bool Overlaps(const Collider3D& other) const;
  bool OverlapsBox(Vec3 center, Vec3 size, Quat rotation) const;
  // The sphere is taken as a hull of many corners on it.
  bool OverlapsSphere(Vec3 center, float radius) const;

 protected:
  Collider3D();

  // The mesh that is its surface, or null, and the matrix that puts that in the world.
  virtual const Mesh* Surface() const = 0;
  virtual Mat4 SurfaceToWorld() const { return Object().LocalToWorld(); }

 private:
  ENGINE_COMPONENT(Collider3D, AnyCollider);
};

class BoxCollider3D : public Collider3D {
 public:
  Vec3 Center() const { return _center; }
  void SetCenter(Vec3 center) { _center = center; }
  Vec3 Size() const { return _size; }
  void SetSize(Vec3 size) { _size = size; }

 private:
  const Mesh* Surface() const override;
  Mat4 SurfaceToWorld() const override;

  Vec3 _center;
  Vec3 _size{1};

  ENGINE_COMPONENT(BoxCollider3D, Collider3D, Fields(_center, _size));
};

// It sees changes to its mesh at once. Given none, it takes that of its object's `MeshRenderer`.
class MeshCollider : public Collider3D {
 public:
  const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

 private:
  const Mesh* Surface() const override;

  std::shared_ptr<Mesh> _mesh;

  ENGINE_COMPONENT(MeshCollider, Collider3D, Fields(_mesh));
};

namespace Physics3D {

// Nearest first, each collider once.
std::vector<RayHit3D> RaycastAll(Ray ray, float distance = INFINITY,
                                 LayerMask layers = RaycastLayers);
RayHit3D Raycast(Ray ray, float distance = INFINITY, LayerMask layers = RaycastLayers);
// `size` is the whole width, height and depth.
std::vector<Ref<Collider3D>> OverlapBox(Vec3 center, Vec3 size, Quat rotation = {1, 0, 0, 0},
                                        LayerMask layers = RaycastLayers);
// Fills `found` with as many as it holds, without allocating, and says how many it found.
size_t OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider3D>> found,
                     LayerMask layers = RaycastLayers);

}  // namespace Physics3D
}  // namespace engine
