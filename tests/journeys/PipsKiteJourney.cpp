#include <filesystem>

#include "support/EngineTest.h"
#include "support/Journey.h"
#include "support/ThroughTheMenu.h"

using testing::HasSubstr;

namespace {

using PipsKiteJourney = Journey;

// Its cover offers to read to the child, as every book's does; then the book lies open on its
// table, reading each page aloud, and a finger turns its pages by their outer halves.
TEST_F(PipsKiteJourney, TurnsItsPagesByHandAndStandsTheThirdOneUp) {
  for (const char* shape : {"1560x720", "1024x768"}) {
    Launch({"--size", shape, "--book", BuildFolder() / "books/120-en"});
    Play({"until visible ReadToMe", "wait 0.5"});
    TakeOutputs("sounds");
    Play({"tap ReadToMe", "until visible Next", "wait 1.5"});
    EXPECT_THAT(Join(TakeOutputs("sounds"), " "), HasSubstr("speech"));
    EXPECT_FALSE(Sees("Previous"));
    Rect screen = RectOf("/Player");
    float y = screen.height / 2;
    // Taken near its edge and pulled across, the right page turns over.
    float edge = screen.width * (std::string(shape) == "1560x720" ? 0.74f : 0.82f);
    Play({fmt::format("drag {},{} {},{} 0.5", edge, y, screen.width * 0.3f, y), "wait 1.5"});
    EXPECT_TRUE(Sees("Previous")) << shape;

    // A short, slow pull lets the page fall back.
    Play({fmt::format("drag {},{} {},{} 1", edge, y, edge - screen.width * 0.06f, y), "wait 1.5"});
    EXPECT_FALSE(Sees("Pip"));

    // The next page stands up from the book, with Pip and her kite in front of the camera.
    TakeOutputs("sounds");
    Play({"tap Next", "until visible Pip", "wait 1.5"});
    EXPECT_TRUE(Sees("Kite"));
    EXPECT_THAT(Join(TakeOutputs("sounds"), " "), HasSubstr("page-turn"));
    Play({"tap Next", "until gone Pip", "wait 1"});
    Quit();
  }
}

TEST_F(PipsKiteJourney, OpensInGerman) {
  Launch({"--size", "1024x768", "--book", BuildFolder() / "books/120-de"});
  Play({"until visible ReadMyself", "tap ReadMyself", "until visible Next", "wait 1.5", "tap Next",
        "wait 1", "tap Next", "until visible Pip"});
  EXPECT_THAT(LogText(), testing::Not(HasSubstr("FailedToLoad")));
}

using PipsKiteOnTheShelf = ThroughTheMenu;

TEST_F(PipsKiteOnTheShelf, IsFetchedFromTheBookcaseOfTalesAndOpensOnItsTable) {
  StartAtMenu({"--size", "1024x768"});
  Open("Tales", "TalesShelf");
  Play({"until gone LoadingScreen", "wait 1"});
  // Its tile is the third on the bookcase, and the book is yet to be fetched.
  auto third = [&](std::string_view ending) {
    std::vector<Rect> found;
    Json look = Do("look");
    for (const Json& object : look["objects"].Items()) {
      if (!object["path"].AsText().ends_with(ending)) continue;
      found.push_back(FromJson<Rect>(object["rect"]));
    }
    return found;
  };
  std::vector<Rect> tiles = third("/Books/BookTile(Clone)");
  ASSERT_EQ(tiles.size(), 10u);
  auto tap = [](const Rect& rect) {
    return fmt::format("tap {:.0f},{:.0f}", rect.x + rect.width / 2, rect.y + rect.height / 2);
  };
  Play({tap(tiles[2])});
  for (int tries = 0; tries < 30 && !std::filesystem::exists(DataFolder() / "files/120-en");
       ++tries) {
    Do("wait 0.5");
  }
  ASSERT_TRUE(std::filesystem::exists(DataFolder() / "files/120-en"));
  Play({"wait 0.5", tap(tiles[2]), "until scene Plova_Player", "until visible ReadToMe",
        "until gone LoadingScreen", "wait 1", "tap ReadToMe", "until visible Next", "wait 1.5"});
  EXPECT_TRUE(Sees("FlipBook(Clone)"));
  Play({"back", "until scene TalesShelf"});
}

}  // namespace
