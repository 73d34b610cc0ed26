#include <algorithm>

#include "analytics/StoredRows.h"
#include "support/Journey.h"

namespace {

class PlanesLandingJourney : public Journey {
 protected:
  // From the yard through the garage onto the road, and up in the air.
  void TakeOff(const std::string& size, float climbSeconds = 2) {
    Launch({"--scene", "OutDoor", "--size", size});
    Play({"wait 1", "tap Biplane/Item", "until scene PaintingGarageIndoorPlanes",
          "until gone LoadingScreen", "wait 0.5"});
    for (int press = 0; press < 6 && !Sees("RaceButton"); ++press)
      Play({"tap Ui/Right", "wait 1.5"});
    Play({"tap Ui/Race/RaceButton", "until scene Planes", "until gone LoadingScreen", "wait 3.5"});
    Play({fmt::format("tap {},{}", _width / 2, _height / 3), "wait 2.5"});
    // Up high first, as a child flies.
    std::string high = fmt::format("{},{}", _width * 8 / 10, _height / 10);
    Play({"touch 0 down " + high, fmt::format("wait {}", climbSeconds), "touch 0 up " + high,
          "wait 0.3"});
  }
  // A finger held low until the wheel is let down over the road; the seconds that took.
  float HoldLowUntilTheRoad() {
    _low = fmt::format("{},{}", _width * 7 / 10, _height * 95 / 100);
    Do("touch 0 down " + _low);
    float seconds = 0;
    for (; seconds < 10 && !Sees("RotatingBody/Gear"); seconds += 0.25f) Do("wait 0.25");
    return seconds;
  }
  // Lifted over the road: the seconds until the hero cheers at the hangar.
  float LiftUntilTheCheer() {
    Play({"touch 0 up " + _low});
    TakeOutputs("sound_keys");
    for (float seconds = 0; seconds < 20; seconds += 0.5f) {
      Do("wait 0.5");
      if (std::ranges::count(TakeOutputs("sound_keys"), "planes/sounds/landing-cheer")) {
        return seconds;
      }
    }
    return 1000;
  }
  void SetSize(int width, int height) { _width = width, _height = height; }
  std::string Size() const { return fmt::format("{}x{}", _width, _height); }

 private:
  int _width = 1280, _height = 720;
  std::string _low;
};

// At every shape of screen a finger held low brings the plane down to the road in a few seconds,
// with the road in view as the wheel comes down; lifted there, the plane lands, rolls into the
// hangar and the hero jumps out to a cheer, and the photo comes with the finish's tune.
TEST_F(PlanesLandingJourney, AFingerHeldLowBringsThePlaneToTheRoadToLandAtEveryShape) {
  for (auto [width, height] : {std::pair(1280, 720), {1560, 720}, {1024, 768}}) {
    SetSize(width, height);
    SCOPED_TRACE(Size());
    TakeOff(Size());
    EXPECT_LT(HoldLowUntilTheRoad(), 6);
    Rect road = RectOf("RoadPiece(Clone)");
    EXPECT_LT(road.Center().y, height * 0.95) << "the road is in view";
    EXPECT_LT(LiftUntilTheCheer(), 12);
    Play({"wait 8"});
    EXPECT_EQ(std::ranges::count(TakeOutputs("sound_keys"), "planes/songs/landing"), 1);
    EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
  }
  Quit();
}

// Held high for a long while, the plane climbs past the whale's spout and the portal; a finger held
// low then still brings it down to the road in a few seconds, through them and not sent back up.
TEST_F(PlanesLandingJourney, AFingerHeldLowAfterALongClimbStillReachesTheRoadSoon) {
  for (auto [width, height] : {std::pair(1280, 720), {1560, 720}, {1024, 768}}) {
    SetSize(width, height);
    SCOPED_TRACE(Size());
    TakeOff(Size(), 7);
    EXPECT_LT(HoldLowUntilTheRoad(), 8);
    EXPECT_LT(RectOf("RoadPiece(Clone)").Center().y, height * 0.95) << "the road is in view";
    EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
  }
  Quit();
}

// The first landing gives a sticker. An app killed two seconds after it, before any pause, still
// has the sticker and the flight when it starts again.
TEST_F(PlanesLandingJourney, AKilledAppKeepsTheLandingsStickerAndFlight) {
  TakeOff("1280x720");
  HoldLowUntilTheRoad();
  LiftUntilTheCheer();
  Play({"wait 2"});
  Kill();
  formats::Hashtable stored = StoredTable(DataFolder(), "user-prefs");
  EXPECT_EQ(stored.Get("trackCounter", 0), 1);
  EXPECT_EQ(stored.Get("earnedStickers", 0), 1);
  Launch();
  Play({"until scene Menu"});
  Quit();
}

}  // namespace
