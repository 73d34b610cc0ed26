#include "engine/render/Image.h"
#include "support/Journey.h"

using testing::Contains;

namespace {

// The boat where the sea takes it: pulled under to the bottom of the screen, and carried up into
// the sky by a crater's bubble. The child must see the boat and its hero all the way.
class BoatsDepthsJourney : public Journey {
 protected:
  static constexpr const char* Head = "Seat/BoatHeroCat(Clone)/Body/Head";

  void ToTheSea() {
    Launch({"--scene", "BoatsSelectionMenu", "--size", "1280x720"});
    Play({"wait 1", "tap Content/Superhero", "until scene GarageBoats", "until gone LoadingScreen",
          "wait 1"});
    for (int press = 0; press < 6 && !Sees("Ui/Race/RaceButton"); ++press) {
      Play({"tap Ui/Right", "wait 1.5"});
    }
    Play({"tap Ui/Race/RaceButton", "until scene Map", "until gone LoadingScreen", "wait 1",
          "tap Routes/PortPirate", "until scene Boats", "until gone LoadingScreen", "wait 4",
          "tap Ui/Start/Button", "wait 4"});
  }

  // Pixels inside the rect that differ from the sea at the same height on both sides of it, as
  // the hero does and the water over it would not.
  int PixelsUnlikeTheSea(const Rect& rect) {
    Image shot = Image::Decode(Screenshot());
    auto differ = [](Color32 a, Color32 b) {
      return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
    };
    const int away = int(rect.width) * 3;
    int count = 0;
    for (int y = std::max(0, int(rect.y)); y < std::min(shot.Height(), int(rect.y + rect.height));
         ++y) {
      for (int x = std::max(away, int(rect.x));
           x < std::min(shot.Width() - away, int(rect.x + rect.width)); ++x) {
        // The image's rows run from the bottom of the screen.
        const int row = shot.Height() - 1 - y;
        Color32 c = shot.At(x, row);
        count += differ(c, shot.At(x - away, row)) && differ(c, shot.At(x + away, row));
      }
    }
    return count;
  }
};

TEST_F(BoatsDepthsJourney, ABoatPulledUnderIsSeenThroughTheWater) {
  ToTheSea();
  const Rect boat = RectOf(Head);
  const std::string at = fmt::format("{:.0f},{:.0f}", boat.Center().x, boat.Center().y);
  Play({"touch 0 down " + at, "touch 0 move 610,600", "wait 2"});
  const Rect head = RectOf(Head);
  ASSERT_GT(head.y, 500) << "the boat is not under water";
  EXPECT_GT(PixelsUnlikeTheSea(head), int(head.width * head.height / 4))
      << "the sea hides the hero";
  EXPECT_THAT(TakeOutputs("sounds"), Contains("underwater"));

  // Held down at the foot of the screen, it rests on the sea floor, whole and in sight.
  Play({"touch 0 move 610,718", "wait 3"});
  const Rect hull = RectOf("BoatSuperhero(Clone)");
  EXPECT_GT(hull.y + hull.height, 640) << "the boat is not down at the floor";
  EXPECT_LT(hull.y + hull.height, 715) << "the boat sinks out of sight";
  EXPECT_TRUE(Sees(Head));
  Quit();
}

TEST_F(BoatsDepthsJourney, ABubbleCarriesTheBoatUpWithItsHeroOnScreen) {
  ToTheSea();
  // Pushed along the sea to the first crater, whose bubble catches the boat and lifts it.
  Do("touch 0 down 1190,400");
  const Rect home = RectOf("Home");
  const float buttons = home.y + home.height;
  int lifted = 0;
  for (int step = 0; step < 90 && lifted < 10; ++step) {
    Do("wait 0.5");
    lifted += lifted > 0 || Sees("Crater/Surface/Bubble");
    if (lifted == 0) continue;
    SCOPED_TRACE(step);
    ASSERT_TRUE(Sees(Head)) << "the hero is off the screen";
    EXPECT_GE(RectOf(Head).y, buttons) << "the hero's head goes up behind the buttons and off";
  }
  EXPECT_EQ(lifted, 10) << "no bubble caught the boat";
  Quit();
}

// A tap on the sea, near the boat or far from it, splashes there with a sound.
TEST_F(BoatsDepthsJourney, ATapOnTheSeaSplashesAloud) {
  ToTheSea();
  TakeOutputs("sound_keys");
  for (const char* at : {"1000,600", "300,550"}) {
    SCOPED_TRACE(at);
    Play({std::string("tap ") + at, "wait 0.5"});
    EXPECT_THAT(TakeOutputs("sound_keys"), Contains("boats/effects/splash"));
  }
  Quit();
}

// A tap on the hero or on the boat's hull is answered by the hero: a hello and a hop, after which
// it sits in its seat again.
TEST_F(BoatsDepthsJourney, ATapOnTheBoatOrItsHeroIsAnsweredWithAHelloAndAHop) {
  ToTheSea();
  constexpr const char* Boat = "BoatSuperhero(Clone)";
  // The hero's head above the boat's top, which rocks and tilts with the sea.
  auto aboveBoat = [&] { return RectOf(Boat).y - RectOf(Head).y; };
  const float seated = aboveBoat();
  const Rect head = RectOf(Head), boat = RectOf(Boat);
  const std::string taps[] = {
      fmt::format("tap {:.0f},{:.0f}", head.Center().x, head.Center().y),
      fmt::format("tap {:.0f},{:.0f}", boat.x + boat.width * 0.6f, boat.y + boat.height * 0.75f)};
  for (const std::string& tap : taps) {
    SCOPED_TRACE(tap);
    TakeOutputs("sound_keys");
    Play({tap, "wait 0.15"});
    EXPECT_GT(aboveBoat(), seated + 20) << "no hop";
    Play({"wait 0.6"});
    EXPECT_THAT(TakeOutputs("sound_keys"),
                Contains(testing::AnyOf("boats/hero/joy-1", "boats/hero/cheerful")));
    EXPECT_NEAR(aboveBoat(), seated, 10);
  }
  Quit();
}

}  // namespace
