#include <map>
#include <regex>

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

// Back in the hall from a room's popup, a door tapped as soon as it shows through the lifting
// cover opens its room.
TEST_F(SpellnookJourney, ADoorTappedAsTheCoverLiftsOpensItsRoom) {
  StartAtMenu({"--size", "1280x720"});
  Open("Spellnook", "Spellnook");
  Play({"wait 10", "touch 0 down ScrollLeft", "wait 1.5", "touch 0 up ScrollLeft", "wait 0.5",
        "tap Door.Crystals", "until visible RoundPotionsScreen", "tap Home",
        "until visible Door.Potions", "wait 0.05"});
  ASSERT_TRUE(Sees("Transition/Content")) << "the cover is still lifting";
  Play({"tap Door.Potions", "wait 3"});
  EXPECT_FALSE(Sees("Door.Potions"));
  EXPECT_TRUE(Sees("PotionsScreen"));
}

// The crystals room by drag alone: every plate filled full makes a murky potion and brings the
// popup back; the formula's own crystals, dragged onto one plate after another, make the potion.
TEST_F(SpellnookJourney, CrystalsDraggedOntoEveryPlateMakeThePotion) {
  StartAtMenu({"--size", "1280x720"});
  Open("Spellnook", "Spellnook");
  // The crystals' door is at the hall's left end.
  Play({"wait 10", "touch 0 down ScrollLeft", "wait 3", "touch 0 up ScrollLeft", "wait 0.5",
        "tap Door.Crystals", "until visible RoundPotionsScreen/Panel/Choices/Orange", "wait 1"});
  EXPECT_THAT(TakeOutputs("sounds"), testing::Contains("chime"));

  std::regex part(R"(/Scroll/Part(\d)/(Crystals|Numbers)/(\w+)$)");
  auto formula = [&] {
    std::map<std::string, int> amounts;
    std::string colours[4];
    int numbers[4] = {};
    Json look = Do("look");
    for (const Json& object : look["objects"].Items()) {
      std::smatch found;
      const std::string& path = object["path"].AsText();
      if (!std::regex_search(path, found, part)) continue;
      int n = std::stoi(found[1]);
      if (found[2] == "Crystals")
        colours[n] = found[3];
      else
        numbers[n] = std::stoi(found[3].str().substr(1));
    }
    for (int n = 1; n <= 3; ++n) amounts[colours[n]] = numbers[n];
    return amounts;
  };
  std::map<std::string, int> taken;
  auto drag = [&](const std::string& colour, int plate) {
    std::string crystal = fmt::format("Board/Crystals/{}{}", colour, 5 - taken[colour]++);
    DragTo(crystal, fmt::format("Board/Plates/Plate{}", plate));
  };
  const std::string colours[] = {"Red", "Blue", "Yellow", "Green", "Purple"};

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    taken.clear();
    Play({"tap RoundPotionsScreen/Panel/Choices/Orange", "wait 4.5"});
    std::map<std::string, int> wanted = formula();
    ASSERT_EQ(wanted.size(), 3u);
    std::vector<std::string> order;
    if (round == 0) {
      // Fifteen crystals, five of each colour in turn: every plate full, and not the formula.
      for (int i = 0; i < 15; ++i) order.push_back(colours[i % 5]);
    } else {
      for (const auto& [colour, amount] : wanted) order.insert(order.end(), amount, colour);
    }
    TakeOutputs("sounds");
    for (size_t i = 0; i < order.size(); ++i) drag(order[i], round == 0 ? 1 + i / 5 : 1 + i % 3);
    std::vector<std::string> sounds = TakeOutputs("sounds");
    EXPECT_EQ(std::ranges::count(sounds, "crystal-down"), static_cast<long>(order.size()));
    EXPECT_THAT(sounds, testing::Not(testing::Contains("crystal-back")));
    if (round == 0) Play({"tap Ready"});
    Play({"until visible RoundPotionsScreen/Panel/Choices/Orange", "wait 1"});
    EXPECT_THAT(TakeOutputs("sounds"), testing::Contains(round == 0 ? "fizzle" : "magic"));
  }
  EXPECT_TRUE(TakeOutputs("errors").empty());
}

}  // namespace
