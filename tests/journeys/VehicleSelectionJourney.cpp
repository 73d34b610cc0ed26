#include "support/Journey.h"

namespace {

class VehicleSelectionJourney : public Journey {};

// The camera shows 10 units from top to bottom. The palm's crab and the rock's shell sit at the
// view's bottom corners, the first island 3 units from the left marker, the first boat 260 canvas
// units in from the row's start, and the boats bob. A drag scrolls the row; a tap chooses.
TEST_F(VehicleSelectionJourney, TheRowFitsEveryShapeAndATapTakesItsBoatToTheGarage) {
  for (auto [width, height] : {std::pair(1024, 768), {1280, 720}, {1560, 720}}) {
    SCOPED_TRACE(width);
    Launch({"--scene", "VehiclesStart", "--size", fmt::format("{}x{}", width, height)});
    Play({"until scene VehicleSelection", "wait 1"});
    float unit = height / 10.f;
    auto centre = [&](const char* target) {
      Rect rect = RectOf(target);
      return Vec2(rect.x + rect.width / 2, rect.y + rect.height / 2);
    };
    auto expectAt = [&](const char* target, float x, float y) {
      EXPECT_NEAR(centre(target).x, x, 3) << target;
      EXPECT_NEAR(centre(target).y, y, 3) << target;
    };
    expectAt("LeftCorner/Crab", 2.6f * unit, height - 0.5f * unit);
    expectAt("RightCorner/Shell", width - 2.5f * unit, height - 0.35f * unit);
    EXPECT_NEAR(centre("Islands/Island1").x, 3 * unit, 3);
    EXPECT_NEAR(centre("Sail").x, 260 + 140, 3);

    float before = RectOf("Motor").y;
    Play({"wait 0.6"});
    EXPECT_GT(std::abs(RectOf("Motor").y - before), 3) << "the motor boat does not bob";
    EXPECT_THAT(TakeOutputs("sounds"), testing::Contains("row"));

    // A drag that starts on a boat moves the row and chooses nothing.
    Play({"drag Motor " + fmt::format("{},{}", 100, height * 0.65f) + " 0.5", "wait 1.5"});
    EXPECT_EQ(SceneName(), "VehicleSelection");
    EXPECT_FALSE(Sees("Sail"));

    Play({"tap Canoe", "until scene VehicleGarage"});
    Quit();
  }
}

}  // namespace
