// A spawner takes objects from its pool one after another, and raises an event with each, by which
// other components place it.
#pragma once

#include "core/signals/Bus.h"
#include "kit/spawners/Pools.h"

namespace VezodOdod::CoreFramework::inline SpawnerModule {

inline namespace SignalChannels {

struct SpawnerChannel : BaseChannel {
  struct SpawnObjects : ASignal<> {};
  struct SpawnObjectsCount : ASignal<int> {};
};
// The build stops here if the declaration of the channel and its signals does not yield true.
static_assert(Bus::Declare<SpawnerChannel, SpawnerChannel::SpawnObjects,
                           SpawnerChannel::SpawnObjectsCount>());

}  // namespace SignalChannels

template <class T>
struct ISpawner {
  virtual ~ISpawner() = default;
  virtual bool IsSpawning() const = 0;
  // The callback receives the object once the pool has delivered it, which may be later than the
  // call.
  virtual Task<> BeginSpawning(Callback<T> callback) = 0;
};

template <class T>
struct ISpawnerBehaviour : IDisposable {
  virtual void Spawn(int count) = 0;
  virtual void OnSpawnedObject(T item) = 0;
  virtual void DestroySpawnedObject(T item) = 0;
};

// Keeps the objects that a spawner has given out: `SetValue` adds one, and the destroying methods
// remove them from the list as well as from the scene.
template <class T>
struct ISpawnerContainer : IValueSetter<T>, IDisposable {
  virtual void DestroySpawnedObject(T item) = 0;
  virtual const std::vector<T>& GetSpawnedObjects() const = 0;
};

// `SetValue` hands over what the object needs to go back to, here its pool, and the reset makes
// use of it.
template <class T>
struct ISpawnableObject : IValueSetter<T>, IResettableBehaviour {};

// Fetches one object for each call and passes it on, null included, so the callback has to check
// it.
template <class T>
class Spawner : public Owner, public ISpawner<T> {
 public:
  explicit Spawner(Ref<IPooler<T>> pool) : _pool(pool) {}

  bool IsSpawning() const override { return _isSpawning; }
  Task<> BeginSpawning(Callback<T> callback) override {
    _isSpawning = true;
    // The callback runs while `IsSpawning` is still true; the flag falls only after it returns.
    callback(co_await _pool->Get());
    _isSpawning = false;
  }

 private:
  Ref<IPooler<T>> _pool;
  bool _isSpawning = false;
};

template <class T>
class SpawnerContainer : public ISpawnerContainer<T> {
 public:
  void SetValue(T item) override {
    // A pooled object can be given out many times, but it must be listed once, so that disposing
    // destroys it once.
    if (std::ranges::find(SpawnedObjects, item) == SpawnedObjects.end())
      SpawnedObjects.push_back(item);
  }
  void DestroySpawnedObject(T item) override {
    // Only an object that is in the list is destroyed; a stranger is left alone. The null check is
    // needed because a null entry could have been listed and erased too.
    if (std::erase(SpawnedObjects, item) && item) item->Destroy();
  }
  // Also includes objects that have gone back to the pool, since returning one does not take it
  // off this list.
  const std::vector<T>& GetSpawnedObjects() const override { return SpawnedObjects; }
  void Dispose() override {
    // The list is emptied first, so anything that asks for it while the objects are being
    // destroyed finds none.
    for (const T& item : std::exchange(SpawnedObjects, {})) {
      if (item) item->Destroy();
    }
  }

 private:
  std::vector<T> SpawnedObjects;
};

// Drives the spawning for whichever pool `_poolBehaviour` points to. Derived classes either build
// their own in `OnCreate` or have one assigned as a field.
class SpawnerComponent : public Component, public ISpawnerBehaviour<Ref<SceneObject>> {
 public:
  // Starts the work and returns without waiting for it. A second call does not wait for the first,
  // so their objects may arrive mixed. A count of zero or less spawns nothing.
  void Spawn(int count) override { SpawnInTurn(count); }
  void OnSpawnedObject(Ref<SceneObject> item) override;
  // Both also dispose the whole pool, which may destroy the other objects too.
  void DestroySpawnedObject(Ref<SceneObject> item) override;
  void Dispose() override;

  const std::vector<Ref<SceneObject>>& GetSpawnedObjects() const {
    return _spawnerContainer.GetSpawnedObjects();
  }

 protected:
  SpawnerComponent() = default;

  // Takes ownership of the pooler and points `_poolBehaviour` at it, so the other methods need not
  // know whose pool it is.
  void UseOwnPool(std::unique_ptr<IObjectPooler> pooler);

  Ref<IObjectPooler> _poolBehaviour;

 private:
  // Ends only a pool that this spawner owns. For an assigned pool `_pooler` is empty, and that
  // pool stays for its other users.
  void OnDestroy() override { _pooler.reset(); }
  Task<> SpawnInTurn(int count);

  OrrinSceneObjectEvent _onInstantiatedObject;
  std::unique_ptr<IObjectPooler> _pooler;
  SpawnerContainer<Ref<SceneObject>> _spawnerContainer;

  ENGINE_COMPONENT(SpawnerComponent, Component, Fields(_onInstantiatedObject),
                   Operations(Spawn, OnSpawnedObject, DestroySpawnedObject, Dispose));
};

class SceneObjectsSpawner : public SpawnerComponent {
  // The pooler copies the list at creation, so the asset must be set by then.
  void OnCreate() override { UseOwnPool(std::make_unique<Pooler>(_spawnerData->Objects())); }

  Config<SceneObjectsSpawnerData> _spawnerData;

  ENGINE_COMPONENT(SceneObjectsSpawner, SpawnerComponent, Fields(_spawnerData));
};

class ContentSpawner : public SpawnerComponent {
  void OnCreate() override { UseOwnPool(std::make_unique<ContentPooler>(_spawnerData->Objects())); }

  Config<ContentSpawnerData> _spawnerData;

  ENGINE_COMPONENT(ContentSpawner, SpawnerComponent, Fields(_spawnerData));
};

// Shares a pool that lives elsewhere, such as a `PoolComponent`. Disposing this spawner still
// disposes that pool, and with it possibly objects that other spawners took from it.
class SpawnerWithPool : public SpawnerComponent {
  ENGINE_COMPONENT(SpawnerWithPool, SpawnerComponent, Fields(_poolBehaviour));
};

// Goes back to the pool that it came from when it is reset.
class SpawnableObject : public Component, public ISpawnableObject<Ref<IObjectPooler>> {
 public:
  void SetValue(Ref<IObjectPooler> pool) override;
  void ResetToDefault() override;

 private:
  // The first is raised each time a pool is set, so again whenever a pooled object is given out
  // anew, not just once in its life.
  Event<> _onInitialized, _onResetedToDefault;
  Ref<IObjectPooler> _pooler;

  ENGINE_COMPONENT(SpawnableObject, Component, Fields(_onInitialized, _onResetedToDefault),
                   Operations(SetValue, ResetToDefault));
};

}  // namespace VezodOdod::CoreFramework::inline SpawnerModule
