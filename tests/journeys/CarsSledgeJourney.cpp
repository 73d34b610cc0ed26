#include "support/Journey.h"

namespace {

// The sledge, the one car on skis, from its place on the row.
class CarsSledgeJourney : public Journey {
 protected:
  void ToTheSledgesGarage() {
    Launch({"--scene", "OutDoorHD", "--size", "1280x720", "--seed", "5"});
    Play({"until scene OutDoorHD", "wait 2"});
    for (int drag = 0; drag < 12; ++drag) {
      if (Sees("SledgeTile")) {
        const Rect tile = RectOf("SledgeTile");
        if (tile.x > 60 && tile.Max().x < 1220) break;
      }
      Play({"drag 900,290 580,290 1.2", "wait 1.5"});
    }
    Play({"tap SledgeTile", "until scene Garage_Standart", "wait 4"});
  }
};

// The sledge drives the snowy town to its finish, and the photo shows.
TEST_F(CarsSledgeJourney, TheSledgeRacesToThePhoto) {
  ToTheSledgesGarage();
  Play({"tap Map", "until scene Map", "wait 3", "tap SnowTown", "until scene City_Xmas",
        "until visible Safe/Start/Button", "tap Safe/Start/Button", "touch 0 down 1200,400",
        "until visible Photo/Frame/Picture", "touch 0 up 1200,400"});
  EXPECT_TRUE(Sees("Exit"));
  Quit();
}

// A wheel taken from the wheels' rack is followed by a new one of the same size, for the sledge
// too.
TEST_F(CarsSledgeJourney, TheRacksNewWheelIsTheSizeOfTheOthers) {
  ToTheSledgesGarage();
  Play({"tap Arrows/Right", "wait 2.5", "tap Arrows/Right", "wait 2.5", "tap Arrows/Right",
        "wait 2.5"});
  const Rect gem = RectOf("Platform/Gem"), star = RectOf("Platform/Star");
  const Rect ski = RectOf("CarSledge(Clone)/FrontWheel");
  Play({fmt::format("drag {},{} {},{} 1", star.Center().x, star.Center().y, ski.Center().x,
                    ski.Center().y),
        "wait 3"});
  const Rect fresh = RectOf("Platform/WheelStar(Clone)");
  EXPECT_NEAR(fresh.width, gem.width, 4);
  EXPECT_NEAR(fresh.height, gem.height, 4);
  Quit();
}

}  // namespace
