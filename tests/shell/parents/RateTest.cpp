/*
 * Tests two rating popups from the outside, by the signals they send and the preferences they
 * leave. RateTest builds RateUsZolt alone from YAML, feeds it games and scene signals, and counts
 * ShowRateSignal. OlderRateTest loads a whole scene and taps through popup, parent gate and store
 * link, counting opened links and discarded stars. Both fixtures rely on stored or static state,
 * so preferences are set before the component loads and counters are reset between rounds.
 */
#include "core/app/UserPreferences.h"
#include "engine/device/Links.h"
#include "shell/parents/analytics/ParentsAnalytics.h"
#include "shell/parents/rate/OlderRate.h"
#include "shell/parents/rate/RateUsZolt.h"
#include "support/EngineTest.h"
#include "ui/screens/ParentGateScreen.h"

namespace {

using Game::Analytics::RatePopupAnalytics;
using Game::Rate::RateButton;
using Game::Rate::RatePopup;
using Game::Rate::RateShowSceneSignals;
using Game::Rate::RateUsZolt;
using Game::Rate::RateView;
using VelmoCore::UI::Rate::RatePrefs;

class RateTest : public EngineTest {
 protected:
  // Starts a session with so many games entered in earlier ones, and counts the popups.
  Ref<RateUsZolt> Session(int session, int earlierGames) {
    // Session and game count are stored before the YAML is loaded, so the component finds them
    // whenever it first reads them.
    VelmoCore::Utils::UserPrefs::UserPreferences::SetSession(session);
    RatePrefs::GameEnterCount.Set(earlierGames);
    UseBuiltContent();
    LoadYaml("- {name: Rate, components: [RateUsZolt]}");
    Signals::Get<ShowRateSignal>().AddListener(&_listener, [this] { ++popups; });
    return Ref(&Get<RateUsZolt>("Rate"));
  }
  int popups = 0;

 private:
  Owner _listener;
};

TEST_F(RateTest, TheFirstPopupWaitsForTheSecondGameOfTheSecondSession) {
  Ref<RateUsZolt> rate = Session(2, 0);
  rate->EnterGame();
  // With one game entered in session 2 the signal must pass without a popup; the second game makes
  // the same signal show one.
  Signals::Get<RateShowSceneSignals>().Dispatch();
  EXPECT_EQ(popups, 0);
  rate->EnterGame();
  Signals::Get<RateShowSceneSignals>().Dispatch();
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(RatePopupAnalytics::TypeShow, "first_time");
  EXPECT_TRUE(RatePrefs::IsRateShownFirstTime());
  // Nothing has changed but the stored first stage, which is enough to keep a repeated signal
  // silent.
  Signals::Get<RateShowSceneSignals>().Dispatch();
  EXPECT_EQ(popups, 1);
}

TEST_F(RateTest, TheLaterPopupsComeOnceEachWhateverTheFirstDid) {
  // In session 9 a single game is enough, and the popup counts as the second stage although the
  // first was never shown. One signal uses up one stage, so the third stays unset.
  Ref<RateUsZolt> rate = Session(9, 0);
  rate->EnterGame();
  Signals::Get<RateShowSceneSignals>().Dispatch();
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(RatePopupAnalytics::TypeShow, "in_the_game");
  EXPECT_FALSE(RatePrefs::IsRateShownFirstTime());
  EXPECT_TRUE(RatePrefs::IsRateShownSecondTime());
  EXPECT_FALSE(RatePrefs::IsRateShownThirdTime());
}

TEST_F(RateTest, NoPopupFollowsTheThirdOrComesWithoutAGameInTheSession) {
  // All three stages are spent beforehand, so even session 30 with 99 earlier games has nothing
  // left to show.
  for (const auto& stage : {RatePrefs::IsRateShownFirstTime, RatePrefs::IsRateShownSecondTime,
                            RatePrefs::IsRateShownThirdTime}) {
    stage.Set(true);
  }
  Ref<RateUsZolt> rate = Session(30, 99);
  Signals::Get<RateShowSceneSignals>().Dispatch();
  rate->EnterGame();
  Signals::Get<RateShowSceneSignals>().Dispatch();
  EXPECT_EQ(popups, 0);
}

// The older popup of fixtures/rate, opened by its button, in front of the app's own gate.
class OlderRateTest : public EngineTest {
 protected:
  OlderRateTest() {
    Links::Opened().Add(this, [this](const std::string&) { ++opened; });
    Signals::Get<DiscardStarSignal>().AddListener(this, [this] { ++discarded; });
    UseBuiltContent();
    LoadScene("OlderRate");
  }

