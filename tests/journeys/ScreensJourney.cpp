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

TEST_F(ScreensJourney, AToddlerBreaksNothing) {
  Launch({"--scene", "Popups", "--size", "1560x720"});
  Play({"tap OpenPrivacyAlert", "wait 0.5", "monkey 30"});
  EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
}

}  // namespace
