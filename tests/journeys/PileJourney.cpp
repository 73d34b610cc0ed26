/*
 * Holds two objects with separate fingers, then lets both go at the same height to compare where
 * each comes to rest.
 */
#include "support/Journey.h"

namespace {

using PileJourney = Journey;

TEST_F(PileJourney, TwoFingersLiftTwoThingsAndTheHeavyOneFallsBack) {
  Launch({"--scene", "Pile", "--size", "1024x768"});
  Do("wait 6");
  EXPECT_FALSE(Seen("Valley")["tappable"].AsBool());
  EXPECT_TRUE(Seen("Star3")["tappable"].AsBool());

  Play({"touch 0 down Apple", "touch 1 down Star3", "touch 0 move 300,100", "touch 1 move 600,100",
        "wait 0.5"});
  // Both fingers are still down here, so these positions are of things being held.
  EXPECT_LT(glm::distance(RectOf("Apple").Center(), Vec2(300, 100)), 3);
  EXPECT_LT(glm::distance(RectOf("Star3").Center(), Vec2(600, 100)), 40);

  Play({"touch 0 up 300,100", "touch 1 up 600,100", "wait 2"});
  EXPECT_NEAR(RectOf("Apple").Center().y, 100, 3);
  // Screen y grows downwards, so from 100 this means a drop of over 100.
  EXPECT_GT(RectOf("Star3").Center().y, 200);
  Play({"tap Balloon", "until gone Balloon"});
}

}  // namespace
