#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/tasks/Task.h"

namespace engine {

// While one of these exists, something outside the frame loop is being waited for, and whoever
// drives the clock faster than real time (the driver, a test) must slow down. Main thread only,
// but for `Announce`.
class BackgroundWork {
 public:
  BackgroundWork() { ++_count; }
  BackgroundWork(const BackgroundWork&) : BackgroundWork() {}
  BackgroundWork& operator=(const BackgroundWork&) = default;
  ~BackgroundWork() { --_count; }

  static bool IsPending() { return _count > 0; }

  // From any thread: some work has finished, and the next frame takes its result.
  static void Announce();
  // Until `deadline`, or until some work has finished since the last return: one frame in real time
  // need not be waited out once what it waits for is there.
  static void WaitForNews(std::chrono::steady_clock::time_point deadline);

 private:
  static inline int _count = 0;
};

namespace detail {

struct WorkerJob : BackgroundWork {
  virtual ~WorkerJob() = default;
  virtual void Run() = 0;
  virtual void Deliver() = 0;

  static void Submit(std::unique_ptr<WorkerJob> job);
};

}  // namespace detail

// Runs `function` on another thread; the task finishes on the main thread in a later frame. The
// function must not touch scenes, owners or anything else that belongs to the main thread.
template <class Function, class T = std::invoke_result_t<Function&>>
Task<T> RunOnWorker(Function function) {
  struct Job : detail::WorkerJob {
    explicit Job(Function function) : function(std::move(function)) {}

    void Run() override try {
      if constexpr (std::is_void_v<T>) {
        function();
        result.emplace();
      } else {
        result.emplace(function());
      }
    } catch (...) {
      error = std::current_exception();
    }

    void Deliver() override {
      error ? source.SetError(error) : source.SetResult(std::move(*result));
    }

    Function function;
    decltype(detail::TaskResult<T>::value) result;
    std::exception_ptr error;
    CompletionSource<T> source;
  };

  auto job = std::make_unique<Job>(std::move(function));
  Task<T> task = job->source.GetTask();
  detail::WorkerJob::Submit(std::move(job));
  return task;
}

}  // namespace engine
