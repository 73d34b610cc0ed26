#include "analytics/StoredRows.h"
#include "engine/render/Image.h"
#include "support/ThroughTheMenu.h"

namespace {

// At 1280x720 the page lies from (323, 65) to (957, 540) on the screen.
constexpr Rect PageOnScreen{323, 65, 634, 475};

class ColoringBookJourney : public ThroughTheMenu {
 protected:
  Path Kept(const std::string& name) { return DataFolder() / "files/coloringbook/pages" / name; }

  // The tiles grow in one after another, and take taps once grown.
  void AwaitTiles() { Play({"wait 1.2"}); }
  // The book opens on its row of sections, the animals at the centre; a tap opens their pages.
  void OpenAnimals() {
    Open("Coloring", "ColoringMenu");
    Play({"wait 0.8", "tap Animals", "wait 0.5"});
  }
  void OpenCat() {
    AwaitTiles();
    Play({"tap Cat", "until scene PaintPicture", "until gone LoadingScreen", "wait 0.5"});
  }

  // Whether green paint shows in a small square around a place from 0 to 1 across the picture,
  // from its top left.
  static bool GreenAround(const Image& picture, Vec2 place) {
    int cx = static_cast<int>(place.x * picture.Width());
    int cy = static_cast<int>((1 - place.y) * picture.Height());
    int green = 0;
    for (int y = cy - 4; y <= cy + 4; ++y) {
      for (int x = cx - 4; x <= cx + 4; ++x) {
        Color32 c = picture.At(x, y);
        if (c.g > c.r + 60 && c.g > c.b + 30) ++green;
      }
    }
    return green > 10;
  }

