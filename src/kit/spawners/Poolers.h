// Pools hand out copies of templates and take them back. They never move or deactivate them.
#pragma once

#include <map>

#include "engine/delivery/Delivery.h"
#include "kit/utils/Randomizers.h"

namespace VezodOdod::CoreFramework::inline SpawnerModule {

template <class T>
struct IPooler : IDisposable {
  virtual Task<T> Get() = 0;
  virtual void Return(T item) = 0;
};
using IObjectPooler = IPooler<Ref<SceneObject>>;

template <class T>
struct IFactorySceneObject : IFactory<T, Ref<SceneObject>> {};
template <class T>
struct IFactoryContentReferences : IFactory<Task<T>, TemplateKey>, IDisposable {};

class SceneObjectFactory : public IFactorySceneObject<Ref<SceneObject>> {
 public:
  Ref<SceneObject> Create(Ref<SceneObject> original) override { return Instantiate(original); }
};

// Downloads the template if need be. Disposing it destroys all that it has made.
class ContentReferenceFactory : public Owner, public IFactoryContentReferences<Ref<SceneObject>> {
 public:
  Task<Ref<SceneObject>> Create(TemplateKey reference) override;
  void Dispose() override { UnloadAsync(); }
  Task<> UnloadAsync();

 private:
  std::vector<Delivery::InstanceHandle> _handles;
};

// Gives out what came back longest ago, or else a copy of the next template in turn.
class GrowingPooler : public Owner, public IObjectPooler {
 public:
  Task<Ref<SceneObject>> Get() override;
  void Return(Ref<SceneObject> item) override;
  void Dispose() override { ReturnedObjects.clear(); }

 protected:
  virtual Task<Ref<SceneObject>> GetAsync() = 0;
  virtual int GetIndex(int maxValue) {
    return _currentObjectIndex = NextInTurn(_currentObjectIndex, maxValue);
  }

 private:
  std::vector<Ref<SceneObject>> ReturnedObjects;
  int _currentObjectIndex = -1;
};

class Pooler : public GrowingPooler {
 public:
  using Original = Ref<SceneObject>;
  explicit Pooler(std::vector<Original> templates) : PoolingObjects(std::move(templates)) {}

 private:
  Task<Ref<SceneObject>> GetAsync() override;

  std::vector<Original> PoolingObjects;
  SceneObjectFactory _factory;
};

class ContentPooler : public GrowingPooler {
 public:
  using Original = TemplateKey;
  explicit ContentPooler(std::vector<Original> references)
      : PoolingObjects(std::move(references)) {}

  // Destroys every copy that it has made.
  void Dispose() override;

 private:
  Task<Ref<SceneObject>> GetAsync() override;

  std::vector<Original> PoolingObjects;
  ContentReferenceFactory _factory;
};

// Lets a randomizer pick the template.
template <class Base>
class Randomized : public Base {
 public:
  Randomized(std::vector<typename Base::Original> originals, Ref<IRandomizer> randomizer)
      : Base(std::move(originals)), Randomizer(randomizer) {}

 private:
  int GetIndex(int maxValue) override {
    Randomizer->SetMax(maxValue);
    return Randomizer->GetIndex();
  }

  Ref<IRandomizer> Randomizer;
};
using RandomizerPooler = Randomized<Pooler>;
using RandomizerContentPooler = Randomized<ContentPooler>;

// Has at most one copy of each template. While all are out, it logs an error and gives none.
class AvailablePooler : public Owner, public IObjectPooler {
 public:
  AvailablePooler(std::vector<Ref<SceneObject>> templates, Ref<IRandomizer> randomizer);

  Task<Ref<SceneObject>> Get() override;
  // The template goes back to the place in the line that it was taken from.
  void Return(Ref<SceneObject> item) override;
  // Destroys the copies, and starts afresh.
  void Dispose() override;

 private:
  void FillIds();
  int DrawPlace();

  Ref<IRandomizer> _randomizer;
  SceneObjectFactory _factory;
  // A template's id is its index here.
  std::vector<Ref<SceneObject>> _poolingObjects;
  std::vector<int> _availableIds;
  // By id: the place that one which is out had among the available, and the copy.
  std::map<int, int> _occupiedQueues;
  std::map<int, Ref<SceneObject>> _spawnedObject;
};

}  // namespace VezodOdod::CoreFramework::inline SpawnerModule
