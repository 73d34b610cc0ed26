/*
 * Checks in which pass routines run, a pass being one Update of the manager. Each note joins a
 * name with the pass in which the action ran, so "b 5" fixes both order and time. RunFor moves the
 * clock without making a pass, which lets the tests treat waiting and stepping apart.
 */
#include "kit/gamebase/RoutineManager.h"
#include "support/EngineTest.h"

using namespace GameBase;
using testing::ElementsAre;

namespace {

class RoutinesTest : public EngineTest {
 protected:
  // Runs passes until the count, noting the pass in which each action ran.
  void Passes(int count) {
    for (int i = 0; i < count; ++i) {
      ++pass;
      routines.Update();
    }
  }
  std::function<void()> Note(std::string name) {
    // The name is copied, but the pass is read through this when the action runs, not when it is
    // made.
    return [this, name] { notes.push_back(fmt::format("{} {}", name, pass)); };
  }

  RoutineManager routines;
  int pass = 0;
  std::vector<std::string> notes;
};

TEST_F(RoutinesTest, AnActionRunsInTheSecondPass) {
  routines.StartAction(Note("a"));
  Passes(3);
  EXPECT_THAT(notes, ElementsAre("a 2"));
}

TEST_F(RoutinesTest, AQueueRunsItsRoutinesInTurnAndIsDoneOnce) {
  // The first action runs in pass 3 and each later one two passes on: 3, 5, 7. The done action
  // shares the pass of the last.
  routines.StartQueue().AddAction(Note("a")).AddAction(Note("b")).AddAction(Note("c")).OnDone(
      Note("done"));
  Passes(9);
  EXPECT_THAT(notes, ElementsAre("a 3", "b 5", "c 7", "done 7"));
}

TEST_F(RoutinesTest, AnOuterRoutineWaitsForItsInnerOne) {
  // A coroutine reaches its captures through the lambda object, so both lambdas are kept in
  // variables that outlive the routines.
  auto inner = [this]() -> RoutinePtr {
    co_yield nullptr;
    Note("inner")();
  };
  auto outer = [&]() -> RoutinePtr {
    co_yield inner();
    Note("outer")();
  };
  routines.Start(outer());
  Passes(4);
  // The outer routine goes on in the same pass in which the inner one ends.
  EXPECT_THAT(notes, ElementsAre("inner 3", "outer 3"));
}

TEST_F(RoutinesTest, WaitsInRealTimeAndAStoppedWaitNeverActs) {
  routines.StartAction(2, Note("late"));
  RoutinePtr stopped = routines.StartAction(1, Note("stopped"));
  Passes(2);
  EXPECT_TRUE(routines.Stop(stopped));
  // The second call finds nothing left to stop.
  EXPECT_FALSE(routines.Stop(stopped));
  // After 1.5 seconds the wait of 2 is not over; 0.6 more makes 2.1, so the action runs in the
  // next pass, the fourth.
  RunFor(1.5f);
  Passes(1);
  EXPECT_TRUE(notes.empty());
  RunFor(0.6f);
  Passes(1);
  EXPECT_THAT(notes, ElementsAre("late 4"));
}

TEST_F(RoutinesTest, ReusesItsQueuesAndRefusesAnotherManagersQueue) {
  RoutineQueue* first = &routines.StartQueue().AddAction(Note("a"));
  Passes(4);
  RoutineManager other;
  RoutineQueue& foreign = other.StartQueue();
  EXPECT_FALSE(routines.FreeQueue(foreign));
  EXPECT_EQ(foreign.Manager(), &other);

  // The finished queue comes back emptied, with no done action left over.
  RoutineQueue& second = routines.StartQueue();
  // The same address shows that the finished queue was taken up again.
  EXPECT_EQ(&second, first);
  Passes(3);
  EXPECT_THAT(notes, ElementsAre("a 3"));
}

TEST_F(RoutinesTest, AnAsyncQueueRunsWhatIsAddedWhileItRuns) {
  AsyncQueue queue(&routines);
  queue.Add(RoutineManager::AsyncAction([&] {
    Note("a")();
    // Added while the first action runs, b still comes before completion, two passes later.
    queue.Add(RoutineManager::AsyncAction(Note("b")));
  }));
  EXPECT_TRUE(queue.Start(Note("complete")));
  EXPECT_FALSE(queue.Start());
  Passes(8);
  EXPECT_THAT(notes, ElementsAre("a 3", "b 5", "complete 5"));
  EXPECT_FALSE(queue.IsRun());
  EXPECT_TRUE(queue.Start());
}

TEST_F(RoutinesTest, ARoutineMayStopTheOnesAfterItWhileItIsStepped) {
  // Each case stops, from the first routine's step, the second alone or every routine.
  for (bool all : {false, true}) {
    RoutineManager manager;
    std::vector<std::string> steps;
    // The name is taken by value, so the coroutine keeps its own copy across yields.
    auto forever = [&steps](std::string name) -> RoutinePtr {
      for (;;) {
        steps.push_back(name);
        co_yield nullptr;
      }
    };
    RoutinePtr second = forever("second");
    auto stopper = [&]() -> RoutinePtr {
      steps.push_back("first");
      // The manager is in the midst of its pass here. The cast gives both arms of the choice the
      // type void, since Stop returns a value.
      all ? manager.StopAll() : void(manager.Stop(second));
      co_yield nullptr;
      steps.push_back("first again");
    };
    manager.Start(stopper());
    manager.Start(second);
    manager.Start(forever("third"));
    manager.Update();
    manager.Update();
    if (all) {
      // StopAll also ends the routine that calls it, so "first again" is never reached.
      EXPECT_THAT(steps, ElementsAre("first"));
    } else {
      // Two passes: the third routine runs in both, although the one before it was removed during
      // the first.
      EXPECT_THAT(steps, ElementsAre("first", "third", "first again", "third"));
    }
    EXPECT_FALSE(manager.IsRunning(second));
  }
}

}  // namespace
