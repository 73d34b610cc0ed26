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

// Each place of the kitchen plays its own tune, every cook answers a tap with a voice, and the
// chocolate and the honey, carried over the cone, pour onto its top scoop as a tap pours them.
TEST_F(CookingJourney, EveryPlaceHasItsTuneTheCooksAnswerATapAndToppingsPourOverTheCone) {
  StartAtMenu({"--size", "1280x720"});
  Open("Cooking", "Cooking");
  Play({"wait 1"});
  EXPECT_THAT(Playing(), testing::Contains("cooking/music/kitchen-menu"));
  Play({"tap Menu/Panda", "wait 0.5"});
  EXPECT_THAT(TakeOutputs("sound_keys"),
              testing::Contains(testing::StartsWith("cooking/sounds/hello")));
  const std::pair<const char*, std::vector<std::string>> rooms[] = {
      {"Soup", {"Raccoon", "Cat"}}, {"IceCream", {"Tiger", "Panda"}}, {"Bar", {"Cat", "Raccoon"}}};
  for (const auto& [room, cooks] : rooms) {
    Play({fmt::format("tap Menu/{}Room", room), "wait 1.5"});
    std::string tune =
        fmt::format("cooking/music/kitchen-{}", room == std::string("IceCream") ? "icecream"
                                                : room == std::string("Soup")   ? "soup"
                                                                                : "bar");
    EXPECT_THAT(Playing(), testing::ElementsAre(tune));
    for (const std::string& cook : cooks) {
      Play({fmt::format("tap {}/{}", room, cook), "wait 0.8"});
      EXPECT_THAT(TakeOutputs("sound_keys"),
                  testing::Contains(testing::StartsWith("cooking/sounds/giggle")))
          << room << " " << cook;
    }
    if (room == std::string("IceCream")) {
      Play({"tap IceCream/Strawberry", "wait 0.5", "drag Ball(Clone) IceCream/Cone/Wafer 0.4",
            "wait 1"});
      for (const char* topping : {"SyrupBottle", "CaramelPot"}) {
        Play({fmt::format("drag IceCream/{} IceCream/Cone/Wafer 0.4", topping), "wait 1"});
      }
      EXPECT_TRUE(Sees("IceCream/Cone/Ball(Clone)/Toppings/Caramel(Clone)"));
      // Carried anywhere else, a topping pours nothing and goes back.
      Rect honey = RectOf("IceCream/CaramelPot");
      Play({"drag IceCream/CaramelPot 100,600 0.4", "wait 1"});
      EXPECT_EQ(RectOf("IceCream/CaramelPot").Center(), honey.Center());
    }
    Play({"tap Buttons/Safe/Back", "wait 1.5"});
    EXPECT_THAT(Playing(), testing::ElementsAre("cooking/music/kitchen-menu"));
  }
  EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
}

// A child who stops playing in a room is shown, after 20 s without a touch, a cloud with what the
// cooks would like, and the cooks wave; each touch starts the wait anew.
TEST_F(CookingJourney, TheHintComesAfterAQuietWhileInARoom) {
  StartAtMenu({"--size", "1280x720"});
  Open("Cooking", "Cooking");
  Play({"tap Menu/SoupRoom", "wait 15", "tap 640,100", "wait 15"});
  EXPECT_THAT(TakeOutputs("sound_keys"), testing::Not(testing::Contains("cooking/sounds/hint")));
  EXPECT_FALSE(Sees("Soup/Hint/Cloud"));
  Play({"wait 6"});
  EXPECT_THAT(TakeOutputs("sound_keys"), testing::Contains("cooking/sounds/hint"));
  Play({"wait 1"});
  EXPECT_TRUE(Sees("Soup/Hint/Cloud"));
  // Back on the menu there is none.
  Play({"tap Buttons/Safe/Back", "wait 25"});
  EXPECT_THAT(TakeOutputs("sound_keys"), testing::Not(testing::Contains("cooking/sounds/hint")));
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
