/*
 * Spawns a copy of each answer's template and keeps two maps under the copy's instance id: the
 * object, and the identifiers it stands for. A pick comes back as that id, from which
 * `CheckAction` builds the report for the action. The two feedback providers go the other way,
 * from the id in a report to the `TaskActionVisualizer` on the object.
 */
#include "kit/tasks/Answers.h"

namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule {

void TaskVisualIdentifierProvider::Spawn(Ref<BaseGameplayData> data) {
  auto* answers = data->GetVisualizationData<VisualBaseGameplayData>();
  if (!answers) throw std::logic_error("The task's data lists no answers to show");
  for (const VisualIdentifierData& answer : answers->VisualData()) {
    Ref<SceneObject> copy = Instantiate(answer.Template(), _rootTransform);
    Ref<IActionInvoker> invoker = copy->GetComponent<IActionInvoker>();
    if (!invoker) throw std::logic_error(fmt::format("{} has no IActionInvoker", copy->Name()));
    int id = static_cast<int>(copy->InstanceId());
    // The invoker's event carries no argument, so the id is captured by value to tell which copy
    // was picked.
    invoker->ActionComplete.Add(this, [this, id] { AnswerSelected(id); });
    _objectSpawned(copy);
    _spawnedObjects[id] = copy;
    _idPair[id] = answer.Identifier();
  }
}

void TaskVisualIdentifierProvider::Dispose() {
  for (auto& [id, answer] : _spawnedObjects) {
    if (answer) answer->Destroy();
  }
  _spawnedObjects.clear();
}

void VisualIdentifierActionsObserver::CheckAction(int id) {
  if (!_action) throw std::logic_error("No task has asked for an answer yet");
  VisualIdentifier report(id, _provider->GetIdentifiersByVisualId(id));
  _action->DoAction(&report);
}

namespace {

// The answer of a visual id, while it is there.
Ref<SceneObject> AnswerOf(IVisualizationProvider& provider, int id) {
  try {
    return provider.GetByObjectIdentifier(id);
  } catch (const std::out_of_range&) {
    // A null lets both callers below treat an id that is not in the map like an answer that is
    // gone.
    return nullptr;
  }
}

}  // namespace

std::optional<TaskActionCollection> ByVisualIdentifierProvider::GetActionVisualizers(
    Ref<ITaskPurposeData> data) {
  Ref<SceneObject> answer = AnswerOf(*_visualizationProvider, data->GetData<VisualIdentifier>().Id);
  if (!answer) return std::nullopt;
  return TaskActionCollection{{answer->GetComponent<TaskActionVisualizer>()}};
}

std::optional<TaskActionCollection> ByVisualIdentifiersProvider::GetActionVisualizers(
    Ref<ITaskPurposeData> data) {
  TaskActionCollection reacting;
  for (const VisualIdentifier& picked :
       data->GetData<VisualIdentifiersCollection>().ObjectIdentifiers()) {
    if (Ref<SceneObject> answer = AnswerOf(*_visualizationProvider, picked.Id)) {
      reacting.visualizers.push_back(answer->GetComponent<TaskActionVisualizer>());
    }
  }
  // Empty rather than none when no answer is left: the handler then still raises its events,
  // though no object reacts.
  return reacting;
}

}  // namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule
