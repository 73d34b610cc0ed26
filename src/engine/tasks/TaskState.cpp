/*
 * Carries a task from its start to its outcome, and handles waiting, stopping and the report of
 * failures. A wait parks in a ring, and Wake takes it out and either resumes the coroutine or
 * abandons it. Normal ends and abandoned ones both pass through Finish, which sets the final
 * status, destroys the frame and wakes the awaiters. Running coroutines also stand in a ring of
 * their own, from which StopOrphans and StopAll pick those to end.
 */
#include "engine/tasks/TaskState.h"

#include <utility>

#include "engine/base/Errors.h"

namespace engine {
namespace {

// Every coroutine that has not ended. Never destroyed: statics may hold tasks.
Link& RunningTasks() {
  static Link* tasks = new Link;
  return *tasks;
}

}  // namespace

TaskState::~TaskState() { ReportFailure(); }

void TaskState::ReportFailure() {
  // The exchange lets a failure be logged once at most, and not at all after ThrowUnlessSucceeded
  // has handed it to someone.
  if (_status != Status::Failed || std::exchange(_observed, true)) return;
  try {
    std::rethrow_exception(_error);
  } catch (...) {
    ReportCaught("a task", _ownerName);
  }
}

void TaskState::ThrowUnlessSucceeded() {
  _observed = true;
  if (_status == Status::Failed) std::rethrow_exception(_error);
  if (_status == Status::Cancelled) throw Cancelled();
  if (_status == Status::Running) throw std::logic_error("The task has no result yet");
}

void TaskState::Attach(std::coroutine_handle<> frame, const Owner* owner) {
  _frame = frame;
  _owner = owner;
  RunningTasks().PushBack(*this);
  if (!owner) return;
  _ownerLife = owner->Lifetime();
  _lingeringOwner = dynamic_cast<const LingeringOwner*>(owner);
  if (_lingeringOwner) ++_lingeringOwner->_runningTasks;
}

void TaskState::ReportAs(const Owner& runner) {
  if (_owner) return;
  _runner = &runner;
  _runnerLife = runner.Lifetime();
  // It may have failed before its first wait.
  if (_status == Status::Failed && _ownerName.empty()) _ownerName = runner.LogName();
}

void TaskState::SetError(std::exception_ptr error) {
  _error = error;
  // Only prepares the outcome: the status stays Running until Finish.
  _outcome = Status::Failed;
  try {
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
    _outcome = Status::Cancelled;
  } catch (const EmptyReference&) {
    // A task that outlives its component and reaches for the scene has merely been overtaken.
    if (_owner && !_ownerLife.IsAlive()) _outcome = Status::Cancelled;
  } catch (...) {
  }
  if (_outcome != Status::Failed) return;
  // The name is stored now, since the owner may be gone by the time the failure is logged.
  if (_ownerLife.IsAlive()) {
    _ownerName = _owner->LogName();
  } else if (_runnerLife.IsAlive()) {
    _ownerName = _runner->LogName();
  }
}

void TaskState::Finish() {
  // Destroying the frame drops the promise's share of this state, which may be the last one.
  auto self = shared_from_this();
  _status = _outcome;
  Unlink();
  if (_frame) std::exchange(_frame, nullptr).destroy();
  if (_lingeringOwner) --_lingeringOwner->_runningTasks;
  // With awaiters present, the failure is left for them to receive.
  if (_detached && _awaiters.IsEmpty()) ReportFailure();
  while (!_awaiters.IsEmpty()) static_cast<Wait&>(_awaiters.Front()).Wake();
}

void TaskState::Abandon() {
  _outcome = Status::Cancelled;
  Finish();
}

void TaskState::Stop() {
  if (_status != Status::Running) return;
  _stopping = true;
  if (_inner) {
    // Its end wakes this task, which then stops. It may be executing just now.
    _inner->Stop();
  } else if (_suspended || !_frame) {
    Abandon();
  }
}

void TaskState::Detach() {
  _detached = true;
  ReportFailure();
}

void TaskState::StopOrphans() {
  Link unchecked;
  unchecked.TakeAll(RunningTasks());
  while (!unchecked.IsEmpty()) {
    auto& task = static_cast<TaskState&>(unchecked.Front());
    // Goes back before Stop, which may end this task or others; each then unlinks itself from
    // whichever ring holds it.
    RunningTasks().PushBack(task);
    if (task.IsOrphan()) task.Stop();
  }
}

void TaskState::StopAll() {
  // All are marked first, so that none runs on when the task it awaits is stopped.
  Link marked;
  while (!RunningTasks().IsEmpty()) {
    auto& task = static_cast<TaskState&>(RunningTasks().Front());
    task._stopping = true;
    marked.PushBack(task);
  }
  while (!marked.IsEmpty()) {
    auto& task = static_cast<TaskState&>(marked.Front());
    // Unlinked first, so that the loop moves on even when Stop can only mark the task.
    task.Unlink();
    task.Stop();
  }
}

void Wait::Wake() {
  Unlink();
  TaskState& task = *_task;
  // Cleared before resuming, since the coroutine may park again inside resume. This wait may be
  // destroyed by then.
  task._suspended = false;
  task._inner = nullptr;
  if (task._stopping || task.IsOrphan()) {
    task.Abandon();
  } else {
    task._frame.resume();
  }
}

void Wait::ParkIn(Link& queue, TaskState& task) {
  _task = &task;
  task._suspended = true;
  queue.PushBack(*this);
  if (task._stopping) task.Stop();
}

void Wait::ParkUntilDone(TaskState& awaited, bool soleHandle, TaskState& task) {
  // A stop is passed on only to a coroutine that nobody else holds and that has the same owner or
  // none. It is noted before parking, because ParkIn may call Stop at once.
  if (soleHandle && awaited._frame && (!awaited._owner || awaited._owner == task._owner)) {
    task._inner = &awaited;
  }
  ParkIn(awaited._awaiters, task);
}

}  // namespace engine
