#include <random>

#include "analytics/StoredRows.h"
#include "support/EngineTest.h"
#include "support/ThroughTheMenu.h"

namespace {

// The app killed at chance moments across the games, and started again on the same data folder,
// as a device that runs out of battery or a system that ends the app in the background does.
class KilledRunsJourney : public ThroughTheMenu {
 protected:
  // The sanitizers' build starts and runs several times slower: fewer kills keep it in its time.
#if __has_feature(address_sanitizer)
  static constexpr int Kills = 6;
#else
  static constexpr int Kills = 20;
#endif

  int Launches() const { return StoredTable(DataFolder(), "user-prefs").Get("app-session", 0); }
  bool SoundOn() const { return StoredTable(DataFolder(), "defaults").Get("is_sound_on", true); }
  std::string Language() const {
    Path file = DataFolder() / "key-values.json";
    if (!exists(file)) return "";
    Json stored = Json::Parse(ReadTextFile(file))["localization.language"];
    return stored.IsNull() ? "" : stored.AsText();
  }
};

TEST_F(KilledRunsJourney, EveryStartReachesTheMenuAndKeepsTheLaunchCountAndTheSettings) {
  StartAtMenu();
  Do("tap Settings");
  PassTheGate();
  Play({"until visible SettingsTab", "tap German", "wait 0.5", "tap Sound", "wait 0.5", "back",
        "wait 1"});
  const std::string language = Language();
  ASSERT_FALSE(language.empty());
  ASSERT_FALSE(SoundOn());

  // The platforms, with the shipped game and those downloaded on the way; a pack is fetched in the
  // round that first visits it, and may be killed in the middle of its download.
  const std::vector<std::string> platforms = {
      "Puzzles", "Dressing", "Cooking", "Shapes", "Spellnook", "Coloring", "ColoringByCode",
      "Boats",   "Planes",   "Cars",    "Sizes",  "Park",      "Tales"};
  std::mt19937 chance(47);
  auto within = [&](int low, int high) { return std::uniform_int_distribution(low, high)(chance); };

  for (int kill = 0; kill < Kills; ++kill) {
    SCOPED_TRACE(fmt::format("kill {}", kill));
    const std::string& platform = platforms[kill % platforms.size()];
    if (kill % 5 == 4) {
      // On the way up, before the menu is there.
      Launch();
      KillDuring("until scene Menu", within(50, 1500));
    } else if (kill % 5 == 2 && !Sees(Badge(platform, "Play"))) {
      TurnTo(platform);
      Do("tap Platform." + platform);
      KillDuring("wait 5", within(0, 800));
    } else {
      Download(platform);
      Do("tap Platform." + platform);
      KillDuring("wait 8", within(0, 3000));
    }

    int before = Launches();
    Launch();
    Play({"until scene Menu", "until gone LoadingScreen", "wait 1"});
    EXPECT_FALSE(Sees("Accept")) << "the terms were asked for again after " << platform;
    EXPECT_EQ(Launches(), before + 1);
    EXPECT_EQ(Language(), language);
    EXPECT_FALSE(SoundOn());
    EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
  }
  EXPECT_GE(Launches(), Kills + 1);
}

}  // namespace
