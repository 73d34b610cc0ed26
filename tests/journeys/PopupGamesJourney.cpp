#include "support/EngineTest.h"
#include "support/Journey.h"

#include <set>

using testing::HasSubstr;
using testing::Not;

namespace {

class PopupGamesJourney : public Journey {
 protected:
  // Opens the garden book, starts it with a tap and opens the game of that creature.
  void OpenGame(const std::string& creature, const std::string& shown,
                const char* size = "1560x720") {
    Launch({"--size", size, "--book", BuildFolder() / "books/113-en"});
    Play({"until visible ReadMyself", "wait 0.5", "tap ReadMyself", "until visible " + creature,
          "wait 1.5", "tap " + creature, "until visible " + shown, "wait 0.5"});
    TakeOutputs("sounds");
  }

  // The sounds since last asked, each without its suffix of variation.
  std::string Sounds() { return engine::Join(TakeOutputs("sounds"), " "); }

  // Drags each piece over the cells of the picture until it snaps home, as a child would try.
  void FitThePieces(int columns, int rows) {
    TakeOutputs("sounds");
    Rect picture = RectOf("Jigsaw/Picture");
    Vec2 cell(picture.width / float(columns), picture.height / float(rows));
    std::set<int> filled;
    for (int piece = 0; piece < columns * rows; ++piece) {
      std::string name = std::to_string(piece);
      for (int place = 0; place < columns * rows; ++place) {
        if (filled.contains(place)) continue;
        Vec2 at = picture.Min() + (Vec2(place % columns, place / columns) + 0.5f) * cell;
        if (!Sees(name)) return;
        // Up first, out of a tray, and then across.
        Vec2 from = RectOf(name).Center();
        Play({fmt::format("touch 0 down {},{}", from.x, from.y), "wait 0.1",
              fmt::format("touch 0 move {},{}", from.x, from.y - 40), "wait 0.1",
              fmt::format("touch 0 move {},{}", from.x, from.y - 80), "wait 0.1",
              fmt::format("touch 0 move {},{}", at.x, at.y), "wait 0.1",
              fmt::format("touch 0 up {},{}", at.x, at.y), "wait 0.5"});
        // It chimes as it snaps home.
        if (Sounds().find("chime") != std::string::npos) {
          filled.insert(place);
          break;
        }
      }
    }
  }
};

// Four quarter turns bring every tile upright once, and an upright tile locks.
TEST_F(PopupGamesJourney, MendsThePictureOfTurnedTiles) {
  OpenGame("Tiles", "Tile1");
  Do("wait 2");
  for (int tile = 1; tile <= 12; ++tile) {
    if (tile == 6) continue;
    for (int turn = 0; turn < 4; ++turn) Play({fmt::format("tap Tile{}", tile), "wait 0.3"});
  }
  Do("until gone Tile1");
  EXPECT_TRUE(Sees("Pairs"));
  std::string sounds = Sounds();
  EXPECT_THAT(sounds, HasSubstr("fanfare"));
  Do("wait 1");
  sounds += " " + Sounds();
  EXPECT_THAT(sounds, HasSubstr("sparkle")) << "the flower cheers the won game";
  EXPECT_THAT(sounds, Not(HasSubstr("close")));
}

// The ladybird follows the finger along the hedge maze's path and goes home to the tulip.
TEST_F(PopupGamesJourney, LeadsTheLadybirdHomeThroughTheMaze) {
  OpenGame("Way", "Ladybird");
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
  Play({"touch 0 up " + cell(7, 5), "until gone Ladybird", "wait 1"});
  EXPECT_TRUE(Sees("Way"));
  EXPECT_THAT(Sounds(), HasSubstr("sparkle"));
}

// Pairs are found by turning two cards at a time; the last pair wins.
TEST_F(PopupGamesJourney, FindsThePairsOfCards) {
  OpenGame("Pairs", "Card1");
  Do("wait 2.5");  // the cards show themselves, then turn face down
  // Two cards at a time, never one of a pair already found, which chimes.
  std::set<int> found;
  std::string sounds;
  for (int first = 1; first <= 8; ++first) {
    for (int second = first + 1; second <= 8 && !found.contains(first); ++second) {
      if (found.contains(second)) continue;
      Play({fmt::format("tap Card{}", first), "wait 0.3", fmt::format("tap Card{}", second),
            "wait 1.6"});
      std::string heard = Sounds();
      sounds += heard + " ";
      if (heard.find("chime") != std::string::npos) found.insert({first, second});
    }
  }
  EXPECT_EQ(found.size(), 8u);
  Play({"until gone Card1", "wait 1"});
  sounds += Sounds();
  EXPECT_THAT(sounds, HasSubstr("success"));
  EXPECT_THAT(sounds, HasSubstr("sparkle"));
}

// Pieces laid around the picture, and pieces on a tray below it, are fitted into their places.
TEST_F(PopupGamesJourney, FitsTheJigsawsPiecesAroundThePictureAndFromTheTray) {
  for (auto [creature, columns, rows] : {std::tuple("Pieces", 4, 3), {"Tray", 3, 2}}) {
    OpenGame(creature, "Jigsaw/Picture", "1024x768");
    FitThePieces(columns, rows);
    Play({"until gone Jigsaw/Picture", "wait 1"});
    EXPECT_THAT(Sounds(), HasSubstr("sparkle")) << creature;
  }
}

// A game given up with its close button slides away, and its creature only wiggles.
TEST_F(PopupGamesJourney, AGameCanBeClosedWithoutWinningIt) {
  OpenGame("Tiles", "Tile1", "1024x768");
  Do("wait 1");  // the window has slid into place
  Rect close = RectOf("Close"), home = RectOf("Button"), corner = RectOf("Tile12");
  EXPECT_GE(close.height, 768 / 8.f);
  EXPECT_GE(close.x, corner.Max().x) << "the close button covers no tile";
  EXPECT_LT(home.Max().x, RectOf("Tile1").x) << "the home button is clear of the window";
  Play({"tap Close", "until gone Tile1", "wait 1"});
  std::string sounds = Sounds();
  EXPECT_THAT(sounds, HasSubstr("close"));
  EXPECT_THAT(sounds, Not(HasSubstr("sparkle")));
  EXPECT_TRUE(Sees("Tiles"));
}

// The developers' screen plays the built book, lists its scenes and jumps to one of its games;
// an id that its build server lacks brings it back to its start.
TEST_F(PopupGamesJourney, TheBookTestScreenJumpsToAnyScene) {
  Launch({"--size", "1024x768", "--book-test"});
  Play({"until visible Play", "tap Play", "until visible Title", "wait 1", "tap Scenes",
        "wait 0.5"});
  // The row whose label names the game of turning tiles.
  std::string row;
  Json look = Do("look");
  for (const Json& seen : look["objects"].Items()) {
    if (seen["text"].Or(std::string()) != "TilesGame (Popup)") continue;
    row = seen["path"].AsText();
    row = row.substr(0, row.rfind('/'));
  }
  ASSERT_FALSE(row.empty());
  Play({"tap \"" + row + "\"", "until visible Tile1"});
  Play({"tap Unload", "until visible Play"});
  EXPECT_FALSE(Sees("Tile1") || Sees("Title"));
  // The book's own home button, and the back key, lead back to the start as well.
  for (const char* leave : {"tap Exit", "back"}) {
    Play({"tap Play", "until visible Title", "wait 1", leave, "until visible Play"});
    EXPECT_FALSE(Sees("Title")) << leave;
  }

  // A book that the build server does not have leads back to the start.
  Play({"tap Id", "type 999", "tap Play", "wait 1", "until visible Play"});
  EXPECT_FALSE(Sees("Title"));
  EXPECT_THAT(LogText(), HasSubstr("/builds/out/999/"));
}

}  // namespace
