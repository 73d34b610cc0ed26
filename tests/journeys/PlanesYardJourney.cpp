#include <algorithm>

#include "support/Journey.h"

namespace {

class PlanesYardJourney : public Journey {};

// Opened alone, the yard goes on as it does from the ring: a tap on the open garage is answered by
// its raccoon, a plane chosen opens the painting garage, and the garage's back returns to the yard.
TEST_F(PlanesYardJourney, OpenedAloneTheYardTakesAChosenPlaneToTheGarage) {
  Launch({"--scene", "OutDoor", "--size", "1280x720"});
  Play({"wait 1"});
  TakeOutputs("sound_keys");
  Play({"tap City", "wait 1.5"});
  EXPECT_EQ(std::ranges::count(TakeOutputs("sound_keys"), "planes/voice/hello-1"), 1);
  Play({"tap Biplane/Item"});
  Play({"until scene PaintingGarageIndoorPlanes", "until gone LoadingScreen", "wait 0.5"});
  EXPECT_TRUE(Sees("Biplane(Clone)"));
  Play({"tap Ui/Back", "until scene OutDoor", "until gone LoadingScreen"});
  Quit();
}

// The plane's data outlives the yard, whose own copy of it goes on a later visit: each visit's
// garages still choose their own planes, the city's open one too.
TEST_F(PlanesYardJourney, OnEveryVisitAGarageChoosesItsOwnPlanes) {
  Launch({"--scene", "OutDoor", "--size", "1280x720"});
  const std::pair<const char*, const char*> visits[] = {
      {"Snow", "Rocket"}, {"", "Biplane"}, {"Candy", "Kite"}, {"Tropic", "Chopper"}};
  for (const auto& [garage, plane] : visits) {
    SCOPED_TRACE(plane);
    Do("wait 1");
    if (*garage) Play({std::string("tap ") + garage, "wait 1.5"});
    Play({fmt::format("tap {}/Item", plane), "until scene PaintingGarageIndoorPlanes",
          "until gone LoadingScreen", "wait 0.5"});
    EXPECT_TRUE(Sees(fmt::format("{}(Clone)", plane)));
    Play({"tap Ui/Back", "until scene OutDoor", "until gone LoadingScreen"});
  }
  EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
  EXPECT_EQ(LogText().find("was not loaded"), std::string::npos);
  Quit();
}

// A zone in the game's own world, met by the plane chosen as in the yard: its button shows while
// the plane is inside; the game's end gives the plane back where the zone leaves it, and a tap
// takes it up again.
TEST_F(PlanesYardJourney, AChosenPlaneLeavesAZonesGameAndTakesOffAgainAtATap) {
  Launch({"--scene", "PlanesZoneYard", "--size", "1280x720"});
  Play(
      {"wait 1", "tap Item", "until scene PlanesZoneFlight", "until gone LoadingScreen", "wait 3"});
  Play({"tap 640,300", "until visible Enter", "tap Enter", "wait 1.5"});
  EXPECT_FALSE(Sees("Biplane(Clone)"));
  EXPECT_TRUE(Sees("Exit"));
  Play({"tap Exit", "wait 3"});
  EXPECT_FALSE(Sees("Exit"));
  EXPECT_TRUE(Sees("Biplane(Clone)"));
  // The view is the plane's again; the zone stands still beside it until the tap.
  Vec2 zone = RectOf("Zone").Center();
  Play({"wait 1"});
  EXPECT_NEAR(RectOf("Zone").Center().x, zone.x, 2);
  Play({"tap 640,300", "wait 3"});
  EXPECT_TRUE(!Sees("Zone") || RectOf("Zone").Center().x < zone.x - 100);
  std::string log = LogText();
  EXPECT_NE(log.find("Minigame init"), std::string::npos);
  EXPECT_NE(log.find("Minigame exit"), std::string::npos);
  Quit();
}

// A child taps at once: a tap while the plane still rolls out of its hangar does not start the
// take-off, and the next one, once it stands outside, takes it up, where it flies on instead of
// rolling along the runway into the next hangar.
TEST_F(PlanesYardJourney, ATapDuringTheRollOutWaitsAndTheNextTakesThePlaneUp) {
  Launch({"--scene", "OutDoor", "--size", "1280x720"});
  Play({"wait 1", "tap City", "wait 1.5", "tap Biplane/Item"});
  Play({"until scene PaintingGarageIndoorPlanes", "until gone LoadingScreen", "wait 0.5"});
  for (int press = 0; press < 6 && !Sees("RaceButton"); ++press) Play({"tap Ui/Right", "wait 1.5"});
  Play({"tap Ui/Race/RaceButton", "until scene Planes", "wait 2", "tap 640,300", "wait 2"});
  Play({"tap 640,300", "wait 1"});
  float standing = RectOf("Biplane(Clone)").y;
  TakeOutputs("sound_keys");
  Play({"wait 5"});
  EXPECT_LT(RectOf("Biplane(Clone)").y, standing - 40) << "it climbs";
  std::vector<std::string> sounds = TakeOutputs("sound_keys");
  EXPECT_EQ(std::ranges::count(sounds, "planes/sounds/engine-landing"), 0);
  Quit();
}

// In the garage the pilot's face answers a tap, whatever the plane: a cough or a sneeze, no paint.
TEST_F(PlanesYardJourney, InTheGarageATapOnThePilotsFaceMakesItCoughOrSneeze) {
  Launch({"--scene", "OutDoor", "--size", "1280x720"});
  const std::pair<const char*, const char*> planes[] = {
      {"City", "Biplane"}, {"City", "Glider"}, {"Tropic", "Chopper"},
      {"Snow", "Rocket"},  {"Snow", "Saucer"}, {"Castle", "Hero"},
      {"Castle", "Comet"}, {"Candy", "Jet"},   {"Candy", "Kite"}};
  for (const auto& [garage, plane] : planes) {
    SCOPED_TRACE(plane);
    Play({"wait 1", fmt::format("tap {}", garage), "wait 1.5", fmt::format("tap {}/Item", plane),
          "until scene PaintingGarageIndoorPlanes", "until gone LoadingScreen", "wait 1"});
    TakeOutputs("sound_keys");
    Play({"tap FaceCollider", "wait 1"});
    std::vector<std::string> heard = TakeOutputs("sound_keys");
    EXPECT_TRUE(std::ranges::any_of(heard, [](const std::string& key) {
      return key.starts_with("planes/voice/cough") || key.starts_with("planes/voice/sneeze");
    })) << Join(heard, " ");
    EXPECT_EQ(std::ranges::count(heard, "planes/voice/like-1") +
                  std::ranges::count(heard, "planes/voice/like-2"),
              0);
    Play({"tap Ui/Back", "until scene OutDoor", "until gone LoadingScreen"});
  }
  Quit();
}

// At every shape of screen: the yard's raccoon stands inside its doorway; in the garage the plane
// stands on its lift, no lamp hangs behind the buttons of the top left corner in either
// department, and Home leads to the ring.
TEST_F(PlanesYardJourney, TheGarageShowsItsPlaneOnTheLiftAndItsButtonsClearAtEveryShape) {
  for (const char* size : {"1280x720", "1560x720", "1024x768"}) {
    SCOPED_TRACE(size);
    Launch({"--scene", "OutDoor", "--size", size});
    Play({"wait 1"});
    EXPECT_GE(RectOf("City/Door/Raccoon").y, RectOf("City/Door/Inside").y);
    Play({"tap Biplane/Item", "until scene PaintingGarageIndoorPlanes", "until gone LoadingScreen",
          "wait 1"});
    EXPECT_NEAR(RectOf("RotatingBody/Gear").Max().y, RectOf("Lift").y, 4);
    for (int department = 0; department < 2; ++department) {
      Rect corner = RectOf("Ui/Back");
      corner.width = RectOf("HomeButton/Home").Max().x - corner.x;
      Json look = Do("look");
      for (const Json& seen : look["objects"].Items()) {
        const std::string& path = seen["path"].AsText();
        if (path.find("/Lamp") == std::string::npos || path.ends_with("/Lamps")) continue;
        EXPECT_FALSE(FromJson<Rect>(seen["rect"]).Overlaps(corner)) << path;
      }
      if (department == 0) Play({"tap Ui/Right", "wait 1.5"});
    }
    Play({"tap Home", "until scene Menu"});
    Quit();
  }
}

// A stroke of hearts on the plane is heard, as every other tool's is.
TEST_F(PlanesYardJourney, AStrokeOfHeartsOnThePlaneIsHeard) {
  Launch({"--scene", "OutDoor", "--size", "1280x720"});
  Play({"wait 1", "tap Biplane/Item", "until scene PaintingGarageIndoorPlanes",
        "until gone LoadingScreen", "wait 1", "tap Tools/Paster", "wait 0.3"});
  Vec2 body = RectOf("RotatingBody/Body").Center();
  TakeOutputs("sound_keys");
  Play({fmt::format("drag {},{} {},{} 0.6", body.x - 40, body.y + 20, body.x + 40, body.y + 20),
        "wait 0.3"});
  EXPECT_EQ(std::ranges::count(TakeOutputs("sound_keys"), "common/sounds/pop"), 1);
  Quit();
}

}  // namespace
