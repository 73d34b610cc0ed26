/*
 * Connects a spawner, its pool and the objects it gives out. Each object received is told its
 * pool, recorded in the container and then announced by the event. A `SpawnableObject` uses that
 * pool to return itself when it is reset.
 */
#include "kit/spawners/Spawners.h"

namespace VezodOdod::CoreFramework {

void SpawnerComponent::UseOwnPool(std::unique_ptr<IObjectPooler> pooler) {
  _pooler = std::move(pooler);
  _poolBehaviour = _pooler.get();
}

Task<> SpawnerComponent::SpawnInTurn(int count) {
  Spawner<Ref<SceneObject>> spawner(_poolBehaviour);
  // Asked again after every wait, since the component may be destroyed while an object is loading.
  for (int i = 0; i < count && IsAlive(); ++i) {
    co_await spawner.BeginSpawning({this, &SpawnerComponent::OnSpawnedObject});
  }
}

void SpawnerComponent::OnSpawnedObject(Ref<SceneObject> item) {
  // An exhausted pool gives null; that turn is skipped and the loop goes on.
  if (!item) return;
  if (auto spawnable = item->GetComponent<ISpawnableObject<Ref<IObjectPooler>>>()) {
    // Set before the event, so a listener can already reset the object into its pool.
    spawnable->SetValue(_poolBehaviour);
  }
  _spawnerContainer.SetValue(item);
  _onInstantiatedObject(item);
}

void SpawnerComponent::DestroySpawnedObject(Ref<SceneObject> item) {
  _spawnerContainer.DestroySpawnedObject(item);
  _poolBehaviour->Dispose();
}

void SpawnerComponent::Dispose() {
  _spawnerContainer.Dispose();
  if (_poolBehaviour) _poolBehaviour->Dispose();
}

void SpawnableObject::SetValue(Ref<IObjectPooler> pool) {
  _pooler = pool;
  _onInitialized();
}

void SpawnableObject::ResetToDefault() {
  // Returned before the event is raised, so listeners run when the pool may already lend it again.
  // An object that no spawner has given a pool only raises the event.
  if (_pooler) _pooler->Return(Object());
  _onResetedToDefault();
}

}  // namespace VezodOdod::CoreFramework
