#include <algorithm>
#include <tuple>

#include "support/Journey.h"

namespace {

class CarsRaceJourney : public Journey {
 protected:
  // From the row to the spooky town's race, the car waiting at the start.
  void ToTheRace(const std::string& size = "1280x720", const std::string& seed = "5") {
    Launch({"--scene", "OutDoorHD", "--size", size, "--seed", seed});
    Play({"until scene OutDoorHD", "wait 2", "tap RacerTile", "until scene Garage_Standart",
          "wait 4", "tap Map", "until scene Map", "wait 3", "tap SpookyTown",
          "until scene City_Halloween", "until visible Safe/Start/Button"});
  }
  // Holds the finger on the driving side until the photo shows.
  void DriveToThePhoto(const std::string& ahead = "1200,400") {
    Play({"tap Safe/Start/Button", "touch 0 down " + ahead, "until visible Photo/Frame/Picture",
          "touch 0 up " + ahead});
  }
};

// At the line the finish's tune and the children's cheer play once and the fireworks go off, the
// photo shows, and a few seconds later the garage opens with the car in it.
TEST_F(CarsRaceJourney, TheRaceEndsWithAPhotoAndTheGarage) {
  ToTheRace();
  TakeOutputs("sound_keys");
  DriveToThePhoto();
  std::vector<std::string> sounds = TakeOutputs("sound_keys");
  EXPECT_EQ(std::ranges::count(sounds, "cars/music/finish"), 1);
  EXPECT_EQ(std::ranges::count(sounds, "cars/sounds/finish-cheer"), 1);
  // The fireworks by the line burst again and again, each time with a bang.
  EXPECT_GE(std::ranges::count(sounds, "cars/sounds/firework-pop") +
                std::ranges::count(sounds, "cars/sounds/firework-crackle"),
            4);
  EXPECT_TRUE(Sees("Exit"));
  Play({"until scene Garage_Standart", "wait 3"});
  EXPECT_TRUE(Sees("CarRacer(Clone)"));
  Quit();
}

// The photo's green button takes the child to the garage at once.
TEST_F(CarsRaceJourney, ThePhotosButtonGoesToTheGarageAtOnce) {
  ToTheRace();
  DriveToThePhoto();
  Play({"tap Exit", "wait 2.5"});
  EXPECT_EQ(SceneName(), "Garage_Standart");
  Quit();
}

// This seed lays the loop first: the car, held to go from the start, comes in too slowly to go
// round, falls off inside onto its roof and is given back so after a few seconds. It stands on its
// wheels again and the same finger takes it on to the photo; it used to wedge its body in the road.
TEST_F(CarsRaceJourney, ACarThatFallsOffInsideTheLoopGoesOnToThePhoto) {
  for (const char* size : {"1280x720", "1024x768"}) {
    SCOPED_TRACE(size);
    ToTheRace(size, "22");
    DriveToThePhoto(size == std::string("1280x720") ? "1200,400" : "980,420");
    Quit();
  }
}

// Home leads from the race to the row of cars, the back key to the garage.
TEST_F(CarsRaceJourney, HomeLeadsToTheRowAndBackToTheGarage) {
  ToTheRace();
  Play({"back", "wait 2.5"});
  EXPECT_EQ(SceneName(), "Garage_Standart");
  Play({"wait 2", "tap Map", "until scene Map", "wait 3", "tap Town", "until scene City", "wait 4",
        "tap Home", "wait 2.5"});
  EXPECT_EQ(SceneName(), "OutDoorHD");
  Quit();
}

// At the finish the camera stands by the driver on its block: on a screen of 4:3, as the photo is,
// and on the widest, the whole car is in the picture, and the photo's frame hides the driver who
// stands behind it.
TEST_F(CarsRaceJourney, TheFinishShowsTheWholeCarAndTheFrameHidesTheDriver) {
  for (auto [size, width, ahead] :
       {std::tuple{"1024x768", 1024.f, "980,420"}, std::tuple{"1560x720", 1560.f, "1500,400"}}) {
    SCOPED_TRACE(size);
    ToTheRace(size);
    DriveToThePhoto(ahead);
    Play({"wait 1"});
    const Rect car = RectOf("CarRacer(Clone)"), driver = RectOf("CarRacer(Clone)/Hero");
    // What the screen cuts off is not seen: a cut car would touch the screen's edge.
    EXPECT_GT(car.x, 0);
    EXPECT_LT(car.Max().x, width);
    EXPECT_GT(driver.x, car.x);
    EXPECT_GT(driver.y, RectOf("Photo/Frame").y);
    Quit();
  }
}

}  // namespace
