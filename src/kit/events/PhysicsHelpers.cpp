/*
 * Casts a circle from an object, cuts the hits to a configured number and gives back the colliders
 * that are not on that object itself.
 */
#include "kit/events/PhysicsHelpers.h"

namespace VezodOdod::CoreFramework {

std::vector<Ref<Collider>> CircleRayCastTrigger::RayCastDetect(Ref<SceneObject> origin) {
  const CircleRayCastData& data = *_rayCastData;
  // Dropping z leaves (0, 0) for an unrotated object, as its forward is (0, 0, 1).
  Vec2 forward = Object().Rotation() * Vec3(0, 0, 1);
  std::vector<RayHit> hits =
      Physics::CircleCastAll(origin->Position(), data.MaxRayRadius(), Normalized(forward),
                             data.MaxRayDistance(), data.RaycastHitLayerMask());
  // With a limit of 10, 14 hits become 10 and 3 stay 3. Without the upper bound, `resize` would
  // add blank hits, whose collider is read below.
  hits.resize(Clamp<int>(data.DefaultRaycastHitArraySize(), 0, hits.size()));

  std::vector<Ref<Collider>> colliders;
  for (const RayHit& hit : hits) {
    // Left out after the cut, so the origin's own colliders use up places under the limit.
    if (origin != &hit.collider->Object()) colliders.push_back(hit.collider);
  }
  return colliders;
}

}  // namespace VezodOdod::CoreFramework
