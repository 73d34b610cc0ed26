/*
 * Keeps the waiting objects in a queue: InitPool fills it from poolObjects and Pop takes from its
 * front. Nothing returns a single object; refilling takes back those that are out as well.
 */
#include "games/vehicles/yard/ObjectsPool.h"

#include "engine/physics/Body.h"

namespace Vehicles {

void ObjectsPool::InitPool() {
  _queue.clear();
  for (const Ref<SceneObject>& each : poolObjects) {
    if (!each) continue;
    each->SetParent(&Object());
    each->SetLocalPosition(Vec3(0));
    each->SetActive(false);
    // Objects already queued stay available: if the second of three has no body, the pool holds
    // one.
    if (!Park(*each)) return;
    _queue.push_back(each);
  }
}

bool ObjectsPool::Park(SceneObject& each) {
  Ref<Body> body = each.GetComponentInChildren<Body>(Search::All);
  if (!body) {
    Log::Warning("There is no rigidbody attached to {}", each.Name());
    return false;
  }
  body->SetType(BodyType::Kinematic);
  body->SetFreezeX(true);
  return true;
}

Ref<SceneObject> ObjectsPool::Pop() {
  while (!_queue.empty()) {
    Ref<SceneObject> next = _queue.front();
    _queue.pop_front();
    // An object destroyed while it waited is passed over.
    if (!next) continue;
    next->SetParent({});
    next->SetActive(true);
    Unpark(*next);
    return next;
  }
  return {};
}

}  // namespace Vehicles
