#include "support/Journey.h"

namespace {

using SpellnookScreensJourney = Journey;

// Each of the magic school's screens opens from its button in the trial scene, titled in the
// device's language, and closes again; the hint button slides in and goes when tapped.
TEST_F(SpellnookScreensJourney, EachScreenOpensTitledInTheDevicesLanguageAndCloses) {
  LaunchInLanguage("de_DE.UTF-8", {"--scene", "SpellnookParts", "--size", "1024x768"});

  struct Case {
    std::string_view screen, title;
    // The potion screens have no close button: their rooms have nothing to do without a choice.
    bool closes = true;
  };
  const Case cases[] = {
      {"FoodScreen", "Was nehmen wir mit auf den Besen?"},
      {"MagicWandsScreen", "Wähle einen Zauberstab"},
      {"PotionsScreen", "Welchen Zaubertrank brauen wir?", false},
      {"RoundPotionsScreen", "Welchen Trank machen die Kristalle?", false},
      {"UnlockedClothScreen", "Etwas Neues zum Anziehen!"},
  };
  Play({"wait 1.5"});
  Rect hint = RectOf("Tutorial");
  EXPECT_LE(hint.Max().x, 1024) << "the hint button has come in";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    std::string title = fmt::format("{}/Panel/Title", c.screen);
    Play({fmt::format("tap Open{}", c.screen), fmt::format("until visible {}", title), "wait 1"});
    EXPECT_EQ(Seen(title)["text"].AsText(), c.title);
    EXPECT_EQ(Sees(fmt::format("{}/Panel/Close", c.screen)), c.closes);
    Play({c.closes ? fmt::format("tap {}/Panel/Close", c.screen) : "back",
          fmt::format("until gone {}", title), "wait 0.5"});
  }

  Play({"tap Tutorial", "wait 1"});
  EXPECT_FALSE(Sees("Tutorial"));
  EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
}

}  // namespace
