/*
 * Checks the small parts that scenes are wired from: filters that answer yes or no, actions that
 * run what the scene lists, a switch that stops time, and decorations that listen to a channel.
 * The scenes connect these parts by reference or by named calls, and the tests push one end and
 * look at the other. The time scale and the signal bus are static, so what a screen changes or
 * subscribes to can reach past its own objects.
 */
#include "engine/pointers/EventSystem.h"
#include "games/coloring/play/Paints.h"
#include "games/coloring/wiring/FiltersAndActions.h"
#include "games/coloring/wiring/Proxies.h"
#include "support/EngineTest.h"

using namespace Coloring;
using VezodOdod::SimpleIoC::Modules::Signals::Bus;

namespace {

class WiringTest : public EngineTest {};

// With no filters at all the answer is no. In Some the permitting filter stands between two
// refusing ones, so neither the first nor the last decides alone.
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
  // Neither of these two is given a target text, so what sets them apart is whether the scene
  // gives a condition text.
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
  // Places count from 0, so 1 runs ShowB and leaves A hidden. With two actions, 2 is the first
  // place out of range and throws.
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
  // Frames still run while the focus is away, but the clock gains nothing from them. The second
  // that passes after the reset is then the whole difference from the start.
  RunFor(1);
  EXPECT_EQ(Time::Now(), start);
  Loop().SetFocused(true);
  RunFor(1);
  EXPECT_NEAR(Time::Now(), start + 1, 0.02);

  // The screen goes while time is stopped, so no reset call can come any more. Its removal has to
  // restore the scale, or whatever follows would stand still.
  Loop().SetFocused(false);
  Get("Screen").Destroy();
  Step(2);
  EXPECT_EQ(Time::Scale(), TimeScaleChanger::DefaultTimeScale);
}

// The decorations hear how see-through to be over the channel, at once or over their while, and
// keep their colours.
TEST_F(WiringTest, DecorationsFadeOrTurnSeeThroughAsTheChannelAsks) {
  LoadYaml(R"(
- name: Decor
  components:
    - DecorSpriteAlphaChanger: {renderers: [Bush, Tree], durationData: {type: DurationData, duration: 1}}
  children:
    - {name: Bush, components: [SpriteRenderer: {color: [1, 0, 0, 1]}]}
    - {name: Tree, components: [SpriteRenderer: {color: [0, 1, 0, 1]}]}
)");
  auto& bush = Get<SpriteRenderer>("Decor/Bush");
  Bus::GetSignal<GameplayChannel::DecorAlphaChangeSignal>().Dispatch(0.5f);
  // No frame has run since the dispatch, so the plain signal acts at once.
  EXPECT_EQ(bush.GetColor(), Color(1, 0, 0, 0.5f));
  EXPECT_FLOAT_EQ(Get<SpriteRenderer>("Decor/Tree").Alpha(), 0.5f);
  Bus::GetSignal<GameplayChannel::DecorAlphaSmoothChangeSignal>().Dispatch(0.f);
  RunFor(0.5f);
  // The fade runs from 0.5 to 0 over 1, so halfway it is well inside both bounds. Another 0.6
  // makes 1.1, past its end.
  EXPECT_GT(bush.Alpha(), 0.05f);
  EXPECT_LT(bush.Alpha(), 0.45f);
  RunFor(0.6f);
  EXPECT_FLOAT_EQ(bush.Alpha(), 0);
  // Inactive decorations don't hear the channel: the alpha stays at 0 though 1 is sent.
  Get("Decor").SetActive(false);
  Bus::GetSignal<GameplayChannel::DecorAlphaChangeSignal>().Dispatch(1.f);
  EXPECT_FLOAT_EQ(bush.Alpha(), 0);
}

}  // namespace
