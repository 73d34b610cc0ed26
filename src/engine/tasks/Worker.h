#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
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

// Work that a worker starts ahead of need, for a result that the main thread takes when it can no
// longer go on without it. Taken before a worker has begun, the work is done there and then, so the
// taker never waits behind other jobs; taken while a worker is at it, it waits for that one.
template <class T>
class WorkAhead {
 public:
  // `work` must not touch what belongs to the main thread.
  explicit WorkAhead(std::function<T()> work) : _shared(std::make_shared<Shared>()) {
    _shared->work = std::move(work);
    struct Job : detail::WorkerJob {
      void Run() override { shared->Do(); }
      void Deliver() override {}
      std::shared_ptr<Shared> shared;
    };
    auto job = std::make_unique<Job>();
    job->shared = _shared;
    detail::WorkerJob::Submit(std::move(job));
  }

  // Whether `Take` would return at once, without working.
  bool IsDone() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->state == State::Done;
  }

  // Once only. Rethrows what the work threw.
  T Take() {
    _shared->Do();
    std::unique_lock lock(_shared->mutex);
    _shared->finished.wait(lock, [&] { return _shared->state == State::Done; });
    if (_shared->error) std::rethrow_exception(_shared->error);
    return std::move(*_shared->result);
  }

 private:
  enum class State { Waiting, Working, Done };

  struct Shared {
    // Whoever comes first does the work; anyone later finds it begun or done.
    void Do() {
      {
        std::lock_guard lock(mutex);
        if (state != State::Waiting) return;
        state = State::Working;
      }
      std::optional<T> value;
      std::exception_ptr caught;
      try {
        value.emplace(work());
      } catch (...) {
        caught = std::current_exception();
      }
      {
        std::lock_guard lock(mutex);
        result = std::move(value);
        error = caught;
        work = nullptr;
        state = State::Done;
      }
      finished.notify_all();
    }

    std::mutex mutex;
    std::condition_variable finished;
    State state = State::Waiting;
    std::function<T()> work;
    std::optional<T> result;
    std::exception_ptr error;
  };

  std::shared_ptr<Shared> _shared;
};

}  // namespace engine
