/*
 * Answers overlap and cast queries by walking the present colliders of the asked layers, keeping
 * no state but the gravity. All casts share one sweep that hands over the nearest hit of each
 * collider. The list forms sort what they gather and the single forms keep the least by the same
 * order, so both agree on the first.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/tasks/Phase.h"

namespace engine::Physics {
namespace {

// Stands for an endless ray, which has no bounds.
constexpr float Horizon = 1e6f;

Vec2 currentGravity = UsualGravity;
const FrameStep forget(Phase::Shutdown, [] { currentGravity = UsualGravity; });

auto Place(const Ref<Collider>& collider) {
  return std::pair(collider->Object().Position().z, collider->InstanceId());
}
// Distance decides and place only breaks ties: a hit at 2 comes before one at 3, whatever their z.
auto Rank(const RayHit& hit) { return std::pair(hit.distance, Place(hit.collider)); }

template <class Visit>
void Cast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers,
          Visit visit) {
  direction = Normalized(direction);
  // Must be finite before it is multiplied: along (1, 0), infinity times 0 would make y NaN. A
  // negative distance becomes 0.
  distance = Clamp(distance, 0.f, Horizon);
  Bounds swept = Convex::Segment(origin, origin + direction * distance, radius).Around();
  // Depth must not rule a collider out, since the query is of the plane.
  swept.min.z = -INFINITY;
  swept.max.z = INFINITY;
  ForEachPresent<Collider>(layers, [&](Collider& collider) {
    if (!swept.Intersects(collider.WorldBounds())) return;
    RayHit nearest;
    for (const Convex& piece : collider.WorldPieces()) {
      if (!swept.Intersects(piece.Around())) continue;
      auto met = Sweep(origin, radius, direction, distance, piece);
      // Pieces met at 5, 3 and 3 leave one hit, that of the first at 3.
      if (!met || (nearest && nearest.distance <= met->distance)) continue;
      nearest = {collider, met->point, met->normal, met->distance};
    }
    if (!nearest) return;
    // At distance zero the point comes from the whole collider, not from the piece that happened
    // to be met first.
    if (nearest.distance == 0) nearest.point = collider.ClosestPoint(origin);
    visit(nearest);
  });
}

}  // namespace

Vec2 Gravity() { return currentGravity; }
void SetGravity(Vec2 gravity) { currentGravity = gravity; }

std::vector<Ref<Collider>> OverlapAll(const Convex& area, LayerMask layers) {
  std::vector<Ref<Collider>> found;
  ForEachPresent<Collider>(layers, [&](Collider& collider) {
    if (collider.Overlaps(area)) found.push_back(collider);
  });
  std::ranges::sort(found, {}, Place);
  return found;
}

Ref<Collider> Overlap(const Convex& area, LayerMask layers) {
  Ref<Collider> first;
  ForEachPresent<Collider>(layers, [&](Collider& collider) {
    if (collider.Overlaps(area) && (!first || Place(collider) < Place(first))) first = collider;
  });
  return first;
}

std::vector<RayHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                  LayerMask layers) {
  std::vector<RayHit> hits;
  Cast(origin, radius, direction, distance, layers,
       [&](const RayHit& hit) { hits.push_back(hit); });
  std::ranges::sort(hits, {}, Rank);
  return hits;
}

RayHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers) {
  RayHit first;
  Cast(origin, radius, direction, distance, layers, [&](const RayHit& hit) {
    if (!first || Rank(hit) < Rank(first)) first = hit;
  });
  return first;
}

}  // namespace engine::Physics
