#include "core/app/UserPreferences.h"
#include "shell/parents/analytics/ParentsAnalytics.h"
#include "shell/parents/rate/RateUsZolt.h"
#include "support/EngineTest.h"

namespace {

using Game::Analytics::RatePopupAnalytics;
using Game::Rate::RateShowSceneSignals;
using Game::Rate::RateUsZolt;
using VelmoCore::UI::Rate::RatePrefs;

class RateTest : public EngineTest {
 protected:
  // Starts a session with so many games entered in earlier ones, and counts the popups.
  Ref<RateUsZolt> Session(int session, int earlierGames) {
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
  Signals::Get<RateShowSceneSignals>().Dispatch();
  EXPECT_EQ(popups, 0);
  rate->EnterGame();
  Signals::Get<RateShowSceneSignals>().Dispatch();
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(RatePopupAnalytics::TypeShow, "first_time");
  EXPECT_TRUE(RatePrefs::IsRateShownFirstTime());
  Signals::Get<RateShowSceneSignals>().Dispatch();
  EXPECT_EQ(popups, 1);
}

TEST_F(RateTest, TheLaterPopupsComeOnceEachWhateverTheFirstDid) {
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

}  // namespace
