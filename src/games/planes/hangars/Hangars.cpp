/*
 * Moves and shows hangars that the block manager already holds, and looks up links by block id.
 * The manager remembers the hangar it placed until the take-off event hides and forgets it. In the
 * link table, sorting and searching share `CompareTo`, so `Sort` must come before `Get` whenever
 * the list isn't in order.
 */
#include "games/planes/hangars/Hangars.h"

#include <algorithm>

#include "games/planes/vehicles/PlaneBehaviour.h"
#include "games/planes/vehicles/PlaneTakeoffController.h"
#include "games/planes/world/Blocks.h"

namespace Planes {

void HangarManager::OnFirstFrame() {
  PlaneTakeoffController::onTakeoffCompleteAction.Add(this, &HangarManager::DisableHangar);
}

void HangarManager::OnDestroy() {
  // The event is static and can outlive this component, so the handler must go with it.
  PlaneTakeoffController::onTakeoffCompleteAction.RemoveAllOf(this);
}

Ref<SceneObject> HangarManager::CreateHangar(float theX, float yOffset, float) {
  _hangarObject = Blocks::BlockManagerNew::GetCurrentBlockHangar();
  if (!_hangarObject) return {};
  Vec3 at = _hangarObject->Position();
  // An offset of 2 with `_hangarYOffset` at -5 puts it at y = -3.
  _hangarObject->SetPosition(Vec3(theX, _hangarYOffset + yOffset, at.z));
  _hangarObject->SetActive(true);
  return _hangarObject;
}

Ref<SceneObject> HangarManager::CreateHangar(const PlaneBehaviour& thePlane, float yOffset,
                                             float delay) {
  // A plane at x = 100 gets its hangar at 140 when it faces right, otherwise at 60.
  float ahead = thePlane.Orientation() == PlaneOrientation::Right ? _maxDistance : -_maxDistance;
  return CreateHangar(thePlane.Object().Position().x + ahead, yOffset, delay);
}

void HangarManager::DisableHangar() {
  if (_hangarObject) _hangarObject->SetActive(false);
  _hangarObject = {};
}

int HangarLink::CompareTo(const HangarLink* other) const {
  if (!other) return -1;
  return _blockId.compare(other->_blockId) < 0 ? -1 : _blockId == other->_blockId ? 0 : 1;
}

void HangarLinkContainer::Sort() {
  std::sort(_links.begin(), _links.end(),
            [](const HangarLink& a, const HangarLink& b) { return a.CompareTo(&b) < 0; });
}

const HangarLink* HangarLinkContainer::Get(const std::string& theBlockId) {
  // The shared `_etalon` carries the wanted id into the comparison, so a lookup changes the
  // container. The returned pointer leads into `_links` and holds until that list is changed or
  // sorted.
  _etalon.SetId(theBlockId);
  int found = GameBase::FindInOrder(static_cast<int>(_links.size()),
                                    [&](int index) { return _links[index].CompareTo(&_etalon); });
  return found >= 0 ? &_links[found] : nullptr;
}

}  // namespace Planes
