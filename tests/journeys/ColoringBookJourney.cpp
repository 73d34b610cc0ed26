#include "engine/render/Image.h"
#include "support/ThroughTheMenu.h"

namespace {

// At 1280x720 the page lies from (374, 65) to (1007, 540) on the screen.
constexpr Rect PageOnScreen{374, 65, 633, 475};

class ColoringBookJourney : public ThroughTheMenu {
 protected:
  Path Kept(const std::string& name) { return DataFolder() / "files/coloringbook/pages" / name; }

  void OpenCat() {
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
  Open("Coloring", "ColoringMenu");
  for (const char* page : {"Cat", "Fish", "Lion", "Turtle"}) EXPECT_TRUE(Sees(page)) << page;

  OpenCat();
  // Across the cat, then across the page's corner, outside it.
  Play({"tap Colour3", "drag 560,300 760,380 0.5", "drag 390,80 470,130 0.4", "wait 0.3"});
  EXPECT_THAT(TakeOutputs("sounds"), testing::Contains("brush"));
  Play({"back", "until scene ColoringMenu", "until gone LoadingScreen"});

  Image icon = Image::Decode(ReadFile(Kept("cat.icon.png")));
  EXPECT_EQ(icon.Size(), Vec2Int(440, 330));
  EXPECT_TRUE(GreenAround(icon, OnPage({660, 340})));
  EXPECT_FALSE(GreenAround(icon, OnPage({430, 105})));
  // Outside the drawing the canvas stays clear, whatever the finger did there.
  Image work = Image::Decode(ReadFile(Kept("cat.png")));
  EXPECT_EQ(work.Size(), Vec2Int(880, 660));
  EXPECT_EQ(work.At(60, 620).a, 0);
  EXPECT_FALSE(std::filesystem::exists(Kept("fish.icon.png")));

  OpenCat();
  Image shot = Image::Decode(Screenshot());
  EXPECT_TRUE(GreenAround(shot, {660.f / 1280, 340.f / 720}));
  Play({"tap Home", "until scene ColoringMenu", "until gone LoadingScreen", "wait 0.5"});
  GoHome();
  EXPECT_EQ(SceneName(), "Menu");
}

TEST_F(ColoringBookJourney, ADamagedKeptPageLeavesTheTileAndThePageAsTheyCame) {
  StartAtMenu({"--size", "1280x720"});
  for (const char* name : {"cat.icon.png", "cat.png"})
    ReplaceFile(Kept(name), AsBytes("not a picture"));
  Open("Coloring", "ColoringMenu");
  OpenCat();
  EXPECT_FALSE(GreenAround(Image::Decode(Screenshot()), {660.f / 1280, 340.f / 720}));
  EXPECT_THAT(LogText(), testing::HasSubstr("cannot be read"));
}

}  // namespace
