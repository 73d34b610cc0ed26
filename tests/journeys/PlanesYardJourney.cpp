#include "support/Journey.h"

namespace {

class PlanesYardJourney : public Journey {};

// Opened alone, the yard goes on as it does from the ring: a plane chosen opens the painting
// garage, and the garage's back returns to the yard.
TEST_F(PlanesYardJourney, OpenedAloneTheYardTakesAChosenPlaneToTheGarage) {
  Launch({"--scene", "OutDoor", "--size", "1280x720"});
  Play({"wait 1", "tap City", "wait 1.5", "tap Biplane/Item"});
  Play({"until scene PaintingGarageIndoorPlanes", "until gone LoadingScreen", "wait 0.5"});
  EXPECT_TRUE(Sees("Biplane(Clone)"));
  Play({"tap Ui/Back", "until scene OutDoor", "until gone LoadingScreen"});
  Quit();
}

}  // namespace
