// The kitchen's side of the task framework: providers that tell the framework which spawned object
// stands for which identifiers, the colour container that collects every ingredient that passed a
// purpose and shows it in the room's pot or blender, a no-repeat index source and a plain spawner.
#pragma once

#include <list>

#include "kit/tasks/Feedback.h"
#include "kit/tasks/TaskData.h"
#include "kit/utils/Randomizers.h"

namespace Cooking {

namespace tasks = VezodOdod::TaskBasedGameplayFramework;
using tasks::BaseGameplayData;
using tasks::IdentifiersData;
using tasks::IObjectIdentifier;

// On a spawned ingredient: what completes its action, and what it stands for.
class GlobalGameplayActionTransmitter : public Component {
 public:
  Ref<tasks::TaskActionInvoker> ActionInvoker() const { return _actionInvoker; }
  Ref<IObjectIdentifier> Identifier() const { return _objectIdentifier; }

 private:
  void OnCreate() override {
    kit::DefaultToOwn(_actionInvoker, *this);
    kit::DefaultToOwn(_objectIdentifier, *this);
  }

  Ref<tasks::TaskActionInvoker> _actionInvoker;
  Ref<IObjectIdentifier> _objectIdentifier;

  ENGINE_COMPONENT(GlobalGameplayActionTransmitter, Component,
                   Fields(_actionInvoker, _objectIdentifier));
};

// Knows the spawned objects by their instance ids, and says when one's action completes.
class CookingVisualizationProvider : public Component, public tasks::IVisualizationProvider {
 public:
  void InitialProvider(Ref<BaseGameplayData> data) { initialProvider(); }
  Ref<SceneObject> GetByObjectIdentifier(int id) override;
  std::vector<int> GetIdentifiersByVisualId(int id) override;
  void OnSpawnedObject(Ref<SceneObject> spawnedObject);
  // Destroys the objects recorded; their identifiers stay known.
  void Dispose();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<tasks::TaskHandler> _taskHandler;
  Event<> initialProvider;
  Event<int> objectActionComplete;
  std::map<int, Ref<SceneObject>> _spawnedObjects;
  std::map<int, Ref<IObjectIdentifier>> _idPair;

  ENGINE_COMPONENT(CookingVisualizationProvider, Component,
                   Fields(_taskHandler, initialProvider, objectActionComplete),
                   Operations(InitialProvider, OnSpawnedObject, Dispose));
};

struct IContainerBehavior;
class ColorIdentifierData;

// Objects spawned into a container room, by instance id.
class TaskContainerProvider : public Component, public tasks::IVisualizationProvider {
 public:
  void InitialProvider(Ref<BaseGameplayData> data);
  Ref<SceneObject> GetByObjectIdentifier(int id) override;
  std::vector<int> GetIdentifiersByVisualId(int id) override;
  void OnObjectSpawned(Ref<SceneObject> spawnedObject);

 private:
  struct SpawnedObject {
    Ref<IObjectIdentifier> Identifier;
    Ref<SceneObject> SceneObject;
  };

  Ref<IContainerBehavior> _container;
  Event<int> _onChooseObject;
  std::map<int, SpawnedObject> _spawnedObjects;

  ENGINE_COMPONENT(TaskContainerProvider, Component, Fields(_container, _onChooseObject),
                   Operations(InitialProvider, OnObjectSpawned));
};

struct ObjectColorIdentifier {
  const IdentifiersData& IdentifiersData() const { return _identifiersData; }
  Color GetColor() const { return _color; }

  tasks::IdentifiersData _identifiersData;
  Color _color;

  ENGINE_RECORD(ObjectColorIdentifier, Fields(_identifiersData, _color));
};

// The colours of a task's ingredients.
class ColorIdentifierData : public BaseGameplayData {
 public:
  static constexpr Color Magenta{1, 0, 1, 1};

