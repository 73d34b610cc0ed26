// Queries of the plane. They see colliders, triggers too, where their objects are at this moment.
#pragma once

#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/BodyTweens.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/effectors/Effectors.h"
#include "engine/physics/joints/Joints.h"

namespace engine {

struct RayHit {
  Ref<Collider> collider;
  // On the collider. A cast that starts inside one hits it at distance zero.
  Vec2 point, normal;
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
};

namespace Physics {

inline constexpr Vec2 UsualGravity{0, -9.81f};
Vec2 Gravity();
void SetGravity(Vec2 gravity);

// By ascending z, then oldest first. The area is a `Convex::Circle` or a `Convex::Box`.
std::vector<Ref<Collider>> OverlapAll(const Convex& area, LayerMask layers = RaycastLayers);
// The first of those, found without allocating.
Ref<Collider> Overlap(const Convex& area, LayerMask layers = RaycastLayers);

inline std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, LayerMask layers = RaycastLayers) {
  return OverlapAll(Convex::Circle(point, 0), layers);
}
inline Ref<Collider> OverlapPoint(Vec2 point, LayerMask layers = RaycastLayers) {
  return Overlap(Convex::Circle(point, 0), layers);
}

// Nearest first, each collider once. Without a direction or a distance, it is an overlap test.
std::vector<RayHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction,
                                  float distance = INFINITY, LayerMask layers = RaycastLayers);
RayHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = INFINITY,
                  LayerMask layers = RaycastLayers);

inline std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = INFINITY,
                                      LayerMask layers = RaycastLayers) {
  return CircleCastAll(origin, 0, direction, distance, layers);
}
inline RayHit Raycast(Vec2 origin, Vec2 direction, float distance = INFINITY,
                      LayerMask layers = RaycastLayers) {
  return CircleCast(origin, 0, direction, distance, layers);
}

}  // namespace Physics
}  // namespace engine
