#include <algorithm>

#include "support/Journey.h"

namespace {

class PlanesPropsJourney : public Journey {};

long TimesIn(const std::vector<std::string>& sounds, std::string_view key) {
  return std::ranges::count(sounds, key);
}

// A plane left to itself after its take-off flies level through the places set in its way: the
// hamster dances to its tune, the rain cloud dragged over the plants grows them until let go and a
// tap makes one small again, a tapped pizza loses a bite, the ice block knocked off its floe
// splashes into the sea, the five stars of the trick are caught and the falling asteroid streaks
// past.
TEST_F(PlanesPropsJourney, ALevelFlightMeetsThePlacesSetInItsWay) {
  Launch({"--scene", "PlanesPropsCloseUp", "--size", "1280x720"});
  Play({"wait 1", "tap 640,300", "wait 5.5"});
  float small = RectOf("LittlePlaces/Plants/Tulip").height;
  Play({"drag LittlePlaces/RainCloud 100,200 2", "wait 0.1"});
  float grown = RectOf("LittlePlaces/Plants/Tulip").height;
  EXPECT_GT(grown, small * 1.2f);
  Play({"wait 0.5"});
  EXPECT_NEAR(RectOf("LittlePlaces/Plants/Tulip").height, grown, 1.5f);
  // Tapped while the world goes by under the finger, a plant is small again.
  Play({"tap LittlePlaces/Plants/Tulip", "wait 0.3"});
  EXPECT_NEAR(RectOf("LittlePlaces/Plants/Tulip").height, small, 1.5f);

  Play({"wait 0.6"});
  float whole = RectOf("Seaside/Pizza").width;
  Play({"tap Seaside/Pizza", "wait 0.3"});
  EXPECT_LT(RectOf("Seaside/Pizza").width, whole * 0.9f);

  Play({"wait 20"});
  std::vector<std::string> sounds = TakeOutputs("sound_keys");
  // The world's own hamsters and pizzas stand over the road beyond the sea, where the plane that
  // flies level meets them too.
  EXPECT_GE(TimesIn(sounds, "planes/songs/hamster"), 1);
  EXPECT_GE(TimesIn(sounds, "planes/props/bite"), 1);
  EXPECT_GE(TimesIn(sounds, "planes/props/splash"), 1);
  EXPECT_GE(TimesIn(sounds, "planes/props/star"), 5);
  EXPECT_EQ(TimesIn(sounds, "planes/props/whoosh"), 1);
  Quit();
}

}  // namespace
