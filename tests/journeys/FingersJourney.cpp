/*
 * Visits a vehicle game's garage, goes home, and then drags two pieces at once in another game
 * within the same run.
 */
#include "support/ThroughTheMenu.h"

namespace {

using FingersJourney = ThroughTheMenu;

// A vehicle game keeps to one finger while it is played; the games after it take several again.
TEST_F(FingersJourney, AfterThePlanesGarageTwoFingersDragTwoPieces) {
  StartAtMenu({"--size", "1024x768"});
  Open("Planes", "OutDoor");
  Play({"wait 1", "tap City", "wait 1.5", "tap Biplane/Item",
        "until scene PaintingGarageIndoorPlanes", "until gone LoadingScreen", "wait 0.5",
        "tap Ui/Back", "until scene OutDoor", "until gone LoadingScreen", "wait 0.5"});
  GoHome();

  Open("Sizes", "SizesMenu");
  Play({"wait 1", "tap Tile.Shelf", "until scene Sizes", "until gone LoadingScreen", "wait 2"});
  // Both centres are read before any touch, while the pieces are at rest.
  Vec2 bear = RectOf("Bear1").Center(), other = RectOf("Bear3").Center();
  // Both fingers are down before either moves, so one finger's drag cannot end before the other's
  // begins.
  Play({fmt::format("touch 0 down {:.0f},{:.0f}", bear.x, bear.y),
        fmt::format("touch 1 down {:.0f},{:.0f}", other.x, other.y), "touch 0 move 300,200",
        "touch 1 move 700,200", "wait 0.5"});
  EXPECT_LT(glm::distance(RectOf("Bear1").Center(), Vec2(300, 200)), 60);
  EXPECT_LT(glm::distance(RectOf("Bear3").Center(), Vec2(700, 200)), 60);
  Play({"touch 0 up 300,200", "touch 1 up 700,200", "wait 1"});
  Quit();
}

}  // namespace
