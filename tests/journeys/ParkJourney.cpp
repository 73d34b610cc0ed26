#include "support/ThroughTheMenu.h"

namespace {

// From the ring to the park, round it by swipes, into a game from a ride and home again.
class ParkJourney : public ThroughTheMenu {
 protected:
  static constexpr const char* PuzzlesRide = "PuzzlesRide(Clone)/Stage";

  // Swipes one ride on at a time until the puzzles' ride stands at the train.
  void SwipeToPuzzles(float screenWidth) {
    for (int swipe = 0; swipe < 9; ++swipe) {
      if (Sees(PuzzlesRide) && std::abs(RectOf(PuzzlesRide).Center().x - screenWidth / 2) < 40) {
        return;
      }
      Play({"drag 700,450 380,450 0.4", "wait 2"});
    }
    FAIL() << "The puzzles' ride never came to the train";
  }
};

TEST_F(ParkJourney, RidesOpenGamesAndTheParkLeadsHome) {
  StartAtMenu({"--size", "1024x768"});
  Open("Park", "BrioA_Menu");
  // The park tours by itself, then takes touches.
  Play({"wait 6", "until gone Blocker"});
  SwipeToPuzzles(1024);
  EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
  Play({"tap " + std::string(PuzzlesRide), "until scene PuzzlesMenu", "until gone LoadingScreen"});
  GoHome();
  Open("Park", "BrioA_Menu");
  Play({"wait 1", "tap DayNight", "wait 1"});
  Play({"tap Home", "until scene Menu"});
  EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
}

}  // namespace
