/*
 * Drives the queue by events: `SetTask` subscribes to the task in hand, and its `Completed` event
 * enters `DoAction`, which asks for the next purpose or changes the task. `_tasks` holds what has
 * not been started yet. It is searched from the front at each change, so a task passed over
 * earlier is taken once its condition permits.
 */
#include "kit/tasks/TaskHandler.h"

namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule {

template <class Signal, class... Args>
static void Dispatch(Args... args) {
  VezodOdod::SimpleIoC::Modules::Signals::Bus::GetSignal<Signal>().Dispatch(args...);
}

void TaskHandler::Initialize() {
  // Works on the task still held, so it must come before `_currentTask` is replaced.
  Unsubscribe();
  _tasks = _taskDataCollection->GetTasks();
  _currentTask = FirstPermitted();
  if (!_currentTask) return;
  Dispatch<TBGChannel::TaskActionInitialized>(_currentTask->GetBaseGameplayData());
  TaskInitialized(_currentTask->GetBaseGameplayData());
  SetTask();
}

std::shared_ptr<BaseTaskData> TaskHandler::FirstPermitted() const {
  for (const std::shared_ptr<BaseTaskData>& task : _tasks) {
    if (task->GetTaskObtainCondition().IsPermitted()) return task;
  }
  return nullptr;
}

void TaskHandler::Unsubscribe() {
  if (!_currentTask) return;
  _currentTask->Completed.Remove(this, &TaskHandler::DoAction);
  _currentTask->Failed.Remove(this, &TaskHandler::DoFail);
}

void TaskHandler::SetTask() {
  // The task was just picked from this list, so `find` succeeds; erasing at the end iterator would
  // be undefined. A task listed twice loses one entry and can run again.
  _tasks.erase(std::ranges::find(_tasks, _currentTask));
  _currentTask->Initialize();
  _currentTask->Completed.Add(this, &TaskHandler::DoAction);
  _currentTask->Failed.Add(this, &TaskHandler::DoFail);
  ChangeActionPurpose();
}

void TaskHandler::ChangeActionPurpose() {
  ActionsPurposeData& purpose = _currentTask->GetNext();
  // Subscribing follows `GetNext`, which clears the action of the purpose left, and precedes the
  // observer, so that a report made at once is heard.
  _currentTask->SetTaskAction(purpose);
  _actionsObserver->SetAction(&purpose.TaskAction());
}

void TaskHandler::DoAction(Ref<ITaskPurposeData> data) {
  DoDone(data);
  if (_currentTask->IsAllActionsPassed()) {
    SetNextTask();
  } else {
    ChangeActionPurpose();
  }
}

void TaskHandler::DoDone(Ref<ITaskPurposeData> data) {
  Dispatch<TBGChannel::TaskActionDone>(data);
  ActionDone(data);
}

void TaskHandler::DoFail(Ref<ITaskPurposeData> data) {
  // Nothing advances here: the observer keeps the same action, and the next report is checked as
  // usual.
  Dispatch<TBGChannel::TaskActionFail>(data);
  ActionFail(data);
}

void TaskHandler::SetNextTask() {
  Unsubscribe();
  _currentTask = FirstPermitted();
  if (!_currentTask) {
    Dispatch<TBGChannel::TaskActionQueueCompleted>();
    return TaskQueueCompleted();
  }
  SetTask();
  // Told after the set-up, with the data of the task now in hand.
  Dispatch<TBGChannel::TaskActionCompleted>(_currentTask->GetBaseGameplayData());
  TaskCompleted(_currentTask->GetBaseGameplayData());
}

}  // namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule
