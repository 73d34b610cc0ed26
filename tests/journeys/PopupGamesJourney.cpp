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

// The ladybird follows the finger along the hedge maze's path and goes home to the tulip.
TEST_F(PopupGamesJourney, LeadsTheLadybirdHomeThroughTheMaze) {
  Launch({"--size", "1560x720", "--book", BuildFolder() / "books/113-en"});
  Play({"until visible Title", "wait 1", "drag 1200,250 300,250 0.3", "until visible Way",
        "wait 1.5", "tap Way", "until visible Ladybird", "wait 1"});
  // The cells' centres on this screen: 8 by 6 of them, from the bottom left.
  auto cell = [](int column, int row) {
    return fmt::format("{},{}", 432 + column * 995 / 10, 608 - row * 996 / 10);
  };
  Do("touch 0 down " + cell(0, 0));
  for (auto [column, row, seconds] : {std::tuple(7, 0, 6.f),
                                      {7, 2, 2.5f},
                                      {2, 2, 4.5f},
                                      {2, 4, 2.5f},
                                      {6, 4, 4.f},
                                      {6, 5, 1.5f},
                                      {7, 5, 1.5f}}) {
    Play({"touch 0 move " + cell(column, row), fmt::format("wait {}", seconds)});
  }
  Play({"touch 0 up " + cell(7, 5), "until gone Ladybird"});
  EXPECT_TRUE(Sees("Way"));
}

}  // namespace
