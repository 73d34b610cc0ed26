/*
 * Drives the raccoon's animator through lists of named states and checks the two parts that such a
 * walk rests on. A walk is a task that goes on as the scene is stepped, so the first tests ask for
 * states, step until the task ends and compare the states seen, the task's outcome and the number
 * of callbacks. The later tests load a small machine with its animator disabled and call the path
 * search and the parameter setting directly, with no stepping in between.
 */
#include "games/cooking/characters/AnimatorGraph.h"
#include "support/EngineTest.h"

namespace {

using namespace Cooking;
using testing::ElementsAre;

std::vector<std::string> Names(const std::vector<State>& path) {
  std::vector<std::string> names;
  for (const State& state : path) names.push_back(state.Name());
  return names;
}

// The raccoon of the kitchen's fixture, with its machine's graph read from the machine.
class AnimatorGraphTest : public EngineTest {
 protected:
  AnimatorGraphTest() {
    LoadScene("kitchen/Watching");
    Step();
  }
  static SequentialAnimatorStatePlayer& Player() {
    return Get<SequentialAnimatorStatePlayer>("/Raccoon");
  }
  static std::string Current() {
    return std::string(Get<Animator>("/Raccoon").CurrentState().name);
  }
  // Steps until `walk` ends, noting each state that the raccoon passes through.
  std::vector<std::string> Follow(const Task<>& walk) {
    // The bound of 600 steps keeps a walk that never ends from hanging the test. The state is read
    // after each step, so the one that the walk sets out from is noted only if the first step
    // leaves the machine in it; runs of the same state are noted once.
    std::vector<std::string> seen;
    for (int i = 0; i < 60 * 10 && walk.IsRunning(); ++i) {
      Step();
      if (seen.empty() || seen.back() != Current()) seen.push_back(Current());
    }
    return seen;
  }
  Callback<> Count(int& calls) {
    // The callback keeps a reference to the counter, so the counter must outlive any walk that can
    // still report to it.
    return {&_owner, [&calls] { ++calls; }};
  }