  // That of the first entry that shares an identifier, or magenta.
  Color GetColor(std::span<const int> identifiers) const;
  const std::vector<ObjectColorIdentifier>& Entries() const { return _objectColorIdentifiers; }

 protected:
  BaseGameplayData* VisualizationData() override { return this; }

 private:
  std::vector<ObjectColorIdentifier> _objectColorIdentifiers;

  ENGINE_TYPE(ColorIdentifierData, BaseGameplayData, Fields(_objectColorIdentifiers));
};

struct IContainerBehavior {
  virtual ~IContainerBehavior() = default;
  virtual void Init(Ref<ColorIdentifierData> data) = 0;
};

// The pot or the blender: what shows the ingredients collected.
struct IContainerVisualization {
  virtual ~IContainerVisualization() = default;
  virtual void SetData(Ref<ColorIdentifierData> data) = 0;
  // The report lasts only as long as its dispatch: what it stands for is to be copied.
  virtual void CollectIdentifier(const IObjectIdentifier& identifier) = 0;
  virtual void ResetVisualization() = 0;
};

// Collects every ingredient that passed a purpose of the room's task.
class ContainerHandler : public Component, public IContainerBehavior {
 public:
  void Init(Ref<ColorIdentifierData> data) override;
  void Collect(Ref<tasks::ITaskPurposeData> data);
  void ResetContainer();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<tasks::ITaskHandler> _taskHandler;
  Event<> _onCollect, _onResetContainer;
  Ref<IContainerVisualization> _containerVisualization;
  Ref<ColorIdentifierData> _colorIdentifierData;

  ENGINE_COMPONENT(ContainerHandler, Component,
                   Fields(_taskHandler, _onCollect, _onResetContainer, _containerVisualization),
                   Operations(Collect, ResetContainer));
};

// Hands out indexes in a shuffled order without repeating one until it is given back. One index
// may be kept for last, and called to the front.
class CookingVisualizeSequencedRandomizer : public Component,
                                            public kit::IRandomizer,
                                            public kit::IValueGetter<int>,
                                            public kit::IDisposable {
 public:
  void SetMax(int max) override;
  // The front of the list, which stays there.
  int GetIndex() override;
  // Takes the front of the list.
  int GetValue() override;
  void Dispose() override { _maxCount = 0; }
  void ForceProvideRepeatableIndex();
  void ReturnValueToList(int value);
  void AddFirstItemToEnd();
  const std::list<int>& Indexes() const { return _objectsIndexes; }

 private:
  int _repeatableIndex = -1;
  Event<> _forceIndexReturned;
  std::list<int> _objectsIndexes;
  int _maxCount = 0;

  ENGINE_COMPONENT(CookingVisualizeSequencedRandomizer, Component,
                   Fields(_repeatableIndex, _forceIndexReturned),
                   Operations(SetMax, ForceProvideRepeatableIndex, ReturnValueToList,
                              AddFirstItemToEnd, Dispose));
};

class IndexValueHolder : public Component {
 public:
  void PickUpCurrentIndex() {
    if (_valueGetter) _currentIndex = _valueGetter->GetValue();
  }
  void ShareCurrentIndexValue() { _shareHoldedIndex(_currentIndex); }

 private:
  Ref<kit::IValueGetter<int>> _valueGetter;
  Event<int> _shareHoldedIndex;
  int _currentIndex = 0;

  ENGINE_COMPONENT(IndexValueHolder, Component, Fields(_valueGetter, _shareHoldedIndex),
                   Operations(PickUpCurrentIndex, ShareCurrentIndexValue));
};

// Makes copies of one object at the scene's root, where the original stands.
class SimpleSpawner : public Component {
 public:
  void SpawnObject(int count);

 private:
  Ref<SceneObject> _spawnableObject;
  Event<Ref<SceneObject>> _onObjectSpawned;

  ENGINE_COMPONENT(SimpleSpawner, Component, Fields(_spawnableObject, _onObjectSpawned),
                   Operations(SpawnObject));
};

}  // namespace Cooking
