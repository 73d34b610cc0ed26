/*
 * Collects what lies under a pointer from the enabled raycasters and orders it front first. They
 * all append to one list, in which `Ask` marks the new entries with their finder. `IsInterfaceAt`
 * skips the sorting, as it only needs to know whether the list stayed empty.
 */
#include "engine/pointers/Raycaster.h"

#include <algorithm>
#include <tuple>

#include "engine/pointers/PointerEvent.h"
#include "engine/render/Roster.h"

namespace engine {
namespace {

void Ask(Raycaster& raycaster, const PointerEvent& pointer, std::vector<PointerHit>& hits) {
  // Entries before this one belong to raycasters asked earlier and keep their mark.
  size_t first = hits.size();
  Guarded("a raycaster", &raycaster, [&] { raycaster.Raycast(pointer, hits); });
  for (size_t i = first; i < hits.size(); ++i) hits[i].raycaster = raycaster;
}

}  // namespace

bool PointerHit::IsInFrontOf(const PointerHit& other) const {
  auto rank = [](const PointerHit& hit) {
    // The greater tuple is in front. Infinity puts a hit without a camera over any finite depth,
    // and the minus lets distance 2 beat 5.
    return std::tuple(hit.camera ? hit.camera->Depth() : INFINITY, hit.place, -hit.distance,
                      hit.depth);
  };
  return rank(*this) > rank(other);
}

Raycaster::Raycaster() { Roster<Raycaster>::Join(*this); }

void Raycaster::RaycastAll(const PointerEvent& pointer, std::vector<PointerHit>& hits) {
  hits.clear();
  Roster<Raycaster>::ForEachEnabled([&](Raycaster& raycaster) { Ask(raycaster, pointer, hits); });
  std::erase_if(hits, [](const PointerHit& hit) { return !hit; });
  // By insertion, which is stable and allocates nothing.
  for (auto hit = hits.begin(); hit != hits.end(); ++hit) {
    // All before `hit` is in order already. Distances 5, 2, 3 become 2, 5, 3 and then 2, 3, 5.
    std::rotate(std::ranges::upper_bound(hits.begin(), hit, *hit, &PointerHit::IsInFrontOf), hit,
                hit + 1);
  }
}

std::vector<PointerHit> Raycaster::RaycastAll(Vec2 screenPosition) {
  std::vector<PointerHit> hits;
  RaycastAll({.position = screenPosition}, hits);
  return hits;
}

bool Raycaster::IsInterfaceAt(Vec2 screenPosition) {
  static std::vector<PointerHit> hits;
  // `Ask` only appends, so the last call's finds must go first.
  hits.clear();
  Roster<Raycaster>::ForEachEnabled([&](Raycaster& raycaster) {
    if (raycaster.FindsInterface()) Ask(raycaster, {.position = screenPosition}, hits);
  });
  return !hits.empty();
}

}  // namespace engine
