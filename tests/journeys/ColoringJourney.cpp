/*
 * Plays the colouring game from the menu and judges it by what is on the screen. The object list
 * from "look" gives the places to tap, and a screenshot gives the share of bright pixels in the
 * picture's tile. Both tests paint a whole picture and wait for its Finished buttons; the first
 * then compares the tile before, after and in a second run, while the second checks the moving
 * butterfly against the tappable buttons.
 */
#include "engine/render/Image.h"
#include "support/ThroughTheMenu.h"

namespace {

constexpr const char* Boat = "Tile3";

class ColoringJourney : public ThroughTheMenu {
 protected:
  // The share of a screen rectangle that is painted in a bright colour, not black, grey or white.
  double Colourful(const Rect& area) {
    Image shot = Image::Decode(Screenshot());
    int bright = 0, all = 0;
    // Steps of two each way sample a quarter of the pixels. The area must not be empty, since the
    // count is the divisor.
    for (int y = static_cast<int>(area.y); y < area.y + area.height; y += 2) {
      for (int x = static_cast<int>(area.x); x < area.x + area.width; x += 2) {
        // The image numbers its rows from the other end than the rectangle does, so y 0 reads row
        // Height() - 1.
        Color32 c = shot.At(x, shot.Height() - 1 - y);
        ++all;
        // Greys have a spread of 0 whatever their brightness; (255, 120, 60) has 195 and counts,
        // (255, 200, 180) has 75 and does not.
        if (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 80) ++bright;
      }
    }
    return static_cast<double>(bright) / all;
  }

  // Picks each paint in turn and taps every zone whose number is the paint's.
  void PaintThePicture() {
    Json look = Do("look");
    std::vector<std::pair<std::string, std::string>> paints;
    std::vector<std::pair<std::string, Rect>> zones;
    for (const Json& object : look["objects"].Items()) {
      std::string path = object["path"].AsText();
      std::string text = object["text"].IsNull() ? "" : object["text"].AsText();
      // The paint to tap is the parent of its number, so "Paint1/Number" is cut to "Paint1".
      if (path.ends_with("/Number")) paints.emplace_back(text, path.substr(0, path.rfind('/')));
      if (path.find("/Picture/") != std::string::npos && path.ends_with("/Label")) {
        zones.emplace_back(text, FromJson<Rect>(object["rect"]));
      }
    }
    ASSERT_FALSE(paints.empty());
    ASSERT_FALSE(zones.empty());
    for (const auto& [value, paint] : paints) {
      Play({"tap " + paint, "wait 0.3"});
      for (const auto& [number, place] : zones) {
        // Numbers are compared as text, and one paint may fill several zones.
        if (number != value) continue;
        Play({fmt::format("tap {:.0f},{:.0f}", place.Center().x, place.Center().y), "wait 0.6"});
      }
    }
  }
};

TEST_F(ColoringJourney, AChildColoursAPictureFromTheRingAndItsTileStaysColoured) {
  StartAtMenu();
  Open("ColoringByCode", "ColoringByCode");
  Play({"until visible " + std::string(Boat), "wait 1"});
  double before = Colourful(RectOf(Boat));

  Play({fmt::format("tap {}", Boat), "until visible Paint1/Number", "wait 1"});
  EXPECT_FALSE(Sees("Finished/Next"));
  PaintThePicture();
  Play({"until visible Finished/Next", "wait 0.5"});
  EXPECT_THAT(TakeOutputs("sounds"), testing::Contains("success"));

  // The loading screen must be gone first, or the screenshot would measure it instead of the tile.
  Play({"tap Finished/Menu", "until visible " + std::string(Boat), "until gone LoadingScreen",
        "wait 1"});
  double after = Colourful(RectOf(Boat));
  EXPECT_GT(after, before + 0.1) << before;

  // It is still coloured in the next run.
  StartAtMenu();
  Open("ColoringByCode", "ColoringByCode");
  Play({"until visible " + std::string(Boat), "wait 1"});
  EXPECT_NEAR(Colourful(RectOf(Boat)), after, 0.02);
  GoHome();
  EXPECT_EQ(SceneName(), "Menu");
}

// On every shape of screen the meadow's butterfly, wherever it flutters, keeps clear of the
// finished picture's buttons.
class ColoringSceneryJourney : public ColoringJourney,
                               public testing::WithParamInterface<const char*> {};

TEST_P(ColoringSceneryJourney, NoButtonOfTheFinishedPictureIsCoveredByTheButterfly) {
  StartAtMenu({"--size", GetParam()});
  Open("ColoringByCode", "ColoringByCode");
  Play({"until visible " + std::string(Boat), "wait 1"});
  Play({fmt::format("tap {}", Boat), "until visible Paint1/Number", "wait 1"});
  PaintThePicture();
  Play({"until visible Finished/Next", "wait 0.5"});
  for (int moment = 0; moment < 6; ++moment) {
    // The butterfly moves, so its place is read anew each round, just before the buttons'.
    Rect butterfly = RectOf("Scenery/Butterfly");
    Json look = Do("look");
    for (const Json& object : look["objects"].Items()) {
      std::string path = object["path"].AsText();
      bool button = path.find("/Canvas/") != std::string::npos || path.ends_with("/Home");
      if (!button || object["tappable"].IsNull() || !object["tappable"].AsBool()) continue;
      EXPECT_FALSE(butterfly.Overlaps(FromJson<Rect>(object["rect"]))) << moment << ": " << path;
    }
    Play({"wait 1"});
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ColoringSceneryJourney, testing::Values("1024x768", "1560x720"));

}  // namespace
