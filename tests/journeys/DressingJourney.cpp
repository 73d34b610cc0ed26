#include "support/ThroughTheMenu.h"

namespace {

class DressingJourney : public ThroughTheMenu {
 protected:
  // Just above the hero's head, where a hat goes on.
  Vec2 AboveHead(const std::string& hero) {
    Rect head = RectOf(hero + "/Body/Head");
    return {head.Center().x, head.y + head.height * 0.12f};
  }
};

TEST_F(DressingJourney, AChildPicksTheCatPutsOnAHatAndAGownAndGoesHome) {
  StartAtMenu({"--size", "1024x768"});
  Open("Dressing", "Dressing");
  Play({"until visible Choose.Cat", "wait 0.5"});
  EXPECT_FALSE(Sees("Photo"));

  Play(
      {"tap Choose.Cat", "until visible Hats/Clothes/Santa", "until gone LoadingScreen", "wait 1"});
  EXPECT_FALSE(Sees("Raccoon/Body/Head"));
  Vec2 top = AboveHead("Cat");
  Play({fmt::format("drag Hats/Clothes/Santa {:.0f},{:.0f} 1", top.x, top.y), "wait 0.6"});
  EXPECT_TRUE(Sees("Cat/Body/Head/Top/HeroHats/Santa"));
  EXPECT_TRUE(Sees("Photo"));

  // A tapped costume flies on by itself.
  Play({"tap Costumes/Clothes/Wizard", "wait 1"});
  EXPECT_TRUE(Sees("Cat/Body/Costume/HeroCostumes/Wizard"));

  Play({"tap Photo", "wait 0.6"});
  EXPECT_TRUE(Sees("PhotoPanel/Frame/Picture"));
  Play({"tap 60,700", "wait 0.4"});

  GoHome();
  EXPECT_EQ(SceneName(), "Menu");

  // A second visit starts afresh, and its loading screen still goes.
  Play({"tap Platform.Dressing", "until scene Dressing", "until visible Choose.Cat",
        "until gone LoadingScreen"});
  EXPECT_FALSE(Sees("Cat/Body/Head/Top/HeroHats/Santa"));
  EXPECT_THAT(LogText(), testing::HasSubstr("has not been found for unloading!"));
}

// The heroes speak the language chosen in the parents' area: a tapped cat giggles, and cheers a hat
// put on in Russian.
TEST_F(DressingJourney, TheHeroesCheerInTheLanguageChosenInTheSettings) {
  StartAtMenu({"--size", "1024x768"});
  Play({"tap Settings"});
  PassTheGate();
  Play({"until visible SettingsTab", "tap Russian", "wait 0.5", "back", "until gone SettingsTab",
        "wait 0.5"});
  Open("Dressing", "Dressing");
  Play(
      {"tap Choose.Cat", "until visible Hats/Clothes/Santa", "until gone LoadingScreen", "wait 1"});
  TakeOutputs("sound_keys");
  Play({"tap Cat/Body/Head", "wait 0.8"});
  Vec2 top = AboveHead("Cat");
  Play({fmt::format("drag Hats/Clothes/Santa {:.0f},{:.0f} 1", top.x, top.y), "wait 1"});
  EXPECT_THAT(TakeOutputs("sound_keys"),
              testing::IsSupersetOf({"dressing/sounds/giggle", "dressing/voice/ru/hooray"}));
}

}  // namespace
