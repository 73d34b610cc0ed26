// The answer objects' side of a task, and the feedback that plays on them for right and wrong
// actions before a scene hears that the action or the task is over.
#pragma once

#include <optional>

#include "kit/tasks/TaskHandler.h"
#include "kit/transform/Jumpers.h"

namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule {

// Knows the answer objects of the task in hand by their visual ids.
struct IVisualizationProvider {
  virtual ~IVisualizationProvider() = default;
  // None for an object that is gone.
  virtual Ref<SceneObject> GetByObjectIdentifier(int id) = 0;
  virtual std::vector<int> GetIdentifiersByVisualId(int id) = 0;
};

// What an answer object acts through, whichever way it is answered: `DoAction` raises
// `ActionComplete`, which the provider of the answers hears.
struct IActionInvoker {
  virtual ~IActionInvoker() = default;
  virtual void DoAction() = 0;
  Event<> ActionComplete;
};

// An answer object's trigger: scene data calls `DoAction` when the player picks it.
class TaskActionInvoker : public Component, public IActionInvoker {
 public:
  void DoAction() override { ActionComplete(); }

 private:
  ENGINE_COMPONENT(TaskActionInvoker, Component, Fields(ActionComplete), Operations(DoAction));
};

struct IVisualizationPlayer {
  virtual ~IVisualizationPlayer() = default;
  virtual Task<> Play(CancellationToken token) = 0;
};

using OrrinEvent = Event<>;

// Plays its visualizers and then says so; a cancelled one ends the playback.
class PlaybackAsync : public Component, public IVisualizationPlayer {
 protected:
  std::vector<Ref<IVisualizer>> _visualizers;
  OrrinEvent _onComplete;

  ENGINE_COMPONENT(PlaybackAsync, Component, Fields(_visualizers, _onComplete));
};

// One after the other.
class SequentialPlaybackAsync : public PlaybackAsync {
 public:
  Task<> Play(CancellationToken token) override;

 private:
  ENGINE_COMPONENT(SequentialPlaybackAsync, PlaybackAsync);
};

// The same, for the interface's pieces.
class SequentialPlaybackForUIAsync : public SequentialPlaybackAsync {
 private:
  ENGINE_COMPONENT(SequentialPlaybackForUIAsync, SequentialPlaybackAsync);
};

// All at once, ending with the last; the others play on past a cancelled one.
class ParallelPlaybackAsync : public PlaybackAsync {
 public:
  Task<> Play(CancellationToken token) override;

 private:
  ENGINE_COMPONENT(ParallelPlaybackAsync, PlaybackAsync);
};

// Goes through the data's points as scales, or as local positions, a step each.
class SequencedScalerAsync : public Component, public IVisualizer {
 public:
  Task<> Visualize(CancellationToken token) override;

 private:
  kit::Config<kit::SequenceData> _sequenceData;
  Ref<SceneObject> _targetTransform;

  ENGINE_COMPONENT(SequencedScalerAsync, Component, Fields(_sequenceData, _targetTransform));
};

class SequencedMoverAsync : public Component, public IVisualizer, public kit::IResettableBehaviour {
 public:
  Task<> Visualize(CancellationToken token) override;
  void SetCurrentPositionAsInit() { _initPosition = _targetTransform->LocalPosition(); }
  void ResetToDefault() override;

 private:
  void OnCreate() override { DefaultToOwnObject(); }
  void DefaultToOwnObject() {
    if (!_targetTransform) _targetTransform = &Object();
    SetCurrentPositionAsInit();
  }

  kit::Config<kit::SequenceData> _sequenceData;
  Ref<SceneObject> _targetTransform;
  Vec2 _initPosition{};

  ENGINE_COMPONENT(SequencedMoverAsync, Component, Fields(_sequenceData, _targetTransform),
                   Operations(SetCurrentPositionAsInit, ResetToDefault));
};

// Jumps its target to the point that it was given last. A jump that is cancelled or ended stops
// where it is, says nothing, and ends the playback as a landing would.
class JumperAsync : public Component, public IVisualizer, public kit::IPositionSetter {
 public:
  Task<> Visualize(CancellationToken token) override;
  void SetPosition(Vec2 position) override { _jumpPosition = position; }
  void EndJump() { _jumpTween.Kill(); }

 private:
  Ref<SceneObject> _targetTransform;
  bool _localJump = false;
  kit::Config<kit::JumpData> _jumpData;
  Event<> _jumpCompleted;
  Tween _jumpTween;
  Vec2 _jumpPosition{};

  ENGINE_COMPONENT(JumperAsync, Component,
                   Fields(_targetTransform, _localJump, _jumpData, _jumpCompleted),
                   Operations(SetPosition, EndJump));
};

// Waits a while of game time.
class WaiterAsync : public Component, public IVisualizer {
 public:
  Task<> Visualize(CancellationToken token) override;

 private:
  kit::Config<kit::DurationData> _durationData;
  Event<> _visualizeBegin;

  ENGINE_COMPONENT(WaiterAsync, Component, Fields(_durationData, _visualizeBegin));
};

// How one object reacts to a right and to a wrong action: an event, then an animation.
class TaskActionVisualizer : public Component {
 public:
  Task<> Correct(CancellationToken token);
  Task<> Wrong(CancellationToken token);

 private:
  Event<> _correctAction, _wrongAction;
  Ref<IVisualizationPlayer> _correctActionVisualizer, _wrongActionVisualizer;

  ENGINE_COMPONENT(TaskActionVisualizer, Component,
                   Fields(_correctAction, _wrongAction, _correctActionVisualizer,
                          _wrongActionVisualizer));
};

// The objects that react to one report, one after the other.
struct TaskActionCollection {
  std::vector<Ref<TaskActionVisualizer>> visualizers;

  Task<> Correct(CancellationToken token) const;
  Task<> Wrong(CancellationToken token) const;
};

struct ITaskActionVisualizerProvider {
  virtual ~ITaskActionVisualizerProvider() = default;
  // None when nothing should react.
  virtual std::optional<TaskActionCollection> GetActionVisualizers(Ref<ITaskPurposeData> data) = 0;
};

// Plays the feedback of every task handler's reports, heard on their channel, and tells a task's
// end only once the feedback of its last action has played.
class TaskVisualizationHandler : public Component {
 public:
  // Stops the latest feedback; what waits for it is then not told.
  void KillCurrentProcess();

 protected:
  virtual void Listen(bool listen);
  void Initialize(Ref<BaseGameplayData> data) { _initialized(data); }
  void TaskDone(Ref<ITaskPurposeData> data) { _currentProcess = StartRoutine(Done(data)); }
  void TaskFail(Ref<ITaskPurposeData> data) { _currentProcess = StartRoutine(Fail(data)); }
  void TaskCompleted(Ref<BaseGameplayData> data) { StartRoutine(TellCompleted(data)); }
  void TaskQueueCompleted() { StartRoutine(TellQueueCompleted()); }

 private:
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  Task<> Done(Ref<ITaskPurposeData> data);
  Task<> Fail(Ref<ITaskPurposeData> data);
  Task<> TellCompleted(Ref<BaseGameplayData> data);
  Task<> TellQueueCompleted();

  TaskOrrinEvent _initialized, _taskCompleted;
  Event<> _actionDone, _onActionVisualizationStart, _actionFail, _taskQueueCompleted;
  Ref<ITaskActionVisualizerProvider> _taskActionVisualizerProvider;
  Task<> _currentProcess;
  std::optional<CancellationSource> _cancelTokenSource;

  ENGINE_COMPONENT(TaskVisualizationHandler, Component,
                   Fields(_initialized, _taskCompleted, _actionDone, _onActionVisualizationStart,
                          _actionFail, _taskQueueCompleted, _taskActionVisualizerProvider),
                   Operations(KillCurrentProcess));
};

// The same, for the reports of one handler only, heard on its own events.
class SingleTaskVisualizationHandler : public TaskVisualizationHandler {
 private:
  void Listen(bool listen) override;

  Ref<TaskHandler> _taskHandler;

  ENGINE_COMPONENT(SingleTaskVisualizationHandler, TaskVisualizationHandler, Fields(_taskHandler));
};

}  // namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule
