#include "support/ThroughTheMenu.h"

namespace {

using CookingJourney = ThroughTheMenu;

// Into each room and back, by the room's Back and by the back key, and home to the ring by the
// back key on the menu: Back shows in a room and Home on the menu, and nothing goes wrong.
TEST_F(CookingJourney, EachRoomScrollsInAndBackAndTheBackKeyLeavesFromTheMenu) {
  StartAtMenu({"--size", "1280x720"});
  Open("Cooking", "Cooking");
  for (const char* room : {"SoupRoom", "IceCreamRoom", "BarRoom"}) {
    Play({std::string("tap Menu/") + room, "wait 1.5"});
    EXPECT_TRUE(Sees("Buttons/Safe/Back"));
    EXPECT_FALSE(Sees("HomeButton/Home"));
    EXPECT_FALSE(Sees(std::string("Menu/") + room));
    Play({room == std::string("BarRoom") ? "back" : "tap Buttons/Safe/Back", "wait 1.5"});
    EXPECT_TRUE(Sees(std::string("Menu/") + room));
    EXPECT_TRUE(Sees("HomeButton/Home"));
  }
  Play({"back"});
  AwaitMenu();
  EXPECT_EQ(SceneName(), "Menu");
}

}  // namespace
