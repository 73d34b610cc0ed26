#include "support/Journey.h"

namespace {

class PlanesSkyJourney : public Journey {};

int Count(const std::vector<std::string>& list, std::string_view item) {
  return static_cast<int>(std::ranges::count(list, item));
}

// Left to itself after its take-off, the plane is struck once by the thunder cloud's lightning,
// lifted by the whale's spout, ridden by the candy cloud's little cloud, passed by the dragon and
// watched by the penguin, which jumps into the snow and leaves a copy of itself lying there.
TEST_F(PlanesSkyJourney, AFlightLeftToItselfMeetsEachOfTheSkysEncounters) {
  Launch({"--scene", "PlanesSkyEncounters", "--size", "1280x720"});
  Play({"wait 1", "tap 640,300", "wait 17.5"});
  EXPECT_TRUE(Sees("PenguinSlide/Penguin(Clone)"));
  Play({"wait 2.5"});
  std::vector<std::string> sounds = TakeOutputs("sound_keys");
  EXPECT_EQ(Count(sounds, "planes/places/sky/thunder"), 1);
  EXPECT_GE(Count(sounds, "planes/places/sky/spout"), 1);
  EXPECT_EQ(Count(sounds, "planes/places/sky/candy-hop"), 1);
  EXPECT_EQ(Count(sounds, "planes/places/sky/follower-tune"), 1);
  EXPECT_EQ(Count(sounds, "planes/places/sky/penguin-slide"), 1);
  EXPECT_EQ(Count(sounds, "planes/places/sky/penguin-plop"), 1);
  EXPECT_FALSE(Sees("Follower/Traveller/Art")) << "its flight is over";
  Quit();
}

}  // namespace
