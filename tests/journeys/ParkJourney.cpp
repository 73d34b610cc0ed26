#include "analytics/StoredRows.h"
#include "support/ThroughTheMenu.h"

namespace {

// From the ring to the park, round it by swipes, into a game from a ride, back to the park and
// home to the ring.
class ParkJourney : public ThroughTheMenu {
 protected:
  static constexpr const char* PuzzlesRide = "PuzzlesRide(Clone)/Stage";
  static constexpr const char* AnimalsRide = "AnimalsRide(Clone)/Stage";

  // Swipes one ride on at a time until `ride` stands at the train, once round the park at most.
  void SwipeTo(const std::string& ride, float screenWidth) {
    for (size_t swipe = 0; swipe < ParkRides().size(); ++swipe) {
      if (Sees(ride) && std::abs(RectOf(ride).Center().x - screenWidth / 2) < 40) return;
      Play({"drag 700,450 380,450 0.4", "wait 2"});
    }
    FAIL() << ride << " never came to the train";
  }
};

TEST_F(ParkJourney, RidesOpenGamesAndTheParkLeadsHome) {
  StartAtMenu({"--size", "1024x768"});
  Open("Park", "BrioA_Menu");
  // The park tours by itself, then takes touches.
  Play({"wait 6", "until gone Blocker"});
  SwipeTo(PuzzlesRide, 1024);
  EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
  Play({"tap " + std::string(PuzzlesRide), "until scene PuzzlesMenu", "until gone LoadingScreen"});
  // The game's way home leads back to the park, at the ride it was opened from.
  Play({"tap Home", "until scene BrioA_Menu", "until gone LoadingScreen"});
  EXPECT_LT(std::abs(RectOf(PuzzlesRide).Center().x - 512), 40);
  Play({"wait 1", "tap DayNight", "wait 1"});
  Play({"tap Home", "until scene Menu"});
  EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
  // Of all those swipes along the rides, the first is recorded.
  Quit();
  int scrolls = 0;
  for (const formats::Hashtable& row : StoredRows(DataFolder())) {
    scrolls += Summary(row).starts_with("indoor_scroll");
  }
  EXPECT_EQ(scrolls, 1);
}

// A ride whose pack is still on the server says so, and its first tap shows the download going.
TEST_F(ParkJourney, ARideShowsItsPackDownloading) {
  StartAtMenu({"--size", "1560x720"});
  Open("Park", "BrioA_Menu");
  Play({"wait 6", "until gone Blocker"});
  SwipeTo(AnimalsRide, 1560);
  const std::string badge = std::string(AnimalsRide) + "/Sign/Badge/";
  EXPECT_TRUE(Sees(badge + "Download"));
  EXPECT_FALSE(Sees(badge + "Play"));
  Play({"tap " + std::string(AnimalsRide), "until gone " + badge + "Download",
        "until visible " + badge + "Play"});
  EXPECT_EQ(SceneName(), "BrioA_Menu");
  EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
}

}  // namespace
