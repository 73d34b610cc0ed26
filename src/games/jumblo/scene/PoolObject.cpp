/*
 * Builds the copies up front, hidden, and then deals them out in rotation, so that spawning
 * creates nothing.
 */
#include "games/jumblo/scene/PoolObject.h"

namespace Jumblo {

void PoolObject::OnCreate() {
  if (!instance) instance = this;
  for (const Pool& pool : pools) {
    Ref<SceneObject> parent = SceneObject::Create(pool.tag + "Parent", Object());
    // A size of 0 leaves the tag without an entry, so spawning it throws.
    for (int i = 0; i < pool.sizeCount; ++i) {
      poolDictionary[pool.tag].emplace_back(Instantiate(pool.poolObject, parent))->SetActive(false);
    }
  }
}

void PoolObject::SpawnObject(const std::string& tag, Vec3 position) {
  auto pool = poolDictionary.find(tag);
  if (pool == poolDictionary.end()) throw std::out_of_range("There is no pool '" + tag + "'");

  auto& queue = pool->second;
  Ref<SceneObject> effect = queue.front();
  queue.pop_front();
  // With copies A, B and C, the queue becomes B, C, A.
  queue.push_back(effect);
  effect->SetActive(false);
  effect->SetPosition(position);
  effect->SetActive(true);
}

}  // namespace Jumblo
