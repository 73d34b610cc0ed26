/*
 * Runs the waving bear scene once and samples it by the clock: the eyes blink, the arm rises and
 * returns, a gift appears, then the party. Extremes are gathered along the way and judged after
 * the loop.
 */
#include "support/Journey.h"

namespace {

class WavingBearJourney : public Journey {
 protected:
  // Waits until that many seconds after the launch.
  void WaitUntil(float seconds) {
    // The target must not lie before the last one, or the wait would be negative.
    Do(fmt::format("wait {}", seconds - _seconds));
    _seconds = seconds;
  }

  float _seconds = 0;
};

TEST_F(WavingBearJourney, BlinksWavesOnTheDirectorsCueAndThrowsAParty) {
  Launch({"--scene", "animation/WavingBear", "--size", "1024x768"});
  WaitUntil(1);
  const Rect eyes = RectOf("Eyes"), arm = RectOf("RightArm");
  // Screen y grows downwards, so the arm's highest place is its smallest y.
  float narrowest = eyes.height, highest = arm.y;
  std::optional<float> giftSeen;
  for (float seconds = 1.05f; seconds < 4.6f; seconds += 0.05f) {
    WaitUntil(seconds);
    if (seconds > 1.8f && seconds < 2.5f) narrowest = std::min(narrowest, RectOf("Eyes").height);
    if (seconds < 3) EXPECT_EQ(RectOf("RightArm"), arm) << seconds;
    highest = std::min(highest, RectOf("RightArm").y);
    if (!giftSeen && Sees("Gift")) giftSeen = seconds;
  }
  EXPECT_LT(narrowest, eyes.height / 2) << "the eyes blink";
  EXPECT_LT(highest, arm.y - 40) << "the arm goes up";
  ASSERT_TRUE(giftSeen.has_value());
  EXPECT_GT(*giftSeen, 3.2f) << "the gift comes from the wave, after the cue at 3 s";
  EXPECT_NEAR(RectOf("RightArm").y, arm.y, 1) << "and the arm comes down";

  EXPECT_FALSE(Sees("Party"));
  WaitUntil(5.5f);
  EXPECT_TRUE(Sees("Party"));
}

}  // namespace
