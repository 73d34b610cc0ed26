#include "support/ThroughTheMenu.h"

namespace {

// A game reached from the ring: its menu's tiles, and in each picture the places a child drags to.
// Whatever can be touched is checked as well.
struct Game {
  std::string platform, menu, scene;
  std::vector<std::string> pictures;
  // Ends of the paths of things that must be seen whole, as `look` names them.
  std::vector<std::string> places;
  // Whether a hand shows the first drag.
  bool hand = true;
};

const std::vector<Game> Games = {
    {"Sizes", "SizesMenu", "Sizes", {"Shelf", "Garden"}, {"Shadow", "/Spot1", "/Spot2", "/Spot3"}},
    {"Puzzles", "PuzzlesMenu", "Puzzles", {"Robot", "Car", "House"}, {"Shadow"}},
    {"Categories", "CategoriesMenu", "Categories", {"Kitchen", "Harbour"}, {"/Picture"}},
    {"Animals", "AnimalsMenu", "Animals", {"Farm", "Savanna"}, {"Home", "/Circle1", "/Circle3"}},
    {"Lullaby", "LullabyMenu", "Lullaby", {"Panda", "Cat", "Bunny"}, {"Bed/Frame", "/Lamp"}, false},
};

// At 4:3, 3:2, 16:9 and 19.5:9, as tablets and phones are.
class ScreenShapeJourney : public ThroughTheMenu, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    int width = 0, height = 0;
    std::sscanf(GetParam(), "%dx%d", &width, &height);
    _screen = {0, 0, float(width), float(height)};
    StartAtMenu({"--size", GetParam()});
  }

  // Every thing to touch, and every one of `places`, lies whole on the screen, a margin in from
  // its edges, and clear of the way home.
  void ExpectAllWithinReach(const std::string& where, const std::vector<std::string>& places) {
    // Some 15 pixels on a tablet, as far in as the corner buttons stand.
    const float margin = _screen.height / 50;
    Rect safe{margin, margin, _screen.width - 2 * margin, _screen.height - 2 * margin};
    Json look = Do("look");
    std::optional<Rect> home;
    for (const Json& object : look["objects"].Items()) {
      if (object["path"].AsText().ends_with("/Home")) home = FromJson<Rect>(object["rect"]);
    }
    ASSERT_TRUE(home) << where;
    int checked = 0;
    for (const Json& object : look["objects"].Items()) {
      const std::string& path = object["path"].AsText();
      bool place =
          std::ranges::any_of(places, [&](const std::string& end) { return path.ends_with(end); });
      if (!place && !object["tappable"].AsBool()) continue;
      if (path.ends_with("/Home")) continue;
      Rect rect = FromJson<Rect>(object["rect"]);
      // Backdrops and drop zones answer touches too; what a child aims at is far smaller.
      if (rect.width >= _screen.width / 2 || rect.height >= _screen.height / 2) continue;
      ++checked;
      EXPECT_EQ(rect.Intersection(safe), rect) << where << ": " << path << " is cut off";
      // Round things may meet the round button at the corners of their boxes, and no further.
      Rect onHome = rect.Intersection(*home);
      EXPECT_FALSE(onHome.width > margin && onHome.height > margin)
          << where << ": " << path << " lies on Home";
    }
    EXPECT_GT(checked, 0) << where;
  }

  // Through one whole showing of a drag, the tutorial hand never meets the screen's edge, where
  // `look` would cut its rectangle.
  void ExpectTheHandWhole(const std::string& where) {
    constexpr int Glimpses = 20;
    int seen = 0;
    for (int glimpse = 0; glimpse < Glimpses; ++glimpse) {
      Do("wait 0.16");
      Json look = Do("look");
      for (const Json& object : look["objects"].Items()) {
        if (!object["path"].AsText().ends_with("/Hand/Picture")) continue;
        ++seen;
        Rect rect = FromJson<Rect>(object["rect"]);
        Rect inside{1, 1, _screen.width - 2, _screen.height - 2};
        EXPECT_EQ(rect.Intersection(inside), rect) << where << ": the hand is cut off";
      }
    }
    EXPECT_GT(seen, 0) << where;
  }

 private:
  Rect _screen;
};

TEST_P(ScreenShapeJourney, ShowsEveryPieceTargetAndTileOfTheDragGamesWhole) {
  for (const Game& game : Games) {
    Open(game.platform, game.menu);
    Do("wait 1.5");
    ExpectAllWithinReach(game.menu, {});
    for (const std::string& picture : game.pictures) {
      // After the pieces have shown themselves and come to rest.
      Play({"tap Tile." + picture, "until scene " + game.scene, "until gone LoadingScreen",
            "wait 3.5"});
      ExpectAllWithinReach(picture, game.places);
      if (game.hand) ExpectTheHandWhole(picture);
      Play({"tap Home", "until scene " + game.menu, "until gone LoadingScreen", "wait 1"});
    }
    GoHome();
  }
}

TEST_P(ScreenShapeJourney, ShowsTheDressingGamesHeroesAndShelvesWhole) {
  Open("Dressing", "Dressing");
  Play({"until visible Choose.Cat", "wait 0.5"});
  ExpectAllWithinReach("the stage", {});
  Play({"tap Choose.Cat", "until visible Hats/Clothes/Santa", "until gone LoadingScreen",
        "wait 1.5"});
  ExpectAllWithinReach("the room", {"/Left", "/Right"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeJourney,
                         testing::Values("1024x768", "1152x768", "1280x720", "1560x720"));

}  // namespace
