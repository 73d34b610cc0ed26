/*
 * Checks the user preferences through their getters and through the tables they write under the
 * data folder. Restart begins a new run over the same stored data, so a value that survives it was
 * saved. Tests that read a StoredTable without restarting check when the write happens instead.
 * The last two tests vary the launch count, to see when a predecessor's data is taken over and
 * which audience rules admit the player.
 */
#include "analytics/StoredRows.h"
#include "analytics/backend/AnalyticsConfig.h"
#include "core/app/DeviceProperties.h"
#include "engine/device/KeyValueStore.h"
#include "shell/services/preferences/UserPreferences.h"
#include "support/EngineTest.h"

using formats::Hashtable;
using testing::ElementsAre;

namespace {

class PreferencesTest : public EngineTest {
 protected:
  // Looks the instance up at every call, so tests can go on using it after a Restart.
  static UserPreferences& Mine() { return *UserPreferences::Instance(); }
};

TEST_F(PreferencesTest, TheTutorialOnlyAdvancesOrStartsOver) {
  std::vector<int> heard;
  Mine().OnTutorialStepComplete.Add(this, [&](int step) { heard.push_back(step); });
  // The first 2 is dropped because it is behind 3, and the second 3 because it is no advance. 0
  // starts over, so the last 2 counts again.
  for (int step : {3, 2, 3, 0, 2}) Mine().SetTutorialStepsComplete(step);
  EXPECT_THAT(heard, ElementsAre(3, 0, 2));
}

TEST_F(PreferencesTest, ValuesOutliveTheRunButAPresentNotTheVersion) {
  const std::vector<StickerModel> stickers = {{"id", "7", "Star", 1.5f, -2}};
  EXPECT_EQ(UserPreferences::GetCachedSizeOfContentPack("cars"), -1);
  UserPreferences::SetCachedSizeOfContentPack("cars", 12.5);
  Mine().SetPastedStickers(stickers);
  Mine().SetIsPresentShowedByAttraction("Farm");
  Mine().SetGarageName(IslandType::PlaneFuture);
  Mine().SetBookSizeToCache(12, "de", 3);
  // The badge is capped: 120 downloads read back as 99.
  for (int i = 0; i < 120; ++i) Mine().OnDownloadBook(this);
  // This one is not kept: after the restart it reads 9 again, not 2.
  UserPreferences::ZoltMenuScrollCurrentId = 2;

  Restart();
  EXPECT_EQ(UserPreferences::GetCachedSizeOfContentPack("cars"), 12.5);
  EXPECT_EQ(Mine().PastedStickers(), stickers);
  EXPECT_EQ(Mine().GarageName(), IslandType::PlaneFuture);
  EXPECT_EQ(Mine().GetCachedBookSize(12, "de"), 3);
  EXPECT_EQ(Mine().BadgeCount(), 99);
  EXPECT_EQ(UserPreferences::ZoltMenuScrollCurrentId, 9);
  EXPECT_TRUE(Mine().GetIsPresentShowedByAttraction("Farm"));
  // There is no restart here, so the new version alone makes the shown present count as not shown.
  Application::Launch().version = "1.1";
  EXPECT_FALSE(Mine().GetIsPresentShowedByAttraction("Farm"));
}

TEST_F(PreferencesTest, APauseSavesAndLetsGoOfABoatThatIsNotScripted) {
  struct Drag : Owner, ::Utils::UserPrefs::IBoatDrag {
    void StopMove() override { calls += "stop "; }
    void SetAcceptsTouches(bool accepts) override { calls += accepts ? "on " : "off "; }
    std::string calls;
  } drag;
  UserPreferences::BoatDrag = drag;
  Mine().SetGarageName(IslandType::PlaneHelicopter);
  // The calls of both rounds end up in one string. Handling the boat in both would give "stop off
  // on " twice, so the single run expected below shows that onMove decides whether a pause touches
  // it.
  for (bool onMove : {true, false}) {
    Mine().onMove = onMove;
    Loop().SetPaused(true);
    Loop().SetPaused(false);
  }
  EXPECT_EQ(drag.calls, "stop off on ");
  EXPECT_EQ(StoredTable(DataFolder(), "user-prefs").Get("garage_name", 0),
            int(IslandType::PlaneHelicopter));
}

// A killed app never pauses: what a flight earns must be on disk by then.
TEST_F(PreferencesTest, AFlightAndItsStickerAreWrittenAsTheyAreEarned) {
  Mine().SetTrackCounter(5);
  EXPECT_EQ(StoredTable(DataFolder(), "user-prefs").Get("trackCounter", 0), 5);
  Mine().SetEarnedStickersAmout(2);
  EXPECT_EQ(StoredTable(DataFolder(), "user-prefs").Get("earnedStickers", 0), 2);
}

TEST_F(PreferencesTest, ImportsFromAPredecessorThatRanMoreThanOnce) {
  const struct {
    int launches;
    bool imported, thirdRate;
  } cases[] = {{1, false, false}, {7, true, false}, {8, true, true}};
  // Restart keeps what is stored, so the order of the cases matters: the ones that expect nothing
  // imported, or no third rating, come before those that would leave such values behind.
  for (auto [launches, imported, thirdRate] : cases) {
    SCOPED_TRACE(launches);
    Restart();
    Path book = DataFolder() / "files/12-en/out.data";
    // An empty file is enough to stand for a downloaded book, as only its existence is checked: an
    // import removes it.
    ReplaceFile(book, {});
    // The old values must be stored before the scene loads, because loading it sets off the
    // import.
    Prefs::Save("user-prefs",
                Hashtable{{"app-session", launches},
                          {"user_email", "a@b.c"},
                          {"launch_first_time", 1234},
                          {"UserOptionalProperty_Keys", std::vector<std::string>{"k"}}});
    LoadYaml(R"(
- name: Preferences
  components: [Utils.UserPrefs.UserPreferences, PrefsImporterProxy: {userPreferences: .}])");

    Hashtable own = StoredTable(DataFolder(), "user-prefs");
    Hashtable analytics = StoredTable(DataFolder(), "user-prefs-analytics");
    EXPECT_NE(exists(book), imported);
    EXPECT_EQ(own.Get("IsOldUser", false), imported);
    EXPECT_EQ(own.Get("user_email_brio", ""), imported ? "a@b.c" : "");
    EXPECT_EQ(analytics.Get("launch_first_time", int64_t{0}), imported ? 1234 : 0);
    EXPECT_EQ(analytics.ContainsKey("UserOptionalProperty_Keys"), imported);
    EXPECT_EQ(StoredTable(DataFolder(), "user-prefs-rates").Get("is_rate_shown_third_time", false),
              thirdRate);
  }
}

TEST_F(PreferencesTest, AudienceRulesGoByLaunchesCountryAndTheMenusUse) {
  // One launch still counts as new for the country rules and two as old, while the plain pair
  // already says OldUser at one. So a player can be OldUser and NewUserFromUS at once. The country
  // is compared with its case, so "united states" is not the US.
  const struct {
    int launches;
    const char* country;
    bool usedMenu;
    const char* admitted;
  } cases[] = {{0, "United States", false, "NewUser "},
               {1, "United States", true, "OldUser NewUserFromUS "},
               {1, "united states", true, "OldUser NewUserNotFromUS "},
               {2, "United States", true, "OldUser OldUserFromUS "},
               {2, "France", true, "OldUser OldUserNotFromUS "}};
  for (auto [launches, country, usedMenu, expected] : cases) {
    Mine().SetSession(launches);
    VelmoCore::Utils::DeviceData::DeviceProperties::DeviceCountry = country;
    // The value is 0, so it is the key's presence that marks the menu as used. The key stays for
    // later rows, so the row without it has to come first.
    if (usedMenu) KeyValueStore::SetInt("last_attraction_id", 0);
    std::string admitted;
    for (std::string name : {"NewUser", "OldUser", "NewUserFromUS", "NewUserNotFromUS",
                             "OldUserFromUS", "OldUserNotFromUS"}) {
      auto rule = FromJson<std::unique_ptr<VezodOdod::Ravo::IAbTestVariantHandler>>(
          Json::Map{{"type", "AbTestHandler" + name}});
      if (rule->CanGet().Result()) admitted += name + " ";
    }
    EXPECT_EQ(admitted, expected);
  }
}

}  // namespace
