/*
 * Runs coroutine tasks on simulated frames and checks on which frame each one ends, fails or is
 * cancelled. A task starts when its coroutine is called, even if nobody keeps or awaits it, and
 * sleeps at each wait until Step or RunFor moves the frames on or the test settles a source by
 * hand. The coroutines write to counters passed by pointer, which the tests compare afterwards.
 * The last tests use real threads, held back by a latch so that the order of events is certain.
 */
#include <latch>

#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The base is a parameter so that the same coroutines can run once as members of a component and
// once as members of a plain Owner.
template <class Base>
struct Counting : Base {
  Task<> Count(int* ticks) {
    while (true) co_await Tick(ticks);
  }
  Task<> Tick(int* ticks) {
    co_await NextFrame();
    *ticks = ++own;
  }
  // Lives in the object and not in the coroutine, so each tick needs the owner's memory to be
  // still there.
  int own = 0;
};

struct Counter : Counting<Component> {
  // As a routine it gets one step far: hiding the object does not stop the code at once, but the
  // wait that follows never returns.
  Task<> HideSelf(int* steps) {
    co_await NextFrame();
    Object().SetActive(false);
    ++*steps;
    co_await NextFrame();
    ++*steps;
  }
  Task<> Nest(int* steps) {
    co_await HideSelf(steps);
    ++*steps;
  }
  // Touches its object only after the wait. If the object is gone by then, the task ends as
  // cancelled.
  Task<> MoveLater() {
    co_await Seconds(1);
    Object().SetPosition({});
  }
};

Task<int> After(float seconds, int value, CancellationToken token = {}) {
  co_await Seconds(seconds, token);
  if (value < 0) throw std::runtime_error("Negative");
  co_return value;
}

// Awaiting one task twice is allowed: the second await finds it done and gets the same value, so
// 21 becomes 42.
Task<int> Twice(Task<int> task) { co_return co_await task + co_await task; }

Task<> WaitReal(float seconds) { co_await RealSeconds(seconds); }

Task<int> Plus(Task<int> task, int more) { co_return co_await task + more; }

// The flag is read again through the pointer while the task waits, so it must outlive the task.
Task<> WaitFor(const bool* open) {
  co_await Until([open] { return *open; });
}

template <class Wait>
Task<> CountBeats(int* beats) {
  while (true) {
    co_await Wait();
    ++*beats;
  }
}

class TaskTest : public EngineTest {
 protected:
  Ref<Counter> counter = SceneObject::Create("Counter")->AddComponent<Counter>();
  int ticks = 0;
};

TEST_F(TaskTest, ScaledAndRealWaitsEndOnTheirFrame) {
  Time::SetScale(0.5f);
  Task<int> scaled = Twice(After(0.5f, 21));
  Task<> real = WaitReal(0.5f);
  // Half a real second is 30 frames. At half speed, half a scaled second takes 60, so the tasks
  // end on the 30th and the 60th step and not one earlier.
  Step(29);
  EXPECT_FALSE(real.IsDone());
  Step(1);
  EXPECT_TRUE(real.IsDone());
  Step(29);
  EXPECT_FALSE(scaled.IsDone());
  Step(1);
  EXPECT_EQ(scaled.Result(), 42);
}

TEST_F(TaskTest, FramesComeSixtyASecondAndPhysicsStepsFifty) {
  int frames = 0, ends = 0, steps = 0;
  CountBeats<NextFrame>(&frames);
  CountBeats<EndOfFrame>(&ends);
  CountBeats<NextPhysicsStep>(&steps);
  // Physics follows scaled time and frames do not: the first second brings 60 frames but 25
  // physics steps, the next, at full speed, 50 more, which makes 75.
  Time::SetScale(0.5f);
  RunFor(1);
  EXPECT_EQ(frames, 60);
  EXPECT_EQ(ends, 60);
  EXPECT_EQ(steps, 25);
  Time::SetScale(1);
  RunFor(1);
  EXPECT_EQ(steps, 75);
}

TEST_F(TaskTest, FailuresReachAwaitersOrElseTheLogAndCancellationIsQuiet) {
  CancellationSource source;
  CancellationSource linked({source.Token()});
  Task<int> cancelled = Twice(After(9, 1, linked.Token()));
  // The first part fails at 0.1 seconds, yet the whole is not done at 0.15: it waits for the
  // second part before it passes the failure on.
  Task<> all = WhenAll(std::vector{After(0.1f, -1), After(0.2f, 1)});
  // Nobody awaits this one, so its failure must go to the log. It is the only entry expected
  // there.
  After(0.1f, -1);
  source.Cancel();
  RunFor(0.15f);
  EXPECT_TRUE(cancelled.WasCancelled());
  EXPECT_FALSE(all.IsDone());
  RunFor(0.1f);
  EXPECT_THROW(all.Result(), std::runtime_error);
  EXPECT_THAT(TakeCaughtErrors(), ElementsAre(HasSubstr("Negative")));
}

TEST_F(TaskTest, ARoutineEndsWithItsObjectButNotWhenDisabled) {
  counter->StartRoutine(counter->Count(&ticks));
  // Disabling the component leaves the routine running for its three ticks. Deactivating the
  // object ends it, and activating it again does not bring it back.
  counter->SetEnabled(false);
  Step(3);
  counter->Object().SetActive(false);
  counter->Object().SetActive(true);
  Step(3);
  EXPECT_EQ(ticks, 3);
}