  // A point of the screen as a place across the page.
  static Vec2 OnPage(Vec2 screen) {
    return {(screen.x - PageOnScreen.x) / PageOnScreen.width,
            (screen.y - PageOnScreen.y) / PageOnScreen.height};
  }
};

TEST_F(ColoringBookJourney, APaintedPageIsKeptOnItsTileAndReopensAsItWasLeft) {
  StartAtMenu({"--size", "1280x720"});
  OpenAnimals();
  // Still growing in, the cat's tile takes no tap.
  Play({"tap 482,245", "wait 0.2"});
  EXPECT_EQ(SceneName(), "ColoringMenu");
  AwaitTiles();
  for (const char* page : {"Cat", "Fish", "Lion", "Turtle"}) EXPECT_TRUE(Sees(page)) << page;

  OpenCat();
  // Across the cat, then across the page's corner, outside it.
  Play({"tap spring", "wait 0.4", "drag 510,300 710,380 0.5", "drag 340,80 420,130 0.4",
        "wait 0.3"});
  EXPECT_THAT(TakeOutputs("sounds"), testing::Contains("brush"));
  Play({"tap Crayon", "wait 0.5", "back", "until scene ColoringMenu", "until gone LoadingScreen"});

  Image icon = Image::Decode(ReadFile(Kept("cat.icon.png")));
  EXPECT_EQ(icon.Size(), Vec2Int(440, 330));
  EXPECT_TRUE(GreenAround(icon, OnPage({610, 340})));
  EXPECT_FALSE(GreenAround(icon, OnPage({380, 105})));
  // Outside the drawing the canvas stays clear, whatever the finger did there.
  Image work = Image::Decode(ReadFile(Kept("cat.png")));
  EXPECT_EQ(work.Size(), Vec2Int(880, 660));
  EXPECT_EQ(work.At(60, 620).a, 0);
  EXPECT_FALSE(std::filesystem::exists(Kept("fish.icon.png")));

  OpenCat();
  // The crayon, chosen last, is chosen again: it stands raised.
  EXPECT_LT(RectOf("Crayon/Face").y, RectOf("Brush/Face").y - 10);
  Image shot = Image::Decode(Screenshot());
  EXPECT_TRUE(GreenAround(shot, {610.f / 1280, 340.f / 720}));
  Play({"tap Home", "until scene ColoringMenu", "until gone LoadingScreen", "wait 0.5"});
  GoHome();
  EXPECT_EQ(SceneName(), "Menu");
}

// Strokes are kept soon after the finger stops, while the page is still open: a crash then loses
// none of them. The tick hops with a chime.
TEST_F(ColoringBookJourney, StrokesAreKeptSoonAfterTheFingerStopsAndTheTickAnswers) {
  StartAtMenu({"--size", "1280x720"});
  OpenAnimals();
  OpenCat();
  Play({"tap spring", "wait 0.4", "drag 510,300 710,380 0.5", "wait 0.2"});
  EXPECT_FALSE(std::filesystem::exists(Kept("cat.png")));
  Play({"wait 1.5"});
  ASSERT_TRUE(std::filesystem::exists(Kept("cat.png")));
  EXPECT_TRUE(GreenAround(Image::Decode(ReadFile(Kept("cat.icon.png"))), OnPage({610, 340})));

  Rect still = RectOf("Done");
  TakeOutputs("sound_keys");
  Play({"tap Done", "wait 0.1"});
  EXPECT_THAT(TakeOutputs("sound_keys"), testing::Contains(testing::HasSubstr("success")));
  EXPECT_GT(RectOf("Done").width, still.width + 4);
  Play({"wait 0.6"});
  EXPECT_NEAR(RectOf("Done").width, still.width, 1);
  EXPECT_EQ(SceneName(), "PaintPicture");
}

// The book opens on its row of seven sections. A tap centres a section and a tap at the centre
// opens its pages; a page left leads back to them, and the way back to the row with that section
// centred.
TEST_F(ColoringBookJourney, ASectionOpensItsOwnPagesAndAPageLeftLeadsBackToThem) {
  StartAtMenu({"--size", "1280x720"});
  Open("Coloring", "ColoringMenu");
  Play({"wait 0.8"});
  for (const char* section : {"Row/Halloween", "Row/Animals", "Row/Ocean"})
    EXPECT_TRUE(Sees(section)) << section;
  EXPECT_FALSE(Sees("Whale"));
  Play({"tap Row/Ocean", "wait 1"});
  EXPECT_FALSE(Sees("Whale"));
  EXPECT_NEAR(RectOf("Row/Ocean").Center().x, 640, 4);
  Play({"tap Row/Ocean", "wait 0.5"});
  AwaitTiles();
  for (const char* page : {"Whale", "Dolphin", "Octopus", "Crab"}) EXPECT_TRUE(Sees(page)) << page;
  EXPECT_FALSE(Sees("Cat"));
  EXPECT_FALSE(Sees("Row/Ocean"));

  Play({"tap Whale", "until scene PaintPicture", "until gone LoadingScreen", "wait 0.5", "back",
        "until scene ColoringMenu", "until gone LoadingScreen"});
  AwaitTiles();
  EXPECT_TRUE(Sees("Whale"));
  EXPECT_FALSE(Sees("Row/Ocean"));

  // The back key, like the way back, leads to the row with the ocean centred.
  Play({"back", "wait 1.5"});
  EXPECT_EQ(SceneName(), "ColoringMenu");
  EXPECT_FALSE(Sees("Whale"));
  EXPECT_NEAR(RectOf("Row/Ocean").Center().x, 640, 4);
  Play({"tap Row/Ocean", "wait 0.5"});
  AwaitTiles();
  Play({"tap Back/Button", "wait 1.5"});
  EXPECT_FALSE(Sees("Whale"));
  EXPECT_TRUE(Sees("Row/Ocean"));
}

// Behind a section's pages the meadow gives way to the section's colour and pictures, and a page
// says the phrases of the section its tile was in.
TEST_F(ColoringBookJourney, APageSpeaksForTheSectionItsTileWasIn) {
  StartAtMenu({"--size", "1280x720"});
  Open("Coloring", "ColoringMenu");
  Play({"wait 0.8", "tap Row/Ocean", "wait 1", "tap Row/Ocean", "wait 0.5"});
  AwaitTiles();
  EXPECT_FALSE(Sees("/Scenery/Sky"));
  EXPECT_TRUE(Sees("Backdrops/Ocean/TopLeft"));
  EXPECT_FALSE(Sees("Backdrops/Animals/TopLeft"));
  TakeOutputs("sound_keys");
  Play({"tap Whale", "until scene PaintPicture", "until gone LoadingScreen", "wait 1.5"});
  EXPECT_THAT(TakeOutputs("sound_keys"), testing::Contains("coloringbook/voice/en/book-ocean"));

  Play({"back", "until scene ColoringMenu", "until gone LoadingScreen"});
  AwaitTiles();
  Play({"back", "wait 1.5"});
  EXPECT_TRUE(Sees("/Scenery/Sky"));
  EXPECT_FALSE(Sees("Backdrops/Ocean/TopLeft"));
  Play({"tap Row/Animals", "wait 1", "tap Row/Animals", "wait 0.5"});
  AwaitTiles();
  TakeOutputs("sound_keys");
  Play({"tap Cat", "until scene PaintPicture", "until gone LoadingScreen", "wait 1.5"});
  std::vector<std::string> said = TakeOutputs("sound_keys");
  EXPECT_THAT(said, testing::Contains("coloringbook/voice/en/book-animals"));
  EXPECT_THAT(said, testing::Not(testing::Contains("coloringbook/voice/en/book-ocean")));
}

// On a 4:3 screen the row's camera sees a little more, once, however often the child comes back to
// the row.
TEST_F(ColoringBookJourney, AtFourByThreeTheRowGrowsItsViewOnlyOnce) {
  StartAtMenu({"--size", "1024x768"});
  Open("Coloring", "ColoringMenu");
  Play({"wait 0.8"});
  Rect first = RectOf("Row/Animals");
  for (int visit = 0; visit < 3; ++visit) {
    Play({"tap Row/Animals", "wait 0.5"});
    AwaitTiles();
    Play({"tap Back/Button", "wait 1.5"});
  }
  Rect last = RectOf("Row/Animals");
  EXPECT_NEAR(last.width, first.width, 1);
  EXPECT_NEAR(last.Center().x, 512, 4);
}

// Each tool, in a colour of its own, paints a band across the turtle's shell or, for stickers,
// stamps at a tap.
TEST_F(ColoringBookJourney, EachToolPaintsWhereTheFingerGoes) {
  StartAtMenu({"--size", "1280x720"});
  OpenAnimals();
  AwaitTiles();
  Play({"tap Turtle", "until scene PaintPicture", "until gone LoadingScreen", "wait 0.5"});
  const char* tools[] = {"Brush",      "Pencil",   "Crayon",  "Spray",
                         "MagicStick", "Patterns", "Stickers"};
  // Each colour lies near enough to the middle of the palette to be in view once the one before it
  // is. The magic stick brings its own colours; patterns and stickers have columns of their own.
  const char* choices[] = {"spring", "lemon", "turquoise", "marascino",
                           nullptr,  "waves", "butterfly"};
  for (int i = 0; i < 7; ++i) {
    int y = 290 + 20 * i;
    Image before = Image::Decode(Screenshot());
    Play({fmt::format("tap {}", tools[i]), "wait 0.5"});
    if (choices[i]) Play({fmt::format("tap {}", choices[i]), "wait 0.4"});
    EXPECT_EQ(Sees("lemon"), i < 4) << tools[i];
    if (std::string_view(tools[i]) == "Stickers") {
      Play({fmt::format("tap 650,{}", y), "wait 0.3"});
    } else {
      Play({fmt::format("drag 540,{0} 760,{0} 0.6", y), "wait 0.3"});
    }
    Image after = Image::Decode(Screenshot());
    int changed = 0;
    for (int x = 540; x <= 760; ++x) {
      for (int dy = -6; dy <= 6; ++dy) {
        int row = after.Height() - 1 - (y + dy);
        if (before.At(x, row) != after.At(x, row)) ++changed;
      }
    }
    EXPECT_GT(changed, 100) << tools[i];
  }
}

TEST_F(ColoringBookJourney, ThePageTheToolsAndThePaletteAreRecorded) {
  StartAtMenu({"--size", "1280x720"});
  OpenAnimals();
  OpenCat();
  // The brush is chosen already, so only the pencil counts.
  Play({"tap Brush", "tap Pencil", "wait 0.5", "drag lemon magenta 0.3", "wait 1.5"});
  // The tick keeps the page at once, as it is.
  EXPECT_FALSE(std::filesystem::exists(Kept("cat.icon.png")));
  Play({"tap Done", "wait 0.2"});
  EXPECT_TRUE(std::filesystem::exists(Kept("cat.icon.png")));
  Quit();
  std::vector<std::string> rows;
  for (const formats::Hashtable& row : StoredRows(DataFolder())) rows.push_back(Summary(row));
  EXPECT_THAT(rows, testing::Contains(testing::StartsWith(" indoor_taponminigame|Coloring")));
  EXPECT_THAT(rows, testing::Contains(testing::EndsWith("|Cat")));
  EXPECT_EQ(std::ranges::count_if(
                rows, [](const std::string& row) { return row.starts_with("paintTool_click"); }),
            1);
  EXPECT_THAT(rows, testing::Contains(testing::EndsWith("|Pencil")));
  EXPECT_THAT(rows, testing::Contains(testing::StartsWith("color_scroll")));
  EXPECT_THAT(rows, testing::Contains(testing::StartsWith("done|")));
}

TEST_F(ColoringBookJourney, TwoQuickPhotosSaveOnePictureAndALaterOneAnother) {
  StartAtMenu({"--size", "1280x720"});
  OpenAnimals();
  OpenCat();
  TakeOutputs("sounds");
  Play({"drag 510,300 710,380 0.5", "tap Photo", "tap Photo", "wait 0.5"});
  EXPECT_EQ(std::ranges::count(TakeOutputs("sounds"), "shutter"), 1);
  Path album = DataFolder() / "gallery/DCIM/Pictures";
  auto pictures = [&] {
    std::vector<Path> found(std::filesystem::directory_iterator(album), {});
    return found;
  };
  ASSERT_EQ(pictures().size(), 1u);
  EXPECT_THAT(
      pictures()[0].filename().string(),
      testing::MatchesRegex("Picture_[0-9]{2}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}[.]png"));
  Image saved = Image::Decode(ReadFile(pictures()[0]));
  EXPECT_EQ(saved.Size(), Vec2Int(880, 660));
  // The picture goes after a while, and the camera is ready again.
  Play({"wait 2.6"});
  EXPECT_FALSE(Sees("Snapshot"));
  Play({"tap Photo", "wait 0.5"});
  EXPECT_EQ(pictures().size(), 2u);
  Quit();
  EXPECT_EQ(std::ranges::count(StoredEvents(DataFolder()), "photo"), 2);
}

TEST_F(ColoringBookJourney, ADamagedKeptPageLeavesTheTileAndThePageAsTheyCame) {
  StartAtMenu({"--size", "1280x720"});
  for (const char* name : {"cat.icon.png", "cat.png"})
    ReplaceFile(Kept(name), AsBytes("not a picture"));
  OpenAnimals();
  OpenCat();
  EXPECT_FALSE(GreenAround(Image::Decode(Screenshot()), {610.f / 1280, 340.f / 720}));
  EXPECT_THAT(LogText(), testing::HasSubstr("cannot be read"));
}

// On every screen wider than 4:3 the tick stands in the column of the way back, and on a long
// phone the camera joins that column too, clear of the rounded corners.
TEST_F(ColoringBookJourney, TheTickAndTheCameraKeepInLineWithTheWayBack) {
  for (const char* size : {"1280x720", "1560x720", "1024x768", "2048x1536"}) {
    SCOPED_TRACE(size);
    Launch({"--scene", "PaintPicture", "--size", size});
    Play({"wait 0.5"});
    auto middle = [this](std::string_view target) {
      Rect rect = RectOf(target);
      return rect.x + rect.width / 2;
    };
    EXPECT_NEAR(middle("Done"), middle("Home"), 2);
    if (std::string_view(size) == "1560x720") EXPECT_NEAR(middle("Photo"), middle("Home"), 2);
    Quit();
  }
}

}  // namespace
