/*
 * Turns tweens and waits into coroutines, chains them into playbacks and runs those for the
 * reports of task handlers. A report passes from the handler through `TaskActionCollection` and
 * `TaskActionVisualizer` to a playback and its visualizers, and one cancellation token goes down
 * the same path. A cancellation comes back up as the `Cancelled` exception, unless a jump absorbs
 * it, so events raised after a `co_await` are skipped.
 */
#include "kit/tasks/Feedback.h"

namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule {

using VezodOdod::SimpleIoC::Modules::Signals::Bus;

// Waits for the tween; a cancellation stops it where it is and ends the wait cancelled.
static Task<> Await(Tween tween, CancellationToken token) {
  try {
    co_await Until([tween] { return !tween.IsActive(); }, token);
  } catch (const Cancelled&) {
    tween.Kill();
    throw;
  }
}

Task<> SequentialPlaybackAsync::Play(CancellationToken token) {
  for (const Ref<IVisualizer>& visualizer : _visualizers) co_await visualizer->Visualize(token);
  _onComplete();
}

Task<> ParallelPlaybackAsync::Play(CancellationToken token) {
  std::vector<Task<>> playing;
  for (const Ref<IVisualizer>& visualizer : _visualizers) {
    playing.push_back(visualizer->Visualize(token));
  }
  // Awaited together, so pieces of 1, 2 and 3 seconds take 3 seconds, where the sequential
  // playback takes 6.
  co_await WhenAll(std::move(playing));
  _onComplete();
}

Task<> SequencedScalerAsync::Visualize(CancellationToken token) {
  Ref<SceneObject> target = _targetTransform ? _targetTransform : Ref<SceneObject>(&Object());
  co_await Await(_sequenceData->Play([target](Vec3 scale, float seconds) {
    return Tweens::Scale(target, scale, seconds);
  }),
                 token);
}

Task<> SequencedMoverAsync::Visualize(CancellationToken token) {
  Ref<SceneObject> target = _targetTransform;
  bool relative = _sequenceData->IsRelative();
  co_await Await(_sequenceData->Play([target, relative](Vec3 point, float seconds) {
    Tween move = Tweens::LocalMove(target, point, seconds);
    return relative ? move.Relative() : move;
  }),
                 token);
}

void SequencedMoverAsync::ResetToDefault() {
  // Started and not awaited: the way back takes the sequence's duration, while the call returns at
  // once. Only x and y are remembered, so z goes to 0.
  Tweens::LocalMove(_targetTransform, Vec3(_initPosition, 0), _sequenceData->Duration());
}

Task<> JumperAsync::Visualize(CancellationToken token) {
  auto jump = _localJump ? Tweens::LocalJump : Tweens::Jump;
  _jumpTween = jump(_targetTransform, Vec3(_jumpPosition, 0), _jumpData->Power(),
                    _jumpData->GetJumpCount(), _jumpData->Duration())
                   .Ease(_jumpData->GetEaseType())
                   .OnComplete(this, [this] { _jumpCompleted(); });
  // The cancellation stops here, so a sequential playback goes on to its next visualizer, which
  // gets the same cancelled token.
  try {
    co_await Await(_jumpTween, token);
  } catch (const Cancelled&) {
  }
}

Task<> WaiterAsync::Visualize(CancellationToken token) {
  _visualizeBegin();
  co_await Seconds(_durationData->Duration(), token);
}

Task<> TaskActionVisualizer::Correct(CancellationToken token) {
  _correctAction();
  if (_correctActionVisualizer) co_await _correctActionVisualizer->Play(token);
}

Task<> TaskActionVisualizer::Wrong(CancellationToken token) {
  _wrongAction();
  if (_wrongActionVisualizer) co_await _wrongActionVisualizer->Play(token);
}

// The coroutine reads `visualizers` through `this`, so the collection must outlive it; `Done` and
// `Fail` keep theirs in a local until the wait is over.
Task<> TaskActionCollection::Correct(CancellationToken token) const {
  for (const Ref<TaskActionVisualizer>& visualizer : visualizers)
    co_await visualizer->Correct(token);
}

Task<> TaskActionCollection::Wrong(CancellationToken token) const {
  for (const Ref<TaskActionVisualizer>& visualizer : visualizers) co_await visualizer->Wrong(token);
}

void TaskVisualizationHandler::Listen(bool listen) {
  auto wire = [&](auto& signal, auto method) {
    if (listen) {
      signal.AddListener(this, method);
    } else {
      signal.RemoveListener(this, method);
    }
  };
  wire(Bus::GetSignal<TBGChannel::TaskActionInitialized>(), &TaskVisualizationHandler::Initialize);
  wire(Bus::GetSignal<TBGChannel::TaskActionDone>(), &TaskVisualizationHandler::TaskDone);
  wire(Bus::GetSignal<TBGChannel::TaskActionFail>(), &TaskVisualizationHandler::TaskFail);
  wire(Bus::GetSignal<TBGChannel::TaskActionCompleted>(), &TaskVisualizationHandler::TaskCompleted);
  wire(Bus::GetSignal<TBGChannel::TaskActionQueueCompleted>(),
       &TaskVisualizationHandler::TaskQueueCompleted);
}

void SingleTaskVisualizationHandler::Listen(bool listen) {
  // The base version is not called, so the shared channel stays unheard; without a handler nothing
  // is heard at all.
  if (!_taskHandler) return;
  TaskHandler& handler = *_taskHandler;
  auto wire = [&](auto& event, auto method) {
    if (listen) {
      event.Add(this, method);
    } else {
      event.Remove(this, method);
    }
  };
  // These methods are protected members of the base, and C++ lets a derived class take their
  // address only through its own name.
  wire(handler.TaskInitialized, &SingleTaskVisualizationHandler::Initialize);
  wire(handler.ActionDone, &SingleTaskVisualizationHandler::TaskDone);
  wire(handler.ActionFail, &SingleTaskVisualizationHandler::TaskFail);
  wire(handler.TaskCompleted, &SingleTaskVisualizationHandler::TaskCompleted);
  wire(handler.TaskQueueCompleted, &SingleTaskVisualizationHandler::TaskQueueCompleted);
}

Task<> TaskVisualizationHandler::Done(Ref<ITaskPurposeData> data) {
  std::optional<TaskActionCollection> visualizers =
      _taskActionVisualizerProvider->GetActionVisualizers(data);
  if (!visualizers) co_return;
  CancellationToken token = _cancelTokenSource.emplace().Token();
  _onActionVisualizationStart();
  co_await visualizers->Correct(token);
  _actionDone();
}

Task<> TaskVisualizationHandler::Fail(Ref<ITaskPurposeData> data) {
  std::optional<TaskActionCollection> visualizers =
      _taskActionVisualizerProvider->GetActionVisualizers(data);
  if (!visualizers) co_return;
  CancellationToken token = _cancelTokenSource.emplace().Token();
  // Raised before the animation, whereas `_actionDone` waits until the animation has ended.
  _actionFail();
  co_await visualizers->Wrong(token);
}

Task<> TaskVisualizationHandler::TellCompleted(Ref<BaseGameplayData> data) {
  // The copy keeps the wait on the feedback that is current now, even when a new report replaces
  // `_currentProcess` meanwhile. The last action's report must therefore arrive before the task's
  // completion.
  Task<> feedback = _currentProcess;
  co_await feedback;
  _taskCompleted(data);
}

Task<> TaskVisualizationHandler::TellQueueCompleted() {
  Task<> feedback = _currentProcess;
  co_await feedback;
  _taskQueueCompleted();
}

void TaskVisualizationHandler::KillCurrentProcess() {
  if (_cancelTokenSource) _cancelTokenSource->Cancel();
  // Waiting completion messages hold their own copies, so emptying the field does not hide the
  // cancellation from them.
  _currentProcess = {};
}

}  // namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule
