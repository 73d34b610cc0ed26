#include "support/Journey.h"

namespace {

class VehicleGarageJourney : public Journey {};

bool Inside(Rect inner, Rect outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

bool Apart(Rect a, Rect b) {
  return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
         b.y + b.height <= a.y;
}

// At every screen shape the tools, the colours and the controls are whole on the screen and clear
// of each other. A stroke paints the boat, a sticker goes onto it, and the race button leads to
// the map.
TEST_F(VehicleGarageJourney, TheGarageFitsEveryShapeAndItsToolsDecorateTheBoat) {
  const char* tools[] = {"Pencil", "Tools/Brush", "Spray",   "Tools/Scatter", "ScatterPro",
                         "Rail",   "Sand",        "Pattern", "Paster",        "Tools/Rainbow",
                         "Sponge", "Colour0",     "Colour7"};
  const char* controls[] = {"Ui/Back", "Ui/Right"};
  for (auto [width, height] : {std::pair(1024, 768), {1280, 720}, {1560, 720}}) {
    SCOPED_TRACE(width);
    Launch({"--scene", "VehiclesStart", "--size", fmt::format("{}x{}", width, height)});
    Play({"until scene VehicleSelection", "wait 1", "tap Motor", "until scene VehicleGarage",
          "wait 1.5"});
    Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    for (const char* tool : tools) {
      EXPECT_TRUE(Inside(RectOf(tool), screen)) << tool;
      for (const char* control : controls) {
        EXPECT_TRUE(Apart(RectOf(tool), RectOf(control))) << tool << " " << control;
      }
    }
    TakeOutputs("sounds");

    Rect boat = RectOf("BoatMotor(Clone)");
    auto onBoat = [&](float x, float y) {
      return fmt::format("{},{}", boat.x + boat.width * x, boat.y + boat.height * y);
    };
    Play({"drag " + onBoat(0.2f, 0.5f) + " " + onBoat(0.8f, 0.6f) + " 0.6", "tap Right", "wait 1.2",
          "touch 0 down StickerStar(Clone)", "touch 0 move " + onBoat(0.5f, 0.8f),
          "touch 0 move " + onBoat(0.5f, 0.75f), "wait 0.5", "touch 0 up " + onBoat(0.5f, 0.75f),
          "wait 1"});
    EXPECT_THAT(TakeOutputs("sounds"),
                testing::IsSupersetOf({"pencil", "sticker-lift", "sticker-paste"}));
    EXPECT_FALSE(Sees("Ui/Right"));
    Play({"tap RaceButton", "until scene VehicleMap"});
    Quit();
  }
}

}  // namespace
