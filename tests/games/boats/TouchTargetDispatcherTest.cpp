/*
 * Checks how touches are handed to registered targets: their order, which calls make up a tap, and
 * what happens when a target refuses, leaves or is destroyed. Targets that write each call into
 * one shared log stand in for game objects, and the tests compare that log and the dispatcher's
 * list with what they expect. Most tests feed the dispatcher a list of hit targets directly,
 * without a camera or colliders. The last one goes through the mouse detection instead, with a
 * real scene under the pointer. The log outlives a test, so it is cleared before each use.
 */
#include "games/boats/touch/TouchTargetDispatcher.h"

#include "support/EngineTest.h"

namespace {

using namespace Boats;

// Writes down what the dispatcher hands it, by its name.
class NotingTarget : public Component, public ITouchTarget {
 public:
  // Shared by all targets, so the log also shows the order of calls between them.
  static inline std::vector<std::string> calls;
  bool accepts = true;
  // Asks to leave the dispatcher from inside its own end.
  bool leavesOnEnd = false;

  bool TouchBegan(Vec2, int finger) override {
    // Noted before the answer is given, so a refused touch still leaves its "began" in the log.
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
      // The list holds the touch interface, which has no object name, so this casts across to the
      // component side of the same target. A target that is not a component would make the cast
      // throw.
      names.push_back(dynamic_cast<Component&>(*each).Object().Name());
    }
    return names;
  }
  // No time passes between the two calls and the point stays the same, so this counts as a short
  // tap.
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
  // A is already in the list at 10. Adding it again at 1 moves it instead of listing it twice, and
  // it goes behind B, which had priority 1 first.
  dispatcher->AddTargetedDelegate(Target("A"), 1, false);
  EXPECT_THAT(Names(), testing::ElementsAre("B", "A", "C"));
}

TEST_F(TouchTargetDispatcherTest, AShortTapClicksAndALongPressOnlyEnds) {
  dispatcher->AddTargetedDelegate(Target("A"), 10, false);
  Tap({Target("A")});
  EXPECT_THAT(NotingTarget::calls, testing::ElementsAre("A began 3", "A ended 3", "A click 3"));

  NotingTarget::calls.clear();
  dispatcher->TouchBeganOver({Target("A")}, {10, 10}, 4);
  // The press is held for 0.2 s and moves by 2; the end must then come without a click.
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
  // B was called first although its number, 11, is larger than A's 10: the calls follow the order
  // of the hit list. A refused its "began", so neither the end nor the click reaches it.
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
  // A has asked to leave but is still listed, since no step has run yet.
  EXPECT_THAT(Names(), testing::ElementsAre("A", "B"));
  // B is switched off and on again before the step: it stays.
  dispatcher->RemoveDelegate(Target("B"));
  dispatcher->AddTargetedDelegate(Target("B"), 10, false);
  // The step carries out the removal that A asked for, while B's was cancelled by adding it again.
  Step();
  EXPECT_THAT(Names(), testing::ElementsAre("B"));
}

TEST_F(TouchTargetDispatcherTest, ADestroyedTargetIsNeverCalled) {
  dispatcher->AddTargetedDelegate(Target("A"), 10, false);
  dispatcher->AddTargetedDelegate(Target("B"), 10, false);
  dispatcher->TouchBeganOver({Target("A"), Target("B")}, {10, 10}, 2);
  // A goes while the finger is still down, so the dispatcher holds a touch whose target no longer
  // exists when the end arrives.
  Get("A").Destroy();
  Step();
  dispatcher->TouchEnded({10, 10}, 2);
  EXPECT_THAT(NotingTarget::calls,
              testing::ElementsAre("A began 2", "B began 2", "B ended 2", "B click 2"));
  EXPECT_THAT(Names(), testing::ElementsAre("B"));
}

}  // namespace

namespace {

// Runs the dispatcher's mouse detection each frame, as a desktop build would.
class MouseDetection : public Component {
  void OnFrame() override { TouchTargetDispatcher::Instance->MakeDetectionMouse(); }

  ENGINE_COMPONENT(MouseDetection, Component);
};

std::vector<std::string> OfFinger(int finger) {
  std::vector<std::string> calls;
  // The space in front keeps finger 1 from matching finger 11: "A began 11" does not end with "
  // 1".
  std::string suffix = " " + std::to_string(finger);
  for (const std::string& each : NotingTarget::calls) {
    if (each.ends_with(suffix)) calls.push_back(each);
  }
  return calls;
}

class TouchTargetDispatcherMouseTest : public EngineTest {};

// A target under the middle of the screen, seen by a camera on the axis.
TEST_F(TouchTargetDispatcherMouseTest, ThePointerIsFingerOneFromPressToRelease) {
  NotingTarget::calls.clear();
  LoadYaml(R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [Camera: {size: 5}]}
- {name: Dispatcher, components: [TouchTargetDispatcher: {_touchMask: [Default]}, MouseDetection]}
- {name: A, components: [BoxCollider: {size: [4, 4]}, NotingTarget]}
- {name: Nothing, position: [20, 0], components: [BoxCollider: {size: [1, 1]}]}
)");
  TouchTargetDispatcher::Instance->AddTargetedDelegate(&Get<NotingTarget>("A"), 1, false);
  // The camera looks along the axis, so the middle of the screen falls on the origin, inside A's 4
  // by 4 collider.
  Vec2 middle(Screen::Width() / 2.f, Screen::Height() / 2.f);
  Press(middle);
  MoveFinger(middle + Vec2(5, 0));
  Release(middle + Vec2(5, 0));
  // Only finger 1 is looked at, because the log takes the calls of every finger.
  std::vector<std::string> calls = OfFinger(1);
  // A quick, short press: it ends, and clicks.
  ASSERT_GE(calls.size(), 4u);
  // The first and the last two calls are fixed, but the number of moves between them may vary, so
  // the whole list is not compared. Four is the least: began, moved, ended, click.
  EXPECT_EQ(calls.front(), "A began 1");
  EXPECT_THAT(std::vector(calls.end() - 2, calls.end()),
              testing::ElementsAre("A ended 1", "A click 1"));
  EXPECT_THAT(calls, testing::Contains("A moved 1"));
  EXPECT_THAT(calls, testing::Not(testing::Contains("A canceled 1")));

  // Released, the pointer begins afresh with its next press.
  NotingTarget::calls.clear();
  // A press left over from before would show here as a first call other than "began".
  Press(middle);
  Release(middle);
  calls = OfFinger(1);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "A began 1");
  EXPECT_THAT(calls, testing::Not(testing::Contains("A canceled 1")));
}

}  // namespace
