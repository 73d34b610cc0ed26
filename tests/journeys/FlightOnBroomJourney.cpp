#include "support/Journey.h"

namespace {

using FlightOnBroomJourney = Journey;

// Through the hall's door to the foods; with the finger far right and then low, the raccoon stays
// whole on the screen at every shape, and the sky and the flight draw without a fault.
TEST_F(FlightOnBroomJourney, TheHeroStaysOnTheScreenAtEveryShapeWhereverTheFingerGoes) {
  for (auto [size, width, height] :
       {std::tuple{"1024x768", 1024, 768}, {"1280x720", 1280, 720}, {"1560x720", 1560, 720}}) {
    SCOPED_TRACE(size);
    Launch({"--scene", "Spellnook", "--size", size});
    Play({"wait 9", "touch 0 down ScrollRight", "wait 1.6", "touch 0 up ScrollRight", "wait 0.5",
          "tap Door.FlightOnBroom", "until visible Pizza", "wait 0.5", "tap Pizza", "wait 7.5"});
    for (std::string at :
         {fmt::format("{},{}", width - 20, height / 2),
          fmt::format("{},{}", width / 3, height - 10), fmt::format("{},{}", width / 3, 140)}) {
      SCOPED_TRACE(at);
      // Short enough that the bar cannot fill meanwhile.
      Play({"touch 0 down " + at, "wait 2.5"});
      Rect hero = RectOf("FlyingHero/Rig/Body");
      EXPECT_GE(hero.Min().x, 0);
      EXPECT_GE(hero.Min().y, 0);
      EXPECT_LE(hero.Max().x, width);
      EXPECT_LE(hero.Max().y, height);
      Play({"touch 0 up " + at, "wait 0.5"});
    }
    Screenshot();
    EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
    Quit();
  }
}

}  // namespace
