#include "games/boats/touch/TouchTargetDispatcher.h"

#include "support/EngineTest.h"

namespace {

using namespace Boats;

// Writes down what the dispatcher hands it, by its name.
class NotingTarget : public Component, public ITouchTarget {
 public:
  static inline std::vector<std::string> calls;
  bool accepts = true;
  // Asks to leave the dispatcher from inside its own end.
  bool leavesOnEnd = false;

  bool TouchBegan(Vec2, int finger) override {
    Note("began", finger);
    return accepts;
  }
  void TouchMoved(Vec2, int finger) override { Note("moved", finger); }
  void TouchEnded(Vec2, int finger) override {
    Note("ended", finger);
    if (leavesOnEnd) TouchTargetDispatcher::Instance->RemoveDelegate(this);
  }
  void TouchCanceled(Vec2, int finger) override { Note("canceled", finger); }
  void TouchClick(Vec2, int finger) override { Note("click", finger); }

 private:
  void Note(const char* what, int finger) {
    calls.push_back(Object().Name() + " " + what + " " + std::to_string(finger));
  }

  ENGINE_COMPONENT(NotingTarget, Component);
};

class TouchTargetDispatcherTest : public EngineTest {
 protected:
  TouchTargetDispatcherTest() {
    NotingTarget::calls.clear();
    LoadYaml(R"(
- {name: Dispatcher, components: [TouchTargetDispatcher]}
- {name: A, components: [NotingTarget]}
- {name: B, components: [NotingTarget]}
- {name: C, components: [NotingTarget]}
)");
    dispatcher = &Get<TouchTargetDispatcher>("Dispatcher");
  }

  Ref<ITouchTarget> Target(std::string_view name) { return &Get<NotingTarget>(name); }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Ref<ITouchTarget>& each : dispatcher->Targets()) {
      names.push_back(dynamic_cast<Component&>(*each).Object().Name());
    }
    return names;
  }
  void Tap(std::vector<Ref<ITouchTarget>> over, int finger = 3) {
    dispatcher->TouchBeganOver(over, {10, 10}, finger);
    dispatcher->TouchEnded({10, 10}, finger);
  }

  TouchTargetDispatcher* dispatcher;
};

TEST_F(TouchTargetDispatcherTest, TargetsStandByPriorityAndOnce) {
  dispatcher->AddTargetedDelegate(Target("A"), 10, false);
  dispatcher->AddTargetedDelegate(Target("B"), 1, false);
  dispatcher->AddTargetedDelegate(Target("C"), 10, false);
  dispatcher->AddTargetedDelegate(Target("A"), 1, false);
  EXPECT_THAT(Names(), testing::ElementsAre("B", "A", "C"));
}

TEST_F(TouchTargetDispatcherTest, AShortTapClicksAndALongPressOnlyEnds) {
  dispatcher->AddTargetedDelegate(Target("A"), 10, false);
  Tap({Target("A")});
  EXPECT_THAT(NotingTarget::calls, testing::ElementsAre("A began 3", "A ended 3", "A click 3"));

  NotingTarget::calls.clear();
  dispatcher->TouchBeganOver({Target("A")}, {10, 10}, 4);
  RunFor(0.2f);
  dispatcher->TouchMoved({12, 10}, 4);
  dispatcher->TouchEnded({12, 10}, 4);
  EXPECT_THAT(NotingTarget::calls, testing::ElementsAre("A began 4", "A moved 4", "A ended 4"));
}

TEST_F(TouchTargetDispatcherTest, ATargetThatRefusesOrSwallowsLeavesTheRestAsTheyAre) {
  dispatcher->AddTargetedDelegate(Target("A"), 10, false);
  dispatcher->AddTargetedDelegate(Target("B"), 11, true);
  Get<NotingTarget>("A").accepts = false;
  // A swallowing target keeps the touch from the others of its own hit, not from other hits.
  dispatcher->TouchBeganOver({Target("B"), Target("A")}, {10, 10}, 1);
  dispatcher->TouchEnded({10, 10}, 1);
  EXPECT_THAT(NotingTarget::calls,
              testing::ElementsAre("B began 1", "A began 1", "B ended 1", "B click 1"));
}

TEST_F(TouchTargetDispatcherTest, RemovalWaitsForTheStepAndAddingAgainCancelsIt) {
  dispatcher->AddTargetedDelegate(Target("A"), 10, false);
  dispatcher->AddTargetedDelegate(Target("B"), 10, false);
  // Asked from inside its own end, the click of the same tap still comes.
  Get<NotingTarget>("A").leavesOnEnd = true;
  Tap({Target("A")});
  EXPECT_THAT(NotingTarget::calls, testing::ElementsAre("A began 3", "A ended 3", "A click 3"));
  EXPECT_THAT(Names(), testing::ElementsAre("A", "B"));
  // B is switched off and on again before the step: it stays.
  dispatcher->RemoveDelegate(Target("B"));
  dispatcher->AddTargetedDelegate(Target("B"), 10, false);
  Step();
  EXPECT_THAT(Names(), testing::ElementsAre("B"));
}

TEST_F(TouchTargetDispatcherTest, ADestroyedTargetIsNeverCalled) {
  dispatcher->AddTargetedDelegate(Target("A"), 10, false);
  dispatcher->AddTargetedDelegate(Target("B"), 10, false);
  dispatcher->TouchBeganOver({Target("A"), Target("B")}, {10, 10}, 2);
  Get("A").Destroy();
  Step();
  dispatcher->TouchEnded({10, 10}, 2);
  EXPECT_THAT(NotingTarget::calls,
              testing::ElementsAre("A began 2", "B began 2", "B ended 2", "B click 2"));
  EXPECT_THAT(Names(), testing::ElementsAre("B"));
}

}  // namespace