TEST_F(TaskTest, ARoutineThatHidesItsObjectRunsToItsNextWait) {
  Task<> routine = counter->StartRoutine(counter->Nest(&ticks));
  Step(3);
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(routine.WasCancelled());
}

TEST_F(TaskTest, AMemberTaskKeepsAComponentsMemoryAndStopsWithAnyOtherOwner) {
  auto service = std::make_unique<Counting<Owner>>();
  int serviceTicks = 0;
  service->Count(&serviceTicks);
  counter->Count(&ticks);
  Task<> overtaken = counter->MoveLater();
  Step(2);
  service.reset();
  Scenes::Unload(Scenes::Active());
  // A component's plain member task ticks on after the unload, 2 + 60 times, since it keeps the
  // memory alive. The other owner's task stopped at its 2.
  Step(60);
  EXPECT_EQ(serviceTicks, 2);
  EXPECT_EQ(ticks, 62);
  EXPECT_TRUE(overtaken.WasCancelled());
}

TEST_F(TaskTest, RepeatingCallsKeepTheirBeatUntilCancelled) {
  // The calls fall at 0.5, 0.75 and 1 second.
  counter->CallEvery(0.5f, 0.25f, [this] { ++ticks; });
  RunFor(1);
  EXPECT_EQ(ticks, 3);
  counter->CancelCalls();
  RunFor(1);
  EXPECT_EQ(ticks, 3);
}

TEST_F(TaskTest, HandMadeOutcomesConditionsAndObservedValuesWakeTheirWaiters) {
  CompletionSource<int> source;
  Task<int> first = Plus(source.GetTask(), 1), second = Plus(source.GetTask(), 2);
  source.SetResult(40);
  EXPECT_EQ(first.Result(), 41);
  EXPECT_EQ(second.Result(), 42);
  // The first outcome stands: an error set after the result changes nothing.
  source.SetError(std::runtime_error("Late"));
  EXPECT_EQ(source.GetTask().Result(), 40);

  CompletionSource<int> dropped;
  Task<int> waiter = Plus(dropped.GetTask(), 1);
  dropped.Cancel();
  Step();
  EXPECT_TRUE(waiter.WasCancelled());

  bool open = false;
  Task<> door = WaitFor(&open);
  Step(3);
  EXPECT_FALSE(door.IsDone());
  open = true;
  Step();
  EXPECT_TRUE(door.IsDone());

  Observable<int> level(1);
  std::vector<int> seen;
  level.Subscribe(counter.Get(), [&](int value) { seen.push_back(value); });
  // The 1 is seen just once, though the value both starts as 1 and is set to 1 again.
  level.Set(1);
  level.Set(2);
  counter->DestroyComponentNow();
  level.Set(3);
  EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(TaskTest, AWorkerHandsItsResultOrFailureToTheMainThread) {
  EXPECT_NE(Await(RunOnWorker([] { return std::this_thread::get_id(); })),
            std::this_thread::get_id());
  EXPECT_THROW(Await(RunOnWorker([] { throw IoError("Full"); })), IoError);
}

TEST_F(TaskTest, AFinishedWorkerEndsTheWaitForItsFrame) {
  using Clock = std::chrono::steady_clock;
  std::latch finish(1);
  Task<int> task = RunOnWorker([&] {
    finish.wait();
    return 7;
  });
  BackgroundWork::WaitForNews(Clock::now());
  finish.count_down();
  // The deadline is only a bound. Were the worker's end not to wake the waiter, the wait would
  // last until then and the comparison below would fail.
  Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
  BackgroundWork::WaitForNews(deadline);
  EXPECT_LT(Clock::now(), deadline);
  Step();
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(Await(task), 7);
}

TEST_F(TaskTest, WorkAheadIsDoneByAWorkerOrByTheFirstToNeedIt) {
  WorkAhead<std::thread::id> ahead([] { return std::this_thread::get_id(); });
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The wait may end before this piece of work is done, so the state is asked again each time.
  while (!ahead.IsDone() && std::chrono::steady_clock::now() < deadline) {
    BackgroundWork::WaitForNews(deadline);
  }
  ASSERT_TRUE(ahead.IsDone());
  EXPECT_NE(ahead.Take(), std::this_thread::get_id());

  // With every worker busy, the taker does not queue behind them.
  std::latch finish(1);
  std::vector<Task<>> busy;
  for (int i = 0; i < 8; ++i) busy.push_back(RunOnWorker([&] { finish.wait(); }));
  WorkAhead<std::thread::id> queued([] { return std::this_thread::get_id(); });
  WorkAhead<int> failing([]() -> int { throw IoError("Damaged"); });
  // Queuing here would hang: the workers wait for the latch, and this thread opens it only after
  // both takes.
  EXPECT_EQ(queued.Take(), std::this_thread::get_id());
  EXPECT_THROW(failing.Take(), IoError);
  // The tasks hold a reference to the latch on this stack, so the loop below sees them all done
  // before it goes.
  finish.count_down();
  while (!std::ranges::all_of(busy, &Task<>::IsDone)) Step();
}

}  // namespace
