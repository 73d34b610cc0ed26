#pragma once

#include <type_traits>
#include <utility>

#include "engine/Engine.h"

// Runs jobs strictly one after another, in the order they came. A job cannot be withdrawn, and its
// failure reaches only whoever awaits it. Like all tasks, this is used from the main thread.
class TaskQueue {
 public:
  // A job that returns a task is called on the main thread and counts until that task is done. Any
  // other runs on a worker; see `RunOnWorker`.
  template <class Job>
  auto Enqueue(Job job) {
    using Result = decltype(Start(job).Result());
    CompletionSource<Result> outcome;
    CompletionSource<> turn;
    Run(std::exchange(_lastTask, turn.GetTask()), std::move(job), outcome, turn);
    return outcome.GetTask();
  }

 private:
  template <class Job>
  static auto Start(Job& job) {
    if constexpr (requires { job().operator co_await(); }) {
      return job();
    } else {
      return RunOnWorker(std::move(job));
    }
  }

  // Callers never hold this task, so stopping one of them cannot stall the queue.
  template <class Job, class Result>
  static Task<> Run(Task<> previous, Job job, CompletionSource<Result> outcome,
                    CompletionSource<> turn) {
    co_await previous;
    try {
      if constexpr (std::is_void_v<Result>) {
        co_await Start(job);
        outcome.SetResult();
      } else {
        outcome.SetResult(co_await Start(job));
      }
    } catch (...) {
      outcome.SetError(std::current_exception());
    }
    turn.SetResult();
  }

  Task<> _lastTask;
};
