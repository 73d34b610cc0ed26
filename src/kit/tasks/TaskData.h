// A queue of tasks, as data: each task a list of purposes that the player's actions must meet,
// and a rule that says how actions count against them. These are shared configuration assets;
// what they count during a run lives in them and is reset whenever a task is set up.
#pragma once

#include "core/signals/Bus.h"
#include "kit/tasks/TaskInterfaces.h"

namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule {

// What a player's action is reported to. The handler gives its observer a new one for each purpose.
struct ITaskAction {
  virtual ~ITaskAction() = default;
  virtual void DoAction(Ref<ITaskPurposeData> data) = 0;
  virtual void ClearEvents() = 0;
  OrrinTaskPurposeEvent ActionComplete;
};

class TaskAction : public Owner, public ITaskAction {
 public:
  void DoAction(Ref<ITaskPurposeData> data) override { ActionComplete(data); }
  void ClearEvents() override { ActionComplete.RemoveAll(); }
};

// Turns the player's taps, drops or contacts into reports to the action it was given last.
struct IActionsObserver {
  virtual ~IActionsObserver() = default;
  virtual void SetAction(Ref<ITaskAction> action) = 0;
};

inline namespace Data {

// A condition that one report must meet; the base meets none.
class TaskPurpose : public ConfigAsset {
 public:
  virtual bool Passed(Ref<ITaskPurposeData>) { return false; }

 private:
  ENGINE_TYPE(TaskPurpose, ConfigAsset);
};

class ActionsPurposeData {
 public:
  ActionsPurposeData() = default;
  explicit ActionsPurposeData(std::shared_ptr<TaskPurpose> purpose)
      : _taskPurpose(std::move(purpose)) {}

  TaskPurpose* GetTaskPurpose() const { return _taskPurpose.get(); }
  // Made on first use and kept.
  ITaskAction& TaskAction();
  void ClearActionEvents() { TaskAction().ClearEvents(); }

 private:
  std::shared_ptr<TaskPurpose> _taskPurpose;
  std::shared_ptr<CoreModule::TaskAction> _taskAction;

  ENGINE_RECORD(ActionsPurposeData, Fields(_taskPurpose));
};

class TaskActionPurposeCollection;

// How a task's reports count against its purposes, and when the task is done.
class PurposeOrderModifier : public ConfigAsset,
                             public kit::IValueSetter<Ref<TaskActionPurposeCollection>> {
 public:
  virtual bool CheckPurpose(Ref<ITaskPurposeData> data) = 0;
  virtual bool IsPassed() = 0;

 private:
  ENGINE_TYPE(PurposeOrderModifier, ConfigAsset);
};
using IPurposeOrderModifier = PurposeOrderModifier;

class TaskActionPurposeCollection : public ConfigAsset {
 public:
  std::vector<ActionsPurposeData>& TaskActionPurposes() { return _taskActionPurposes; }
  void SetTaskActionPurposes(std::vector<ActionsPurposeData> purposes) {
    _taskActionPurposes = std::move(purposes);
  }
  // The purpose now asked for; -1 right after set-up.
  int CurrentIndex() const { return _currentIndex; }

  // Clears every purpose's action and binds the order rule afresh.
  void OnInitialize();
  // The next purpose, after the last the first again.
  ActionsPurposeData& GetNext();
  bool CheckPurpose(Ref<ITaskPurposeData> data) {
    return _purposeOrderModifier->CheckPurpose(data);
  }
  bool IsAllActionsPassed() { return _purposeOrderModifier->IsPassed(); }
  bool IsOutOfRange() const {
    return _currentIndex < 0 || std::cmp_greater_equal(_currentIndex, _taskActionPurposes.size());
  }

 private:
  std::vector<ActionsPurposeData> _taskActionPurposes;
  kit::Config<PurposeOrderModifier> _purposeOrderModifier;
  int _currentIndex = -1;

  ENGINE_TYPE(TaskActionPurposeCollection, ConfigAsset,
              Fields(_taskActionPurposes, _purposeOrderModifier));
};

// Whether a task may start now; the base never permits.
class TaskObtainCondition : public ConfigAsset, public kit::IFilterBehaviour {
 public:
  bool IsPermitted() override { return false; }

 private:
  ENGINE_TYPE(TaskObtainCondition, ConfigAsset);
};

class DefaultTaskObtainCondition : public TaskObtainCondition {
 public:
  bool IsPermitted() override { return _isPermitted; }
  void SetPermitted(bool permitted) { _isPermitted = permitted; }

 private:
  bool _isPermitted = true;

  ENGINE_TYPE(DefaultTaskObtainCondition, TaskObtainCondition, Fields(_isPermitted));
};

// What a game shows for one task. A game's own data derives from it.
class BaseGameplayData : public ConfigAsset {
 public:
  // The data as a `T` to show, or none. The base offers none.
  template <class T>
  T* GetVisualizationData() {
    return dynamic_cast<T*>(VisualizationData());
  }

 protected:
  virtual BaseGameplayData* VisualizationData() { return nullptr; }

 private:
  ENGINE_TYPE(BaseGameplayData, ConfigAsset);
};

using TaskOrrinEvent = Event<Ref<BaseGameplayData>>;

class BaseTaskData : public ConfigAsset {
 public:
  // An action met, or did not meet, the task's order rule.
  OrrinTaskPurposeEvent Completed, Failed;

  TaskObtainCondition& GetTaskObtainCondition() const { return *_taskObtainCondition; }
  Ref<BaseGameplayData> GetBaseGameplayData() const { return _taskData.get(); }
  TaskActionPurposeCollection& GetTaskActionPurposeCollection() const {
    return *_taskActionPurposeCollection;
  }

  void Initialize() { _taskActionPurposeCollection->OnInitialize(); }
  ActionsPurposeData& GetNext() { return _taskActionPurposeCollection->GetNext(); }
  bool IsAllActionsPassed() { return _taskActionPurposeCollection->IsAllActionsPassed(); }
  void SetActionPurposesDynamically(std::vector<ActionsPurposeData> purposes) {
    _taskActionPurposeCollection->SetTaskActionPurposes(std::move(purposes));
  }
  // The purpose's action reports to this task from now on.
  void SetTaskAction(ActionsPurposeData& purpose);
  void CheckPurpose(Ref<ITaskPurposeData> data);

 private:
  kit::Config<TaskObtainCondition> _taskObtainCondition;
  kit::Config<BaseGameplayData> _taskData;
  kit::Config<TaskActionPurposeCollection> _taskActionPurposeCollection;

  ENGINE_TYPE(BaseTaskData, ConfigAsset,
              Fields(_taskObtainCondition, _taskData,
                     (_taskActionPurposeCollection, "taskActionPurposeCollection")),
              Operations(CheckPurpose));
};

using TaskList = std::vector<std::shared_ptr<BaseTaskData>>;

class TaskDataCollection : public ConfigAsset {
 public:
  // A fresh list in the stored order, the caller's to change.
  virtual TaskList GetTasks();
  const std::vector<kit::Config<BaseTaskData>>& TaskDatas() const { return _taskDatas; }

 protected:
  std::vector<kit::Config<BaseTaskData>> _taskDatas;

 private:
  ENGINE_TYPE(TaskDataCollection, ConfigAsset, Fields(_taskDatas));
};

// Shuffles its stored order at every request, so each starts from the order the last one left.
class TaskDataCollectionShuffled : public TaskDataCollection {
 public:
  TaskList GetTasks() override;

 private:
  ENGINE_TYPE(TaskDataCollectionShuffled, TaskDataCollection);
};

}  // namespace Data

inline namespace SignalChannels {

// Every task handler's reports, heard app-wide before each handler's own events.
struct TBGChannel : VezodOdod::SimpleIoC::Modules::Signals::BaseChannel {
  struct TaskActionInitialized
      : VezodOdod::SimpleIoC::Modules::Signals::ASignal<Ref<BaseGameplayData>> {};
  struct TaskActionDone : VezodOdod::SimpleIoC::Modules::Signals::ASignal<Ref<ITaskPurposeData>> {};
  struct TaskActionFail : VezodOdod::SimpleIoC::Modules::Signals::ASignal<Ref<ITaskPurposeData>> {};
  struct TaskActionCompleted
      : VezodOdod::SimpleIoC::Modules::Signals::ASignal<Ref<BaseGameplayData>> {};
  struct TaskActionQueueCompleted : VezodOdod::SimpleIoC::Modules::Signals::ASignal<> {};
};
static_assert(VezodOdod::SimpleIoC::Modules::Signals::Bus::Declare<
              TBGChannel, TBGChannel::TaskActionInitialized, TBGChannel::TaskActionDone,
              TBGChannel::TaskActionFail, TBGChannel::TaskActionCompleted,
              TBGChannel::TaskActionQueueCompleted>());

}  // namespace SignalChannels
}  // namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule
