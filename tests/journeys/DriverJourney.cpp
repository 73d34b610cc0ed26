/*
 * Checks the driver that the journeys rely on: a seed settles how a moving scene looks, and
 * commands are either carried out or refused.
 */
#include "engine/render/Image.h"
#include "support/Journey.h"

using testing::Contains;

namespace {

using DriverJourney = Journey;

// The software rasteriser has two ways to fill a tile, which round differently, and does not always
// choose the same one.
bool LookAlike(const Bytes& first, const Bytes& second) {
  constexpr int Rounding = 4;
  // Pictures of different sizes are unequal; otherwise each colour channel may differ by up to 4,
  // and alpha is not compared.
  return std::ranges::equal(
      Image::Decode(first).Pixels(), Image::Decode(second).Pixels(), [](Color32 a, Color32 b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <=
               Rounding;
      });
}

TEST_F(DriverJourney, TheSameSeedGivesTheSameMovingPicture) {
  std::vector<Bytes> pictures;
  for (const char* seed : {"1", "1", "2"}) {
    Launch({"--scene", "Loading", "--seed", seed, "--size", "640x360"});
    Do("wait 1");
    pictures.push_back(Screenshot());
  }
  // The last launch, with seed 2, is still running, so a later picture that differs proves that
  // the scene moves.
  Do("wait 0.5");
  EXPECT_TRUE(LookAlike(pictures[0], pictures[1]));
  EXPECT_FALSE(LookAlike(pictures[0], pictures[2]));
  EXPECT_FALSE(LookAlike(pictures[2], Screenshot()));
  EXPECT_THAT(TakeOutputs("sounds"), Contains("hello"));
}

TEST_F(DriverJourney, TapsByNameAndRefusesWhatItCannotDo) {
  Launch({"--scene", "Shore", "--size", "1024x768"});
  // A 200 pixel square in the middle of the screen: (1024 - 200) / 2 = 412 and (768 - 200) / 2 =
  // 284.
  EXPECT_EQ(RectOf("Sail"), (Rect{412, 284, 200, 200}));
  EXPECT_TRUE(Seen("Sail")["tappable"].AsBool());
  EXPECT_EQ(Seen("Sign")["text"].AsText(), "Over the sea to the island");
  for (const char* command : {"tap Whale", "wait soon", "dance", "until scene Moon"}) {
    EXPECT_FALSE(Try(command)["ok"].AsBool()) << command;
  }
  Play({"tap Sail", "until scene TransitionScene", "until scene Island"});
}

}  // namespace
