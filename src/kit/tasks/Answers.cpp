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

std::optional<TaskActionCollection> ByVisualIdentifierProvider::GetActionVisualizers(
    Ref<ITaskPurposeData> data) {
  int id = data->GetData<VisualIdentifier>().Id;
  Ref<SceneObject> answer;
  try {
    answer = _visualizationProvider->GetByObjectIdentifier(id);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
  if (!answer) return std::nullopt;
  return TaskActionCollection{{answer->GetComponent<TaskActionVisualizer>()}};
}

}  // namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule
