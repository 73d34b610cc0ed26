#include "support/ThroughTheMenu.h"

namespace {

using testing::HasSubstr;
using SpellnookJourney = ThroughTheMenu;

// Through a door and back, by the back key and by Home, then out to the ring: the hall stands
// where the child left it, a second press during a switch is refused, and after a restart the
// hall comes at once, without its first visit's entrance.
TEST_F(SpellnookJourney, ADoorLeadsToItsRoomAndBackToTheHallWhereTheChildLeftIt) {
  StartAtMenu({"--size", "1280x720"});
  Open("Spellnook", "Spellnook");
  // The first visit starts at the hall's right end, pans to its middle, and the hero waves.
  float end = RectOf("Door.Dressing").x;
  Play({"wait 6"});
  float middle = RectOf("Door.Dressing").x;
  EXPECT_LT(end, middle);
  // Held still before it lets go, so that the hall does not glide on.
  Play({"touch 0 down 800,300", "wait 0.1", "touch 0 move 550,300", "wait 0.1",
        "touch 0 move 300,300", "wait 0.4", "touch 0 up 300,300", "wait 1"});
  float door = RectOf("Door.Dressing").x;
  EXPECT_LT(door, middle);

  Play({"tap Door.Dressing", "until visible Dressing(Clone)/HomeButton/Home", "wait 1.2"});
  Play({"back", "wait 0.3", "back", "until visible Door.Dressing", "wait 1.2"});
  EXPECT_THAT(LogText(), HasSubstr("Scene load is already in progress!"));
  EXPECT_EQ(RectOf("Door.Dressing").x, door);
  Play({"tap Door.Dressing", "until visible Dressing(Clone)/HomeButton/Home", "wait 1.2",
        "tap Home", "until visible Door.Dressing", "wait 1.2"});
  EXPECT_EQ(RectOf("Door.Dressing").x, door);

  Play({"back"});
  AwaitMenu();
  EXPECT_EQ(SceneName(), "Menu");

  Launch({"--size", "1280x720"});
  AwaitMenu();
  Open("Spellnook", "Spellnook");
  EXPECT_EQ(RectOf("Door.Dressing").x, middle);
}

}  // namespace
