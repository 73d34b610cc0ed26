// Answering by tapping one of several answer objects: the provider makes a task's answers from its
// data and names each by a visual id, the observer reports a tapped one to the current purpose,
// and the feedback plays on the object of that id.
#pragma once

#include <map>

#include "kit/tasks/Feedback.h"

namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule {

// The report of one tapped answer: its visual id and what it stands for.
class VisualIdentifier : public Owner, public IObjectIdentifier {
 public:
  VisualIdentifier(int id, std::vector<int> identifiers)
      : Id(id), _identifiers(std::move(identifiers)) {}
  std::span<const int> Identifiers() const override { return _identifiers; }

  const int Id;

 private:
  std::vector<int> _identifiers;
};

// The report of several answers at once, in the order they were picked.
class VisualIdentifiersCollection : public Owner, public ITaskPurposeData {
 public:
  explicit VisualIdentifiersCollection(std::vector<VisualIdentifier> objectIdentifiers)
      : _objectIdentifiers(std::move(objectIdentifiers)) {}
  const std::vector<VisualIdentifier>& ObjectIdentifiers() const { return _objectIdentifiers; }

 private:
  std::vector<VisualIdentifier> _objectIdentifiers;
};

inline namespace Data {

// One answer of a task: the template made for it and what it stands for.
class VisualIdentifierData {
 public:
  const IdentifiersData& Identifier() const { return _identifier; }
  Ref<SceneObject> Template() const { return _template; }

 private:
  IdentifiersData _identifier;
  Ref<SceneObject> _template;

  ENGINE_RECORD(VisualIdentifierData, Fields(_identifier, _template));
};

// A task's answers, in the order they are shown.
class VisualBaseGameplayData : public BaseGameplayData {
 public:
  const std::vector<VisualIdentifierData>& VisualData() const { return _visualData; }

 protected:
  BaseGameplayData* VisualizationData() override { return this; }

 private:
  std::vector<VisualIdentifierData> _visualData;

  ENGINE_TYPE(VisualBaseGameplayData, BaseGameplayData, Fields(_visualData));
};

}  // namespace Data

// Makes the answers of a task under its root and says which one was picked. Answers made earlier
// stay until `Dispose`; a visual id is the answer's instance id and never comes back.
class TaskVisualIdentifierProvider : public Component, public IVisualizationProvider {
 public:
  // Throws for data that lists no answers, and at an answer without a `TaskActionInvoker`.
  void InitialProvider(Ref<BaseGameplayData> data) { Spawn(data); }
  void Dispose();
  // Throws `std::out_of_range` for an id it never made.
  Ref<SceneObject> GetByObjectIdentifier(int id) override { return _spawnedObjects.at(id); }
  std::vector<int> GetIdentifiersByVisualId(int id) override {
    return _idPair.at(id).SelectedIdentifiers();
  }

  // The visual id of the answer that was picked.
  Event<int> AnswerSelected;

 private:
  void OnDestroy() override { Dispose(); }
  void Spawn(Ref<BaseGameplayData> data);

  Ref<SceneObject> _rootTransform;
  // Once for each answer made, before it can be looked up.
  Event<Ref<SceneObject>> _objectSpawned;
  std::map<int, Ref<SceneObject>> _spawnedObjects;
  std::map<int, IdentifiersData> _idPair;

  ENGINE_COMPONENT(TaskVisualIdentifierProvider, Component,
                   Fields(_rootTransform, AnswerSelected, _objectSpawned),
                   Operations(InitialProvider, Dispose));
};

// Reports the answer of a visual id to the action of the current purpose.
class VisualIdentifierActionsObserver : public Component, public IActionsObserver {
 public:
  void SetAction(Ref<ITaskAction> action) override { _action = action; }
  // Throws before the handler has given an action.
  void CheckAction(int id);

 private:
  Ref<IVisualizationProvider> _provider;
  Ref<ITaskAction> _action;

  ENGINE_COMPONENT(VisualIdentifierActionsObserver, Component, Fields(_provider),
                   Operations(CheckAction));
};

// The feedback of a report plays on the answer of its visual id, while that answer is there.
class ByVisualIdentifierProvider : public Component, public ITaskActionVisualizerProvider {
 public:
  std::optional<TaskActionCollection> GetActionVisualizers(Ref<ITaskPurposeData> data) override;

 private:
  Ref<IVisualizationProvider> _visualizationProvider;

  ENGINE_COMPONENT(ByVisualIdentifierProvider, Component, Fields(_visualizationProvider));
};

// The feedback of a report of several answers plays on each of them that is still there, in the
// report's order; when none is, nothing plays.
class ByVisualIdentifiersProvider : public Component, public ITaskActionVisualizerProvider {
 public:
  // Throws `std::bad_cast` for a report of one answer.
  std::optional<TaskActionCollection> GetActionVisualizers(Ref<ITaskPurposeData> data) override;

 private:
  Ref<IVisualizationProvider> _visualizationProvider;

  ENGINE_COMPONENT(ByVisualIdentifiersProvider, Component, Fields(_visualizationProvider));
};

}  // namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule
