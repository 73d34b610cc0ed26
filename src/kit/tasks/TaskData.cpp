/*
 * Steps a task through its purposes and turns the reports of their actions into the task's
 * `Completed` or `Failed` event, as the order rule decides.
 */
#include "kit/tasks/TaskData.h"

#include "kit/utils/ArrayExtension.h"

namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule::inline Data {

ITaskAction& ActionsPurposeData::TaskAction() {
  if (!_taskAction) _taskAction = std::make_shared<CoreModule::TaskAction>();
  return *_taskAction;
}

void TaskActionPurposeCollection::OnInitialize() {
  _currentIndex = -1;
  for (ActionsPurposeData& purpose : _taskActionPurposes) purpose.ClearActionEvents();
  _purposeOrderModifier->SetValue(this);
}

ActionsPurposeData& TaskActionPurposeCollection::GetNext() {
  // The purpose being left loses its listeners, so the caller must subscribe again, even when a
  // single purpose comes round to itself.
  if (!IsOutOfRange()) _taskActionPurposes[_currentIndex].ClearActionEvents();
  ++_currentIndex;
  // With three purposes the index goes -1, 0, 1, 2 and then 0 again; with none, `at` below throws
  // `std::out_of_range`.
  if (IsOutOfRange()) _currentIndex = 0;
  return _taskActionPurposes.at(_currentIndex);
}

void BaseTaskData::SetTaskAction(ActionsPurposeData& purpose) {
  purpose.TaskAction().ActionComplete.Add(this, &BaseTaskData::CheckPurpose);
}

void BaseTaskData::CheckPurpose(Ref<ITaskPurposeData> data) {
  if (_taskActionPurposeCollection->CheckPurpose(data)) {
    Completed(data);
  } else {
    Failed(data);
  }
}

TaskList TaskDataCollection::GetTasks() { return {_taskDatas.begin(), _taskDatas.end()}; }

TaskList TaskDataCollectionShuffled::GetTasks() {
  kit::ArrayExtension::Shuffle(_taskDatas);
  return TaskDataCollection::GetTasks();
}

}  // namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule::inline Data
