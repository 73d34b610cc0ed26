#include <algorithm>

#include "support/Journey.h"

namespace {

class PlanesCompanionsJourney : public Journey {};

// Left to itself after its take-off, the plane flies past the island's drone, which wakes with a
// whirr, keeps it company beside it and is gone again before the phoenix comes.
TEST_F(PlanesCompanionsJourney, TheIslandsDroneFliesAlongWithThePlaneForAWhile) {
  Launch({"--scene", "PlanesCompanions", "--size", "1280x720"});
  Play({"wait 1", "tap 640,400", "wait 14"});
  ASSERT_TRUE(Sees("Drone"));
  Rect plane = RectOf("Plane/RotatingBody/Body");
  Rect drone = RectOf("Drone");
  EXPECT_LT(std::abs(drone.Center().x - plane.Center().x), 450);
  EXPECT_LT(drone.Center().y, plane.Center().y) << "above the plane";
  std::vector<std::string> sounds = TakeOutputs("sound_keys");
  EXPECT_EQ(std::ranges::count(sounds, "planes/places/companions/drone-wake"), 1);

  Play({"wait 17"});
  EXPECT_FALSE(Sees("Drone"));
  Quit();
}

}  // namespace
