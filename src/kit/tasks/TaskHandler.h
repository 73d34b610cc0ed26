// Runs a queue of tasks in a scene: hands the observer the action of the current purpose, checks
// each report against the task's order rule, and moves on to the next purpose or the next task.
// Every report goes first to `TBGChannel`, heard app-wide, then to the handler's own events.
#pragma once

#include "kit/tasks/TaskData.h"

namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule {

class TaskHandler : public Component, public ITaskHandler {
 public:
  // Starts the queue afresh, dropping the task in hand. Without a permitted task it stays idle
  // and says nothing.
  void Initialize() override;

  // The first task was set up; carries its data.
  TaskOrrinEvent TaskInitialized;
  // A task was done and the next one set up; carries the data of the next one.
  TaskOrrinEvent TaskCompleted;
  // No permitted task is left.
  Event<> TaskQueueCompleted;

  BaseTaskData* CurrentTask() const { return _currentTask.get(); }

 protected:
  void OnDestroy() override { Unsubscribe(); }
  // The finished task's reports no longer reach this handler.
  void Unsubscribe();

 private:
  void SetTask();
  void SetNextTask();
  void ChangeActionPurpose();
  void DoAction(Ref<ITaskPurposeData> data);
  void DoDone(Ref<ITaskPurposeData> data);
  void DoFail(Ref<ITaskPurposeData> data);
  // The first remaining task that permits, or none.
  std::shared_ptr<BaseTaskData> FirstPermitted() const;

  kit::Config<TaskDataCollection> _taskDataCollection;
  Ref<IActionsObserver> _actionsObserver;
  TaskList _tasks;
  std::shared_ptr<BaseTaskData> _currentTask;

  ENGINE_COMPONENT(TaskHandler, Component,
                   Fields(TaskInitialized, TaskCompleted, ActionDone, ActionFail,
                          TaskQueueCompleted, _taskDataCollection, _actionsObserver),
                   Operations(Initialize));
};

// A task handler that stops hearing its task while it is disabled.
class ColoringTaskHandler : public TaskHandler {
 private:
  void OnDisable() override { Unsubscribe(); }

  ENGINE_COMPONENT(ColoringTaskHandler, TaskHandler);
};

}  // namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule
