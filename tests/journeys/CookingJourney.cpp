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

// Two drinks at the bar, each of three fruits dragged onto the blender: they come one in each
// glass, and the shaded glass's shader draws without a fault.
TEST_F(CookingJourney, TheBarPoursOneDrinkInEachGlass) {
  StartAtMenu({"--size", "1280x720"});
  Open("Cooking", "Cooking");
  Play({"tap Menu/BarRoom", "wait 1.5"});
  std::vector<std::string> glasses;
  for (int drink = 0; drink < 2; ++drink) {
    for (const char* fruit : {"Strawberry", "Banana", "Kiwi"})
      Play({std::string("drag Bar/") + fruit + " Blender/Jar 0.4", "wait 1"});
    Play({"tap Blender/Button", "wait 2.2"});
    glasses.push_back(Sees("Bar/ShadedGlass") ? "shaded" : "layered");
    EXPECT_TRUE(Sees("Bar/Glass/Cup") != Sees("Bar/ShadedGlass/Cup"));
    Play({"wait 3"});
  }
  EXPECT_THAT(glasses, testing::UnorderedElementsAre("shaded", "layered"));
  EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
}

// Home lets the kitchen go and then leaves it: the way home is asked for before the loading
// screen shows, since a scene is loaded only while none does.
TEST_F(CookingJourney, HomeLeavesTheKitchenForTheRingAfterARoom) {
  StartAtMenu({"--size", "1280x720"});
  Open("Cooking", "Cooking");
  Play({"tap Menu/SoupRoom", "wait 1.5", "drag Soup/Tomato Soup/Pot 0.4", "wait 1",
        "tap Buttons/Safe/Back", "wait 2", "tap HomeButton/Home"});
  AwaitMenu();
  EXPECT_EQ(SceneName(), "Menu");
  EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
}

}  // namespace
