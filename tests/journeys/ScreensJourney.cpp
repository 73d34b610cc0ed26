#include "support/Journey.h"

namespace {

using ScreensJourney = Journey;

TEST_F(ScreensJourney, TheBackKeyOffersToQuitAndOnlyConfirmingDoes) {
  Launch({"--scene", "Popups", "--size", "1024x768"});
  Play({"back", "wait 0.5", "until visible Quit", "back", "until gone Quit"});
  Play({"back", "wait 0.5", "tap Stay", "until gone Quit"});
  EXPECT_THAT(TakeOutputs("sounds"), testing::Contains("click"));
  Play({"back", "wait 0.5"});
  Try("tap Quit");
  EXPECT_EQ(WaitForExit(), 0);
}

// The dialog fades out before its panel has shrunk away: a tap on the last place of its Quit
// button, once nothing of it shows, must not quit.
TEST_F(ScreensJourney, AQuitButtonThatHasFadedAwayAnswersNoTap) {
  Launch({"--scene", "Popups", "--size", "1024x768"});
  Play({"back", "wait 0.5", "until visible Quit", "tap Stay"});
  Rect last = RectOf("Quit");
  for (Json seen; !(seen = Seen("Quit")).IsNull(); Do("wait 0.02")) {
    last = FromJson<Rect>(seen["rect"]);
  }
  Vec2 spot = last.Center();
  for (const char* phase : {"down", "up"})
    Do(fmt::format("touch 0 {} {:.0f},{:.0f}", phase, spot.x, spot.y));
  Do("wait 1");
  EXPECT_EQ(SceneName(), "Popups");
}

TEST_F(ScreensJourney, AToddlerBreaksNothing) {
  Launch({"--scene", "Popups", "--size", "1560x720"});
  Play({"tap OpenPrivacyAlert", "wait 0.5", "monkey 30"});
  EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
}

}  // namespace
