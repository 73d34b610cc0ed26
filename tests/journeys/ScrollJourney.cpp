/*
 * Plays scripted touches on a 1000 by 750 screen, then checks by their centres where things come
 * to rest.
 */
#include "support/Journey.h"

namespace {

class ScrollJourney : public Journey {
 protected:
  void Open(const std::string& scene) {
    Launch({"--size", "1000x750", "--scene", "ui-scroll/" + scene});
    Do("wait 0.2");
  }
  Vec2 CentreOf(std::string_view target) { return RectOf(target).Center(); }
};

TEST_F(ScrollJourney, AWheelObeysTheFirstFingerAndSettlesOnAFruit) {
  Open("Wheel");
  // Finger 1 slides 300 pixels left while finger 0, down first, goes 300 right.
  Play({"touch 0 down 500,500", "touch 0 move 520,500", "touch 1 down 400,600",
        "touch 1 move 100,600", "touch 1 up 100,600", "touch 0 move 800,500", "wait 3",
        "touch 0 up 800,500", "wait 2"});
  // 500 is the middle of the 1000 pixel width.
  EXPECT_NEAR(CentreOf("Banana/Fruit").x, 500, 10);
}

TEST_F(ScrollJourney, AFlungRowStopsAtItsLastFruit) {
  Open("Row");
  Play({"drag 900,375 100,375 0.15", "wait 2"});
  EXPECT_NEAR(CentreOf("Grapes").x, 500, 10);
}

TEST_F(ScrollJourney, ABalloonOnlyGoesUpAndDown) {
  Open("Wheel");
  Vec2 home = CentreOf("Balloon");
  Play({"tap Balloon", "wait 0.6"});
  EXPECT_EQ(CentreOf("Balloon"), home);
  Play({"drag Balloon 600,400", "wait 0.5"});
  // The drag ends at x 600, yet x must stay exactly as it was.
  EXPECT_EQ(CentreOf("Balloon").x, home.x);
  EXPECT_NEAR(CentreOf("Balloon").y, 400, 2);
}

}  // namespace
