#include "support/EngineTest.h"
#include "support/Journey.h"

namespace {

using PopupGamesJourney = Journey;

// Four quarter turns bring every tile upright once, and an upright tile locks.
TEST_F(PopupGamesJourney, MendsThePictureOfTurnedTiles) {
  Launch({"--size", "1560x720", "--book", BuildFolder() / "books/113-en"});
  Play({"until visible Title", "wait 1", "drag 1200,250 300,250 0.3", "until visible Tiles",
        "wait 1.5", "tap Tiles", "until visible Tile1", "wait 2.5"});
  TakeOutputs("sounds");
  for (int tile = 1; tile <= 12; ++tile) {
    if (tile == 6) continue;
    for (int turn = 0; turn < 4; ++turn) Play({fmt::format("tap Tile{}", tile), "wait 0.3"});
  }
  Do("until gone Tile1");
  EXPECT_TRUE(Sees("Pairs"));
  std::vector<std::string> sounds = TakeOutputs("sounds");
  EXPECT_TRUE(std::ranges::any_of(sounds, [](const std::string& s) {
    return s.starts_with("fanfare");
  })) << engine::Join(sounds, " ");
}

}  // namespace
