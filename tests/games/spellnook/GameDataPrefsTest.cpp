/*
 * Checks the saved counts, hero settings and flags of the game against the "game-data-manager"
 * store. Values go in through the accessors or straight into the running store, and come back
 * through the accessors or from a fresh load, so range limits and saving are tested apart.
 */
#include "core/storage/Prefs.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "support/EngineTest.h"

namespace {

using Spellnook::GameDataPrefs;

class GameDataPrefsTest : public EngineTest {
 protected:
  static Prefs::Data& Store() { return Prefs::ForTheRun("game-data-manager"); }
  // Loads the data anew instead of asking the running store, so a value found here has been saved.
  static Prefs::Hashtable File() { return Prefs::Load<Prefs::Hashtable>("game-data-manager"); }
};

TEST_F(GameDataPrefsTest, AFreshStoreReadsItsDefaults) {
  EXPECT_EQ(GameDataPrefs::GetElementCountByUniqueName("FoodPizza"), 0);
  EXPECT_EQ(GameDataPrefs::GetElementsParticlesState("FoodPizza"), 0);
  EXPECT_EQ(GameDataPrefs::LastElementUniqueName(), "none");
  EXPECT_EQ(GameDataPrefs::CurrentHeroHat(), "Default");
  EXPECT_EQ(GameDataPrefs::CurrentHeroBodyCostume(), "Default");
  EXPECT_EQ(GameDataPrefs::HeroPosition(), Vec2(0, 0));
  EXPECT_EQ(GameDataPrefs::HeroScale(), Vec2(1, 1));
  EXPECT_FALSE(GameDataPrefs::HasShownStartScene());
}

TEST_F(GameDataPrefsTest, CountsStayWithinTheTenDigitsWrittenOrRead) {
  // Each row is start, added, stored: 7 + 5 = 12 is held at 9, and 1 - 3 = -2 at 0.
  const std::tuple<int, int, int> adds[] = {{7, 5, 9}, {1, -3, 0}, {2, 3, 5}};
  for (auto [start, added, stored] : adds) {
    Store().Set("MagicWandRedWand", start);
    GameDataPrefs::AddCountByUniqueName("MagicWandRedWand", added);
    EXPECT_EQ(File().Get<int>("MagicWandRedWand"), stored) << start << " + " << added;
  }
  // A file written elsewhere must not point past the digits, nor break on another kind.
  const std::tuple<Prefs::Value, int> stored[] = {{42, 9}, {-4, 0}, {"3", 0}};
  for (const auto& [value, read] : stored) {
    Store().Set("FoodPizza", value);
    EXPECT_EQ(GameDataPrefs::GetElementCountByUniqueName("FoodPizza"), read);
  }
  // The store still holds the text "3" from the last row, which counts as 0, so adding 1 gives 1.
  GameDataPrefs::AddCountByUniqueName("FoodPizza", 1);
  EXPECT_EQ(GameDataPrefs::GetElementCountByUniqueName("FoodPizza"), 1);
}

TEST_F(GameDataPrefsTest, EveryWriteIsSavedAtOnce) {
  GameDataPrefs::SetHasShownStartScene(true);
  GameDataPrefs::SetHeroPosition({2.5f, -3});
  GameDataPrefs::SetCameraPositionX(12.5f);
  EXPECT_TRUE(File().Get<bool>("has_shown_start_scene"));
  EXPECT_EQ(File().Get<Vec2>("hero_position"), Vec2(2.5f, -3));
  EXPECT_EQ(File().Get<float>("camera_position"), 12.5f);
}

}  // namespace
