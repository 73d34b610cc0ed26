/*
 * Runs jobs on a few threads and brings them back to the main thread. `Submit` queues a job, a
 * worker runs it and moves it to `_finished`, and the frame step in `Phase::Arrivals` delivers it.
 * The pool's mutex guards its queues; the news has its own, through which a worker cuts short
 * `WaitForNews`.
 */
#include "engine/tasks/Worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/tasks/Phase.h"

namespace engine {
namespace {

// `seen` is what `count` was when `WaitForNews` last returned. While they differ there is news, so
// an announcement made between two waits is not lost.
struct News {
  std::mutex mutex;
  std::condition_variable arrived;
  uint64_t count = 0, seen = 0;
};

News& TheNews() {
  static News news;
  return news;
}

}  // namespace

void BackgroundWork::Announce() {
  News& news = TheNews();
  {
    std::lock_guard lock(news.mutex);
    ++news.count;
  }
  news.arrived.notify_all();
}

void BackgroundWork::WaitForNews(std::chrono::steady_clock::time_point deadline) {
  News& news = TheNews();
  std::unique_lock lock(news.mutex);
  news.arrived.wait_until(lock, deadline, [&] { return news.count != news.seen; });
  news.seen = news.count;
}

}  // namespace engine

namespace engine::detail {
namespace {

class WorkerPool {
 public:
  // Lets the jobs that are queued run to their end, since they may be saving something.
  ~WorkerPool() {
    {
      std::lock_guard lock(_mutex);
      _closing = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
  }

  void Submit(std::unique_ptr<WorkerJob> job) {
    std::lock_guard lock(_mutex);
    _waiting.push_back(std::move(job));
    // The first three jobs each start a thread, even if an earlier one is idle by then.
    if (_threads.size() < ThreadCount) _threads.emplace_back(&WorkerPool::Work, this);
    _wake.notify_one();
  }

  void DeliverFinished() {
    std::vector<std::unique_ptr<WorkerJob>> finished;
    {
      std::lock_guard lock(_mutex);
      finished.swap(_finished);
    }
    // Delivered without the lock, so that a delivery may submit another job, which takes the same
    // mutex.
    for (auto& job : finished) job->Deliver();
  }

 private:
  static constexpr size_t ThreadCount = 3;

  void Work() {
    std::unique_lock lock(_mutex);
    while (true) {
      _wake.wait(lock, [this] { return _closing || !_waiting.empty(); });
      // With the queue empty, only closing can have ended the wait. A closing pool that still has
      // jobs goes on taking them.
      if (_waiting.empty()) return;
      auto job = std::move(_waiting.front());
      _waiting.pop_front();
      lock.unlock();
      // Unlocked, so that other workers can go on. `Run` must not let an exception out, as that
      // would end the program.
      job->Run();
      lock.lock();
      // Handed back, not destroyed here, because the count in `BackgroundWork` belongs to the main
      // thread.
      _finished.push_back(std::move(job));
      BackgroundWork::Announce();
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::unique_ptr<WorkerJob>> _waiting;
  std::vector<std::unique_ptr<WorkerJob>> _finished;
  std::vector<std::thread> _threads;
  bool _closing = false;
};

std::unique_ptr<WorkerPool> pool;

const FrameStep deliver(Phase::Arrivals, [] {
  if (pool) pool->DeliverFinished();
});
const FrameStep close(Phase::Shutdown, [] { pool.reset(); });

}  // namespace

void WorkerJob::Submit(std::unique_ptr<WorkerJob> job) {
  if (!pool) pool = std::make_unique<WorkerPool>();
  pool->Submit(std::move(job));
}

}  // namespace engine::detail
