#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <sched.h>
#include <unistd.h>

#include "engine/tasks/Parallel.h"

namespace {

using engine::Parallel;

// Runs follow each other closely, as the pieces of one frame do: a thread that wakes late for one
// must neither run a part of the next nor miss any.
TEST(ParallelTest, RunsEveryPartOnceInEachOfManyRuns) {
  std::vector<std::atomic<int>> calls(300);
  std::atomic<int> total = 0;
  std::set<std::thread::id> threads;
  std::mutex mutex;
  for (int run = 0; run < 2000; ++run) {
    size_t parts = run % 37;
    Parallel::ForEachPart(parts, [&](size_t part) {
      ASSERT_LT(part, parts);
      ++calls[part];
      ++total;
      // Now and then parts long enough for every thread to wake and take some.
      if (run % 100 == 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
      }
    });
    // Every part is done, and no other is, when the call returns.
    for (size_t part = 0; part < calls.size(); ++part) {
      ASSERT_EQ(calls[part].exchange(0), part < parts ? 1 : 0) << "run " << run << " part " << part;
    }
  }
  EXPECT_EQ(total, 2000 / 37 * (36 * 37 / 2) + (2000 % 37) * (2000 % 37 - 1) / 2);
  EXPECT_LE(threads.size(), Parallel::Width());
  if (Parallel::Width() > 1) EXPECT_GT(threads.size(), 1u);
}

// A process kept to one core, as by `taskset`, keeps no threads beside the calling one: they would
// only take turns with it.
TEST(ParallelTest, KeepsNoOtherThreadsForAProcessOnOneCore) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof(one), &one);
        _exit(static_cast<int>(Parallel::Width()));
      },
      testing::ExitedWithCode(1), "");
}

TEST(ParallelTest, AWorkWithMorePartsThanATicketHoldsRunsOnTheCallingThread) {
  std::vector<char> done(70000);
  std::thread::id caller = std::this_thread::get_id();
  bool elsewhere = false;
  Parallel::ForEachPart(done.size(), [&](size_t part) {
    done[part] = 1;
    elsewhere |= std::this_thread::get_id() != caller;
  });
  EXPECT_EQ(std::ranges::count(done, 1), 70000);
  EXPECT_FALSE(elsewhere);
}

}  // namespace
