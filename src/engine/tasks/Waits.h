// What a task can await besides another task:
//
//   co_await Seconds(0.5f);
//   co_await Until([this] { return _landed; }, token);
#pragma once

#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Time.h"

namespace engine {

// A wait that the frame loop looks at once a frame, or once a physics step.
class PolledWait : public Wait {
 public:
  enum class Queue { Frame, EndOfFrame, PhysicsStep };

  bool await_ready() const { return _token.IsCancelled(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    Park(*waiter.promise().state);
  }
  void await_resume() const;

  // For the frame loop.
  static void Poll(Queue queue);

 protected:
  PolledWait(Queue queue, CancellationToken token) : _queue(queue), _token(std::move(token)) {}
  ~PolledWait() = default;
  virtual bool IsOver() { return true; }

 private:
  void Park(TaskState& task);
  bool ShouldWake();

  Queue _queue;
  CancellationToken _token;
  int64_t _startFrame = Time::Frame();
  std::exception_ptr _error;
};

// Resumes after the OnFrame hooks of the next frame.
class [[nodiscard]] NextFrame final : public PolledWait {
 public:
  explicit NextFrame(CancellationToken token = {}) : PolledWait(Queue::Frame, std::move(token)) {}
};

// Resumes when this frame has been drawn.
class [[nodiscard]] EndOfFrame final : public PolledWait {
 public:
  explicit EndOfFrame(CancellationToken token = {})
      : PolledWait(Queue::EndOfFrame, std::move(token)) {}
};

class [[nodiscard]] NextPhysicsStep final : public PolledWait {
 public:
  explicit NextPhysicsStep(CancellationToken token = {})
      : PolledWait(Queue::PhysicsStep, std::move(token)) {}
};

template <double (*Clock)()>
class [[nodiscard]] Delay final : public PolledWait {
 public:
  explicit Delay(double seconds, CancellationToken token = {})
      : PolledWait(Queue::Frame, std::move(token)), _end(Clock() + seconds) {}

 private:
  bool IsOver() override { return Clock() + Time::Tolerance >= _end; }
  double _end;
};

// Both take at least until the next frame.
using Seconds = Delay<Time::Now>;
using RealSeconds = Delay<Time::RealNow>;

// Goes on at once if the condition holds already.
template <class Condition>
class [[nodiscard]] Until final : public PolledWait {
 public:
  explicit Until(Condition condition, CancellationToken token = {})
      : PolledWait(Queue::Frame, std::move(token)), _condition(std::move(condition)) {}

  bool await_ready() { return PolledWait::await_ready() || IsOver(); }

 private:
  bool IsOver() override { return static_cast<bool>(_condition()); }
  Condition _condition;
};

// Waits for every task, then throws the first failure, if any.
template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
  std::exception_ptr failure;
  for (const Task<T>& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

template <class... Rest>
Task<> WhenAll(Task<> first, Rest... rest) {
  return WhenAll(std::vector<Task<>>{first, rest...});
}

// The task's outcome, unless the token is cancelled first. The task itself runs on.
template <class T>
Task<T> Cancellable(Task<T> task, CancellationToken token) {
  co_await Until([&] { return task.IsDone(); }, token);
  co_return task.Result();
}

// Calls after, and then every, so many seconds of scaled time, until the task is stopped or the
// callback's owner is gone.
Task<> CallAfter(float seconds, Callback<> callback);
Task<> CallEvery(float firstSeconds, float seconds, Callback<> callback);

}  // namespace engine
