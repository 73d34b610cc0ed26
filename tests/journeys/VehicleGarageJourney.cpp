#include "support/Journey.h"

#include <climits>

#include "engine/render/Image.h"

namespace {

class VehicleGarageJourney : public Journey {};

bool Inside(Rect inner, Rect outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// The red of the balloon sticker: how wide, in pixels, the red is in `area` of `shot` where
// `before` had none.
int RedWidth(const Image& before, const Image& shot, Rect area) {
  auto red = [](Color32 c) { return c.r > 200 && c.g < 90 && c.b < 90; };
  int left = INT_MAX, right = INT_MIN;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
    int row = shot.Height() - 1 - y;
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
      if (!red(shot.At(x, row)) || red(before.At(x, row))) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return right >= left ? right - left + 1 : 0;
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

// In each garage a sticker held with its picture over the vehicle (the boat's sail, the car's side,
// the plane's body beside its pilot) sticks there when the finger lets go. It is held a unit above
// the finger. On the boat's sail, which takes the whole red balloon, it is seen to stick as big as
// it was held.
TEST_F(VehicleGarageJourney, AStickerLetGoOverTheVehicleSticksOnEveryPaintedPart) {
  struct Garage {
    std::vector<std::string> options, way;
    std::string canvas, sticker, right;
    Vec2 spot;
    bool measured = false;
  };
  const Garage garages[] = {
      {{"--scene", "BoatsSelectionMenu"},
       {"wait 2", "tap Pirate", "until scene GarageBoats", "until gone LoadingScreen"},
       "BoatPirate(Clone)/PaintCanvas",
       "BoatsStickerBalloon(Clone)",
       "Ui/Right",
       {0.5f, 0.43f},
       true},
      {{"--scene", "OutDoorHD"},
       {"wait 2", "tap RacerTile", "until scene Garage_Standart", "wait 3"},
       "CarRacer(Clone)/PaintCanvas",
       "CarsStickerBalloon(Clone)",
       "Arrows/Right",
       {0.45f, 0.55f}},
      {{"--scene", "OutDoor"},
       {"wait 1", "tap Biplane/Item", "until scene PaintingGarageIndoorPlanes",
        "until gone LoadingScreen"},
       "Body/PaintCanvas",
       "PlaneStickerBalloon(Clone)",
       "Ui/Right",
       // The plane's body below the pilot, who sits over its middle.
       {0.45f, 0.62f}},
  };
  for (const Garage& garage : garages) {
    SCOPED_TRACE(garage.sticker);
    std::vector<std::string> options = garage.options;
    options.insert(options.end(), {"--size", "1280x720"});
    Launch(options);
    for (const std::string& step : garage.way) Do(step);
    Play({"wait 1"});
    Rect canvas = RectOf(garage.canvas);
    Vec2 spot{canvas.x + canvas.width * garage.spot.x, canvas.y + canvas.height * garage.spot.y};
    Play({"tap " + garage.right, "wait 1.5"});
    Image before = Image::Decode(Screenshot());
    Vec2 board = RectOf(garage.sticker).Center();
    Play({fmt::format("touch 0 down {:.0f},{:.0f}", board.x, board.y),
          fmt::format("touch 0 move {:.0f},{:.0f}", board.x, board.y - 40), "wait 0.3"});
    float above = RectOf("/" + garage.sticker).Center().y - (board.y - 40);
    std::string finger = fmt::format("{:.0f},{:.0f}", spot.x, spot.y - above);
    TakeOutputs("sounds");
    Play({"touch 0 move " + finger, "wait 0.4"});
    EXPECT_LT(glm::distance(RectOf("/" + garage.sticker).Center(), spot), 3);
    Rect held = RectOf("/" + garage.sticker);
    Rect around{held.x - held.width, held.y - held.height, 3 * held.width, 3 * held.height};
    int heldWidth = RedWidth(before, Image::Decode(Screenshot()), around);
    Play({"touch 0 up " + finger, "wait 0.6"});
    EXPECT_THAT(TakeOutputs("sounds"), testing::Contains(testing::EndsWith("sticker-paste")));
    if (garage.measured) {
      Play({"wait 1"});
      ASSERT_FALSE(Sees("/" + garage.sticker));
      EXPECT_NEAR(RedWidth(before, Image::Decode(Screenshot()), around), heldWidth,
                  heldWidth * 0.06f);
    }
    Quit();
  }
}

// In the boats' and the cars' garages a stroke of hearts across the vehicle is heard, once as it
// lands, as every other tool is.
TEST_F(VehicleGarageJourney, AStrokeOfHeartsIsHeardOnceAsItLands) {
  struct Garage {
    std::vector<std::string> options, way;
    std::string canvas;
  };
  const Garage garages[] = {
      {{"--scene", "BoatsSelectionMenu"},
       {"wait 2", "tap Pirate", "until scene GarageBoats", "until gone LoadingScreen"},
       "BoatPirate(Clone)/PaintCanvas"},
      {{"--scene", "OutDoorHD"},
       {"wait 2", "tap RacerTile", "until scene Garage_Standart", "wait 3"},
       "CarRacer(Clone)/PaintCanvas"},
  };
  for (const Garage& garage : garages) {
    SCOPED_TRACE(garage.canvas);
    std::vector<std::string> options = garage.options;
    options.insert(options.end(), {"--size", "1280x720"});
    Launch(options);
    for (const std::string& step : garage.way) Do(step);
    Play({"wait 1", "tap Paster", "wait 0.3"});
    Vec2 body = RectOf(garage.canvas).Center();
    TakeOutputs("sounds");
    Play({fmt::format("drag {},{} {},{} 0.6", body.x - 40, body.y, body.x + 40, body.y),
          "wait 0.3"});
    EXPECT_EQ(std::ranges::count(TakeOutputs("sounds"), "pop"), 1);
    Quit();
  }
}

// In the cars' garage a tap on the mixer's drum or on a wheel waiting on its rack is answered with
// a sound and a motion, and the wheel is back at its size once its bounce is over.
TEST_F(VehicleGarageJourney, ATapOnTheMixersDrumOrARackWheelIsAnswered) {
  Launch({"--scene", "OutDoorHD", "--size", "1280x720"});
  Play({"wait 2", "tap MixerTile", "until scene Garage_Standart", "wait 3"});
  TakeOutputs("sounds");
  Play({"tap CarMixer(Clone)/Drum", "wait 0.3"});
  EXPECT_THAT(TakeOutputs("sounds"), testing::Contains("whoosh"));
  Play({"tap Arrows/Right", "wait 1.3", "tap Arrows/Right", "wait 1.3", "tap Arrows/Right",
        "wait 1.5"});
  const Rect rest = RectOf("Platform/Flower");
  TakeOutputs("sounds");
  Play({"tap Platform/Flower", "wait 0.1"});
  EXPECT_GT(RectOf("Platform/Flower").width, rest.width + 2);
  Play({"wait 0.6"});
  EXPECT_THAT(TakeOutputs("sounds"), testing::Contains("thump"));
  EXPECT_NEAR(RectOf("Platform/Flower").width, rest.width, 1);
  Quit();
}

// In each garage a sticker let go off the vehicle is heard falling away, and is gone.
TEST_F(VehicleGarageJourney, AStickerLetGoOffTheVehicleFallsWithADrop) {
  struct Garage {
    std::vector<std::string> options, way;
    std::string board, sticker;
  };
  const Garage garages[] = {
      {{"--scene", "BoatsSelectionMenu"},
       {"wait 2", "tap Pirate", "until scene GarageBoats", "until gone LoadingScreen", "wait 1",
        "tap Ui/Right", "wait 1.5"},
       "BoatsStickerBalloon(Clone)",
       "/BoatsStickerBalloon(Clone)"},
      {{"--scene", "OutDoorHD"},
       {"wait 2", "tap RacerTile", "until scene Garage_Standart", "wait 3", "tap Arrows/Right",
        "wait 1.5"},
       "Earned/CarsStickerStar(Clone)",
       "/CarsStickerStar(Clone)"},
      {{"--scene", "OutDoor"},
       {"wait 1", "tap Biplane/Item", "until scene PaintingGarageIndoorPlanes",
        "until gone LoadingScreen", "wait 1", "tap Ui/Right", "wait 1.5"},
       "PlaneStickerBalloon(Clone)",
       "/PlaneStickerBalloon(Clone)"},
  };
  for (const Garage& garage : garages) {
    SCOPED_TRACE(garage.sticker);
    std::vector<std::string> options = garage.options;
    options.insert(options.end(), {"--size", "1280x720"});
    Launch(options);
    for (const std::string& step : garage.way) Do(step);
    Vec2 board = RectOf(garage.board).Center();
    TakeOutputs("sounds");
    Play({fmt::format("touch 0 down {:.0f},{:.0f}", board.x, board.y),
          fmt::format("touch 0 move {:.0f},{:.0f}", board.x, board.y - 40), "wait 0.3",
          "touch 0 move 300,250", "wait 0.4", "touch 0 up 300,250", "wait 0.3"});
    EXPECT_THAT(
        TakeOutputs("sounds"),
        testing::AllOf(testing::Contains(testing::EndsWith("drop")),
                       testing::Not(testing::Contains(testing::EndsWith("sticker-paste")))));
    Play({"wait 2.5"});
    EXPECT_FALSE(Sees(garage.sticker));
    Quit();
  }
}

}  // namespace
