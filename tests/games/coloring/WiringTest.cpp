#include "engine/pointers/EventSystem.h"
#include "games/coloring/wiring/FiltersAndActions.h"
#include "games/coloring/wiring/Proxies.h"
#include "support/EngineTest.h"

using namespace Coloring;

namespace {

class WiringTest : public EngineTest {};

TEST_F(WiringTest, AnyFilterPermitsOnceOneOfItsFiltersDoes) {
  LoadYaml(R"(
- {name: None, components: [MultiAnyFilter]}
- {name: Some, components: [MultiAnyFilter: {filters: [/No, /Yes, /No]}]}
- {name: Neither, components: [MultiAnyFilter: {filters: [/No, /No]}]}
- {name: No, components: [DefaultFilter: {permissionState: false}]}
- {name: Yes, components: [DefaultFilter: {permissionState: true}]}
)");
  EXPECT_FALSE(Get<MultiAnyFilter>("None").IsPermitted());
  EXPECT_TRUE(Get<MultiAnyFilter>("Some").IsPermitted());
  EXPECT_FALSE(Get<MultiAnyFilter>("Neither").IsPermitted());
}

TEST_F(WiringTest, TextsAreEqualLetterForLetterAndAnUnsetOneIsNotEmpty) {
  LoadYaml(R"(
- {name: Empty, components: [StringEqualFilter: {conditionText: ""}]}
- {name: Unset, components: [StringEqualFilter]}
- {name: Lower, components: [StringEqualFilter: {conditionText: a}]}
)");
  EXPECT_TRUE(Get<StringEqualFilter>("Empty").IsPermitted());
  EXPECT_FALSE(Get<StringEqualFilter>("Unset").IsPermitted());
  auto& lower = Get<StringEqualFilter>("Lower");
  lower.SetTargetText("A");
  EXPECT_FALSE(lower.IsPermitted());
  lower.SetTargetText("a");
  EXPECT_TRUE(lower.IsPermitted());
}

TEST_F(WiringTest, ActionsRunOneByItsPlaceOrAllOfThem) {
  LoadYaml(R"(
- name: Actions
  components: [MultiInvokeAction: {actions: [/ShowA, /ShowB]}]
- {name: ShowA, components: [SimpleAction: {actionInvoked: [{target: /A, call: SetActive, with: true}]}]}
- {name: ShowB, components: [SimpleAction: {actionInvoked: [{target: /B, call: SetActive, with: true}]}]}
- {name: A, active: false}
- {name: B, active: false}
)");
  auto& actions = Get<MultiInvokeAction>("Actions");
  actions.InvokeById(1);
  EXPECT_FALSE(Get("A").IsActiveSelf());
  EXPECT_TRUE(Get("B").IsActiveSelf());
  actions.InvokeAll();
  EXPECT_TRUE(Get("A").IsActiveSelf());
  EXPECT_THROW(actions.InvokeById(2), std::out_of_range);
}

TEST_F(WiringTest, TimeStandsStillFromStopToResetAndNotBeyondItsScreen) {
  LoadYaml(R"(
- name: Screen
  components:
    - TimeScaleChanger
    - ApplicationFocusProxy:
        focused: [call: TimeScaleChanger.ResetTime]
        defocused: [call: TimeScaleChanger.StopTime]
)");
  double start = Time::Now();
  Loop().SetFocused(false);
  RunFor(1);
  EXPECT_EQ(Time::Now(), start);
  Loop().SetFocused(true);
  RunFor(1);
  EXPECT_NEAR(Time::Now(), start + 1, 0.02);

  Loop().SetFocused(false);
  Get("Screen").Destroy();
  Step(2);
  EXPECT_EQ(Time::Scale(), TimeScaleChanger::DefaultTimeScale);
}

}  // namespace
