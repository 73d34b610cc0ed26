// The machinery behind `Task`. Only those who write a new kind of wait need to read this.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>

#include "engine/base/Owner.h"
#include "engine/tasks/Link.h"

namespace engine {

// An owner whose memory stays, after its life has ended, until its member tasks have ended too.
// The member tasks of any other owner stop when it is destroyed.
class LingeringOwner : public Owner {
 public:
  bool HasRunningTasks() const { return _runningTasks > 0; }

 private:
  friend class TaskState;
  mutable int _runningTasks = 0;
};

// What a task's handles, its coroutine and its awaiters share.
class TaskState : public std::enable_shared_from_this<TaskState>, private Link {
 public:
  enum class Status { Running, Succeeded, Failed, Cancelled };

  ~TaskState();

  Status GetStatus() const { return _status; }
  // Throws the failure, or `Cancelled`.
  void ThrowUnlessSucceeded();

  void Stop();
  // Nobody will await this task, so a failure is logged as it happens.
  void Detach();
  void IgnoreFailure() { _observed = true; }
  // Whom a failure names in the log, if the task has no owner of its own: the one who runs it.
  void ReportAs(const Owner& runner);

  void Attach(std::coroutine_handle<> frame, const Owner* owner);
  void SetError(std::exception_ptr error);
  // Frees the coroutine, if there is one, and resumes the awaiters.
  void Finish();

  // Stops the tasks whose owner has gone, or all of them.
  static void StopOrphans();
  static void StopAll();

 private:
  friend class Wait;

  bool IsOrphan() const { return _owner && !_lingeringOwner && !_ownerLife.IsAlive(); }
  void Abandon();
  void ReportFailure();

  Status _status = Status::Running;
  Status _outcome = Status::Succeeded;
  std::exception_ptr _error;
  std::string _ownerName;
  bool _observed = false;
  bool _detached = false;
  Link _awaiters;

  std::coroutine_handle<> _frame;
  bool _suspended = false;
  bool _stopping = false;
  // The task that this one awaits, if that is a part of it and so stops with it.
  TaskState* _inner = nullptr;

  const Owner* _owner = nullptr;
  const LingeringOwner* _lingeringOwner = nullptr;
  Life _ownerLife;
  const Owner* _runner = nullptr;
  Life _runnerLife;
};

// Base of all that a task can await. It lives in the waiting coroutine's frame.
class Wait : public Link {
 public:
  // Resumes the task; this wait is gone afterwards.
  void Wake();
  bool IsAbandoned() const { return _task->IsOrphan(); }

 protected:
  // Both may free the coroutine, and with it this wait.
  void ParkIn(Link& queue, TaskState& task);
  void ParkUntilDone(TaskState& awaited, bool soleHandle, TaskState& task);

 private:
  TaskState* _task = nullptr;
};

}  // namespace engine