  static SceneObject& Screen(const std::string& path) { return Get("/Screens/Default/" + path); }
  void Press(SceneObject& button) {
    Tap(button.Position());
    // The checks after a press read IsActive, so opening and closing must have had time to finish.
    RunFor(0.6f);
  }
  // Gives the gate the sum of its question, plus `error`.
  static void Answer(int error) {
    // For a question "3+4", stoi reads 3 and stops at the plus, and the part after the split gives
    // 4, so error 0 answers 7 and error 1 answers 8. A question without a plus would throw at
    // at(1). The label exists only to carry the text to CheckAnswer.
    Ref<Text> label = SceneObject::Create("Answer")->AddComponent<Text>();
    std::string sum = Screen("ParentGate/Panel/Question").GetComponent<Text>()->GetText();
    label->SetText(std::to_string(std::stoi(sum) + std::stoi(Split(sum, '+').at(1)) + error));
    Screen("ParentGate").GetComponent<VelmoCore::UI::ParentGateScreen>()->CheckAnswer(label);
  }

  int opened = 0, discarded = 0;
};

TEST_F(OlderRateTest, ALikeOpensTheStoreOnceThroughAPassedGateAndRetiresTheStarAnyway) {
  struct Case {
    std::string gate;
    int opened;
  };
  for (const Case& test : {Case{"right", 1}, Case{"wrong", 0}, Case{"closed", 0}}) {
    SCOPED_TRACE(test.gate);
    // The three rounds share one scene and its listeners, so counts would otherwise add up from
    // round to round.
    opened = discarded = 0;
    Press(Get("/Hud/OpenRate"));
    ASSERT_TRUE(Screen("OlderRatePopup").IsActive());
    Press(Screen("OlderRatePopup/Panel/Like"));
    EXPECT_FALSE(Screen("OlderRatePopup").IsActive());
    ASSERT_TRUE(Screen("ParentGate").IsActive());
    // Checked before the gate is answered: the star goes with the like itself, whatever the parent
    // does next.
    EXPECT_EQ(discarded, 1);

    if (test.gate == "closed") {
      Press(Screen("ParentGate/Panel/Close"));
    } else {
      Answer(test.gate == "right" ? 0 : 1);
      // Answer calls the gate directly, without the wait that Press includes.
      RunFor(0.6f);
    }
    EXPECT_FALSE(Screen("ParentGate").IsActive());
    // The popup has stopped listening: a later pass of the gate is another's.
    Signals::Get<ParentalGatePassedSignal>().Dispatch(true);
    // A popup still listening would have raised this to 2 after a right answer and to 1 after the
    // others.
    EXPECT_EQ(opened, test.opened);
  }
}

TEST_F(OlderRateTest, TheRateButtonHidesAtFirstAndThenFollowsTheLike) {
  SceneObject& button = Get("/Hud/RateButton");
  EXPECT_FALSE(button.IsActive());
  EXPECT_FALSE(button.GetComponent<RateButton>()->CanShowRateButton());
  // No popup is open and no frame runs before the check, so the button must react within the call.
  RatePopup::OnLikeApp(true);
  EXPECT_TRUE(button.IsActive());
  RatePopup::OnRateApp();
  EXPECT_FALSE(button.IsActive());
  RatePopup::OnLikeApp(true);
  RatePopup::OnLikeApp(false);
  EXPECT_FALSE(button.IsActive());
}

TEST_F(OlderRateTest, TheRatePageAsksInTheParentsLanguageWhenShown) {
  SceneObject& page = Get("/Hud/Ask");
  page.GetComponent<RateView>()->Show();
  EXPECT_EQ(page.GetComponent<Text>()->GetText(), "Rate Zolt in the store?");
  page.GetComponent<RateView>()->Hide();
  EXPECT_FALSE(page.IsActive());
}

}  // namespace
