// The components that offer a pooler to a `SpawnerWithPool`, and the lists that they draw on.
#pragma once

#include "kit/Config.h"
#include "kit/events/TypedEvents.h"
#include "kit/spawners/Poolers.h"

namespace VezodOdod::CoreFramework::inline SpawnerModule {

// A list of templates kept as an asset. The pools copy the list when they build their pooler, so
// `ReInitializeArray` has no effect on a pooler that already exists.
template <class T>
class BaseSpawnerData : public ConfigAsset {
 public:
  const std::vector<T>& Objects() const { return _objects; }
  void ReInitializeArray(std::vector<T> items) { _objects = std::move(items); }

 protected:
  // Protected so that the derived types can name it in their own `Fields`.
  std::vector<T> _objects;
};

class SceneObjectsSpawnerData : public BaseSpawnerData<Ref<SceneObject>> {
  ENGINE_TYPE(SceneObjectsSpawnerData, ConfigAsset, Fields(_objects));
};

class ContentSpawnerData : public BaseSpawnerData<TemplateKey> {
  ENGINE_TYPE(ContentSpawnerData, ConfigAsset, Fields(_objects));
};

// Without a pooler it gives none, and takes nothing back.
class PoolComponent : public Component, public IObjectPooler {
 public:
  Task<Ref<SceneObject>> Get() override {
    // Without a pooler the task is already completed and holds null, so callers must check what
    // they get.
    return _pooler ? _pooler->Get() : Completed(Ref<SceneObject>());
  }
  void Return(Ref<SceneObject> item) override {
    if (!_pooler) return;
    _pooler->Return(item);
    // Raised once the pooler has been given the item, so a listener that calls `Get` may receive
    // that same object. It is raised even when the pooler ignores the item, as it does with one
    // returned twice.
    _onObjectReturnedPool(item);
  }
  void Dispose() override {
    // The pooler itself stays, so the pool can go on giving out objects afterwards.
    if (_pooler) _pooler->Dispose();
  }

 protected:
  PoolComponent() = default;

  // Null until a derived class builds one, in `OnCreate` or in `SetValue`.
  std::unique_ptr<IObjectPooler> _pooler;
  OrrinSceneObjectEvent _onObjectReturnedPool;

 private:
  // Calls that come after this find no pooler and do nothing or give null.
  void OnDestroy() override { _pooler.reset(); }

  ENGINE_COMPONENT(PoolComponent, Component, Operations(Return, Dispose));
};

class ContentReferencePool : public PoolComponent {
  // The provider is asked once, so what it offers later does not reach this pool.
  void OnCreate() override { _pooler = std::make_unique<ContentPooler>(_provider->Get()); }

  Ref<IProvider<std::vector<TemplateKey>>> _provider;

  ENGINE_COMPONENT(ContentReferencePool, PoolComponent, Fields(_provider));
};

// Is empty until `SetValue` gives it its templates.
class AvailableSceneObjectsPool : public PoolComponent,
                                  public IValueSetter<Config<SceneObjectsSpawnerData>> {
 public:
  void SetValue(Config<SceneObjectsSpawnerData> spawnerData) override {
    // Must come before the new pooler is made, because replacing the old one does not destroy its
    // copies. On the first call there is no pooler and nothing happens.
    Dispose();
    // The asset is dereferenced here, so it must not be null.
    _pooler = std::make_unique<AvailablePooler>(spawnerData->Objects(), _randomizer);
    _spawnerData = spawnerData;
  }

 private:
  // Handed on to each new pooler. That pooler sets the maximum again before every draw, so a range
  // left from the previous list does no harm.
  Ref<IRandomizer> _randomizer;
  // Keeps the templates loaded.
  Config<SceneObjectsSpawnerData> _spawnerData;

  ENGINE_COMPONENT(AvailableSceneObjectsPool, PoolComponent,
                   Fields(_randomizer, _onObjectReturnedPool), Operations(SetValue));
};

// `Data` supplies the list and `Base` makes the copies, so `Objects()` must hold what `Base` calls
// its `Original`: scene objects for `Pooler`, template keys for `ContentPooler`. An index from the
// randomizer that is outside the list makes `at` throw in `GetAsync`.
template <class Data, class Base>
class RandomizerPool : public PoolComponent {
 protected:
  // These two are protected because the derived components list them in their `Fields`.
  Config<Data> _spawnerData;
  Ref<IRandomizer> _randomizer;

 private:
  void OnCreate() override {
    _pooler = std::make_unique<Randomized<Base>>(_spawnerData->Objects(), _randomizer);
  }
};

class RandomizerSceneObjectsPool : public RandomizerPool<SceneObjectsSpawnerData, Pooler> {
  ENGINE_COMPONENT(RandomizerSceneObjectsPool, PoolComponent,
                   Fields(_spawnerData, _randomizer, _onObjectReturnedPool));
};

class RandomizerContentReferencesPool : public RandomizerPool<ContentSpawnerData, ContentPooler> {
  ENGINE_COMPONENT(RandomizerContentReferencesPool, PoolComponent,
                   Fields(_spawnerData, _randomizer, _onObjectReturnedPool));
};

}  // namespace VezodOdod::CoreFramework::inline SpawnerModule
