/*
 * Checks the state behaviours that write animator parameters when a state is entered or left. Each
 * test passes its behaviours as YAML to a two-state machine, moves it by hand between Rest and
 * Visit, and reads the parameters back. The random setters are judged on a series of draws, one
 * for each visit, by rules that hold whatever the draws are.
 */
#include "engine/animation/Animator.h"
#include "games/cooking/characters/ParameterSetters.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

// A machine that rests in Rest and visits Visit, whose behaviours are the test's.
class ParameterSettersTest : public EngineTest {
 protected:
  // The animator is disabled, so it moves only when a test advances it. The braces are doubled
  // because the text goes through fmt, which fills the single pair with the behaviours. Each call
  // loads a new machine, with its parameters at zero again.
  Animator& Machine(std::string_view behaviours) {
    LoadYaml(fmt::format(R"(
- name: Cook
  components:
    - Animator:
        enabled: false
        machine:
          parameters: {{F: float, I: int, B: bool, T: trigger, U: trigger}}
          states: {{Rest: {{}}, Visit: {{behaviours: [{}]}}}})",
                         behaviours));
    return Get<Animator>("Cook");
  }
  static void Enter(Animator& animator) {
    animator.Play("Visit");
    // Advancing by zero lets the machine carry out the change of state without any time passing.
    animator.Advance(0);
  }
  static void Leave(Animator& animator) {
    animator.Play("Rest");
    animator.Advance(0);
  }
  // The int I after each of `visits` visits.
  static std::vector<int> Draws(Animator& animator, int visits) {
    std::vector<int> draws;
    for (int i = 0; i < visits; ++i) {
      Enter(animator);
      // Read while the machine is still in Visit, so the value is the one set on entry.
      draws.push_back(animator.GetInt("I"));
      Leave(animator);
    }
    return draws;
  }
};

TEST_F(ParameterSettersTest, FixedValuesApplyOnTheirOwnEventOnly) {
  for (std::string_view event : {"OnEnter", "OnExit"}) {
    Animator& animator = Machine(fmt::format(
        "{{type: Cooking.FloatParametersSetter, stateEvent: {0}, parameters: [{{name: F, value: "
        "2.5}}]}}, {{type: Cooking.IntParametersSetter, stateEvent: {0}, parameters: [{{name: I, "
        "value: 3}}]}}, {{type: Cooking.BoolParametersSetter, stateEvent: {0}, parameters: "
        "[{{name: B, value: true}}]}}",
        event));
    // With OnExit the parameters must still be at zero inside Visit and change only on leaving;
    // with OnEnter they change at once and keep their values after the exit.
    bool onEnter = event == "OnEnter";
    Enter(animator);
    EXPECT_EQ(animator.GetFloat("F"), onEnter ? 2.5f : 0) << event;
    EXPECT_EQ(animator.GetInt("I"), onEnter ? 3 : 0) << event;
    EXPECT_EQ(animator.GetBool("B"), onEnter) << event;
    Leave(animator);
    EXPECT_EQ(animator.GetFloat("F"), 2.5f) << event;
    EXPECT_EQ(animator.GetInt("I"), 3) << event;
    EXPECT_TRUE(animator.GetBool("B")) << event;
  }
}

TEST_F(ParameterSettersTest, TriggersAreSetAndResetInListOrder) {
  // T is set and then reset, U reset and then set, so only the list order gives T false and U
  // true. Doing all the sets first would leave both false, all the resets first both true.
  Animator& animator = Machine(
      "{type: Cooking.TriggerParametersSetter, parameters: [{name: T, value: true}, {name: U, "
      "value: false}, {name: U, value: true}, {name: T, value: false}]}");
  Enter(animator);
  EXPECT_FALSE(animator.GetBool("T"));
  EXPECT_TRUE(animator.GetBool("U"));
}

TEST_F(ParameterSettersTest, AUniqueDrawOfTwoAlternates) {
  Animator& animator =
      Machine("{type: Cooking.RandomIntParameterSetter, parameter: {name: I, value: 2}}");
  std::vector<int> draws = Draws(animator, 40);
  // The bound of 2 leaves 0 and 1, so never repeating means strict alternation.
  for (size_t i = 1; i < draws.size(); ++i) EXPECT_NE(draws[i], draws[i - 1]) << i;
}

TEST_F(ParameterSettersTest, AFreeDrawMayRepeatAndStaysBelowItsBound) {
  Animator& animator = Machine(
      "{type: Cooking.RandomIntParameterSetter, requiresUnique: false, parameter: {name: I, "
      "value: 2}}");
  std::vector<int> draws = Draws(animator, 60);
  bool repeated = false;
  // With two equally likely values, 60 draws without one repeat are practically impossible.
  for (size_t i = 1; i < draws.size(); ++i) repeated |= draws[i] == draws[i - 1];
  EXPECT_TRUE(repeated);
  for (int draw : draws) EXPECT_TRUE(draw == 0 || draw == 1) << draw;
}

TEST_F(ParameterSettersTest, LimitedRepeatsNeverComeThreeTimesInARow) {
  Animator& animator = Machine(
      "{type: Cooking.NonRepeatableIntParameterSetter, maxRepeatCount: 2, parameter: {name: I, "
      "value: 3}}");
  std::vector<int> draws = Draws(animator, 300);
  // Shows that a pair is allowed: 1, 1, 2 is fine and 1, 1, 1 is not. Without this check a setter
  // that never repeats would pass too.
  bool twice = false;
  for (size_t i = 2; i < draws.size(); ++i) {
    EXPECT_FALSE(draws[i] == draws[i - 1] && draws[i] == draws[i - 2]) << i;
    twice |= draws[i] == draws[i - 1];
  }
  EXPECT_TRUE(twice);
  for (int draw : draws) EXPECT_TRUE(draw >= 0 && draw < 3) << draw;
}

// With one value to draw there is nothing else to draw instead: both setters give 0 every time.
TEST_F(ParameterSettersTest, ABoundOfOneAlwaysGivesZero) {
  for (std::string_view setter :
       {"{type: Cooking.RandomIntParameterSetter, parameter: {name: I, value: 1}}",
        "{type: Cooking.NonRepeatableIntParameterSetter, maxRepeatCount: 1, parameter: {name: I, "
        "value: 1}}"}) {
    Animator& animator = Machine(setter);
    // Starts from 5, so that the first 0 can only come from the setter and not from the
    // parameter's default.
    animator.SetInt("I", 5);
    EXPECT_THAT(Draws(animator, 3), ElementsAre(0, 0, 0)) << setter;
  }
}

}  // namespace