  Owner _owner;
};

TEST_F(AnimatorGraphTest, WalksTheCharacterThroughEveryStateAskedFor) {
  int played = 0;
  Task<> walk = Player().Play({"Hello", "OpenMouth", "Eat"}, Count(played));
  // The walk ends once Eat's clip has played, when the machine has gone back to Idle.
  EXPECT_THAT(Follow(walk), ElementsAre("Hello", "OpenMouth", "Eat", "Idle"));
  EXPECT_TRUE(walk.Succeeded());
  EXPECT_EQ(played, 1);
}

TEST_F(AnimatorGraphTest, TheStateItIsInAloneIsNoWalk) {
  int played = 0;
  Task<> walk = Player().Play({"Idle"}, Count(played));
  // The task has already succeeded when Play returns, before any step, and its callback is not
  // called even after one.
  EXPECT_TRUE(walk.Succeeded());
  Step();
  EXPECT_EQ(played, 0);
  EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorGraphTest, ANewWalkStopsTheOldOneButAnImpossibleOneDoesNot) {
  int first = 0, second = 0;
  Task<> walk = Player().Play({"Hello", "Eat"}, Count(first));
  RunFor(0.5f);
  // No state is called Dance, so this task is over at once, and the walk already under way is left
  // running.
  Task<> unknown = Player().Play({"Dance"}, Count(second));
  EXPECT_TRUE(unknown.Succeeded());
  EXPECT_TRUE(walk.IsRunning());
  Task<> next = Player().Play({"Sad"}, Count(second));
  Step();
  EXPECT_TRUE(walk.WasCancelled());
  // A walk that is cancelled still calls its callback, once.
  EXPECT_EQ(first, 1);
  Follow(next);
  EXPECT_TRUE(next.Succeeded());
  // The Dance and Sad requests share this counter, so 1 means that the impossible one did not
  // report as well.
  EXPECT_EQ(second, 1);
}

class AnimatorPartsTest : public EngineTest {};

// A - B - D - E and A - C - D: both ways to D are as long, and the first found is kept. F is apart.
TEST_F(AnimatorPartsTest, PathsAreTheShortestAndKeepTheFirstWayFound) {
  LoadYaml(R"(
- name: Cook
  components:
    - Animator: {enabled: false, machine: &graph {parameters: {Go: trigger, Far: trigger},
        states: {A: {to: {C: Far, B: Go}}, B: {to: {D: Go}}, C: {to: {D: Go}}, D: {to: {E: Go}}, E: {}, F: {}}}}
    - Cooking.StatesPathFinder: {data: {machine: *graph}}
    - Cooking.SequentialAnimatorStatePlayer: {data: {machine: *graph}, animator: ., pathFinder: .})");
  std::optional<State> a = Get<SequentialAnimatorStatePlayer>("Cook").GetCurrentState();
  ASSERT_TRUE(a);
  auto path = [&](std::vector<std::string> targets) {
    std::vector<State> sequence;
    // A target carries nothing but its name, so the search has to match states by name.
    for (std::string& name : targets) sequence.emplace_back()._name = std::move(name);
    return Names(Get<StatesPathFinder>("Cook").FindPath(*a, sequence, 0));
  };
  // A lists C before B, so the way through C is found first and stays, though the one through B is
  // also three steps long.
  EXPECT_THAT(path({"E"}), ElementsAre("A", "C", "D", "E"));
  // Naming B first forces the other way. B ends one leg and begins the next, yet stands in the
  // path once.
  EXPECT_THAT(path({"B", "E"}), ElementsAre("A", "B", "D", "E"));
  // D can be reached but F cannot, and then the whole path is empty rather than ending at D.
  EXPECT_THAT(path({"D", "F"}), ElementsAre());
}

// Before each step every parameter goes back to its default; then the conditions are made true.
TEST_F(AnimatorPartsTest, ConditionsAreMadeTrueOnFreshDefaults) {
  LoadYaml(R"(
- name: Cook
  components:
    - Animator: {enabled: false, machine: {parameters: {F: float, I: int, B: bool, T: trigger}, states: {A: {}}}}
    - Cooking.AnimatorParametersConfigurator: {animator: .})");
  auto& animator = Get<Animator>("Cook");
  auto& configurator = Get<AnimatorParametersConfigurator>("Cook");
  AnimatorParametersContainer container;
  // These defaults differ from what the loop sets beforehand (0.25 and 7 against 9, true against
  // false), so a parameter that was not put back shows up.
  container._parameters = {{"F", {.Type = 1, .FloatValue = 0.25f}},
                           {"I", {.Type = 3, .IntValue = 7}},
                           {"B", {.Type = 4, .BoolValue = true}},
                           {"T", {.Type = 9}}};
  struct Case {
    std::string mode, parameter;
    float threshold, value;
  } cases[] = {
      {"Equals", "I", 2.7f, 2},   {"Greater", "I", 2.7f, 3},    {"Less", "I", 2.7f, 1},
      {"NotEqual", "I", 2.7f, 3}, {"If", "I", 2.7f, 7},         {"Greater", "F", 0.5f, 1.5f},
      {"Less", "F", 0.5f, -0.5f}, {"Equals", "F", 0.5f, 0.25f}, {"IfNot", "B", 0, 0},
      {"If", "T", 0, 1},          {"IfNot", "T", 0, 0},         {"If", "Unknown", 0, 0},
  };
  for (const Case& c : cases) {
    animator.SetTrigger("T");
    animator.SetFloat("F", 9);
    animator.SetInt("I", 9);
    animator.SetBool("B", false);
    configurator.SetParameters({Condition(c.mode, c.parameter, c.threshold)}, container);
    // The machine has no parameter Unknown to read, so that case rests on the two checks below.
    float value = c.parameter == "Unknown" ? 0 : animator.GetFloat(c.parameter);
    EXPECT_FLOAT_EQ(value, c.value) << c.mode << " " << c.parameter;
    EXPECT_EQ(animator.GetBool("T"), c.parameter == "T" && c.mode == "If") << c.mode;
    if (c.parameter != "B") EXPECT_TRUE(animator.GetBool("B")) << c.mode;
  }
  EXPECT_FALSE(configurator.HasParameter("", container));
  EXPECT_TRUE(configurator.HasParameter("I", container));
}

}  // namespace
