/*
 * Loads a small scene with the analytics components and reads back the rows that they store.
 * Launch brings up the hub and its start events; a test then sends more through the tracker, the
 * hub or signals, and looks at the last row. Rows and user properties live in storage that
 * outlasts Restart, whereas the event index starts over.
 */
#include "analytics/AppTrackZolt.h"
#include "analytics/StoredRows.h"
#include "analytics/local/AppTrackAttribution.h"
#include "analytics/local/Ruzud.h"
#include "analytics/local/UnixNow.h"
#include "backend/scope/ServerSignals.h"
#include "core/platform/InstalledAppChecker.h"
#include "core/signals/AppSignals.h"
#include "engine/device/Phone.h"
#include "support/EngineTest.h"

using namespace VelmoCore::Analytics;
using namespace VelmoCore::Server;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

class LocalAnalyticsTest : public EngineTest {
 protected:
  void Launch() {
    LoadYaml(R"(
- name: Hub
  components: [AnalyticCompositor, Ruzud, EventParams, AppTrackZolt, AppTrackAttribution, ErrorLogger]
- {name: App, components: [StartApp]})");
  }
  Hashtable LastRow() { return StoredRows(DataFolder()).back(); }
  static AnalyticCompositor& Hub() { return *AnalyticCompositor::Instance(); }
};

TEST_F(LocalAnalyticsTest, TheFirstLaunchRecordsItsCohortAndTheInstalledApps) {
  using namespace std::chrono;
  // A Tuesday, in a year that began on a Saturday; noon, so that no time zone moves the week.
  Time::SetCalendar(sys_days(2022y / February / 8) + 11h);
  const auto& [code, package] = VelmoCore::Utils::AppChecker::InstalledAppChecker::AppIdCheck[1];
  Phone::Script().installedApps = {package};
  Launch();

  EXPECT_THAT(StoredEvents(DataFolder()), ElementsAre("app_install", "cohort", "start_version",
                                                      "is_installed_our_app", "start_session"));
  std::vector<Hashtable> rows = StoredRows(DataFolder());
  // 8 February is day 31 + 8 = 39 of the year, and Tuesday is 2. The week is 7 and not 6, since
  // the short week begun by that Saturday, 1 January, counts as the first.
  EXPECT_EQ(rows[1].Get("param_int_0", 0), 31 + LocalNow().tm_mday);
  EXPECT_EQ(rows[1].Get("param_int_1", 0), 2);
  EXPECT_EQ(rows[1].Get("param_int_2", 0), 7);
  EXPECT_EQ(rows[3].Get("param_str_0", ""), code);
}

// Columns come from the tracker's current game, mini game and object unless the call gives its
// own. An empty text counts as given: it blanks the game type instead of falling back to "Cars".
// The UpdateEmail case expects the sign-out row again because it records no new one.
TEST_F(LocalAnalyticsTest, EachSenderFillsItsColumnsFromTheContext) {
  Launch();
  AppTrackZolt& tracker = AppTrackZolt::Current();
  tracker.CurrentGameType = "Cars";
  tracker.CurrentMiniGameType = "Taxi";
  tracker.NameOfObject = "Wheel";
  auto account = [](AccountUpdateType type) {
    Signals::Get<AnalyticsAccountUpdateSignal>().Dispatch(type);
  };
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { tracker.SendEventTapOnHomeInMiniGame(); }, "tapon_home|MainMenu"},
      {[&] { tracker.SendEventOutdoorScroll(GamesType::ComingSoon); }, "outdoor_scroll|ComingSoon"},
      {[&] { tracker.SendEventOutdoorTapOnGame(); }, "outdoor_tapon_game|Cars"},
      {[&] { tracker.SendEventStartDownloadGame(); }, "start_download|Cars|Taxi"},
      {[&] { tracker.SendEventFinishDownloadedGame("Bus"); }, "finish_download|Cars|Bus"},
      {[&] { tracker.SendEventFinishDownloadedGame("Bus", ""); }, "finish_download||Bus"},
      {[&] { tracker.SendEventPaintToolClick("Pen"); }, "paintTool_click|Cars|Taxi|Wheel|Pen"},
      {[&] { tracker.SendEventVehicle("open", "Map"); }, "open|Cars|Map"},
      // Without an account the mail is empty.
      {[&] { account(AccountUpdateType::SignIn); }, "account_login|parent_zone|email|"},
      {[&] { account(AccountUpdateType::SignOut); }, "account_signout|"},
      {[&] { account(AccountUpdateType::UpdateEmail); }, "account_signout|"},
      {[&] { Loop().SetPaused(true); }, "app_pause|Test"},
      {[&] { Loop().SetPaused(false); }, "app_resume|Test"},
  };
  for (const auto& [send, expected] : cases) {
    send();
    EXPECT_EQ(Summary(LastRow()), expected);
  }
}

// Setting a property again replaces it, but an event that brings a column already set as a user
// property is refused. A table is spread into the row: current_version shows up as its entry,
// version.
TEST_F(LocalAnalyticsTest, UserPropertiesOutliveTheRunAndTheIndexDoesNot) {
  Launch();
  Hub().SendEvent("plain");
  EXPECT_EQ(LastRow().Count(), 14);
  Hub().SetUserProperty("param_int_9", 41);
  Hub().SetUserProperty("param_int_9", 42);
  Hub().SetUserProperty("current_version", Hashtable{{"version", "2.1"}});
  EXPECT_THROW(Hub().SendEvent("clash", {{"id", RuzudColumns::param_int_9, 1}}),
               formats::DuplicateKey);

  Restart();
  Launch();
  Hashtable row = LastRow();
  EXPECT_EQ(row.Get("index", 0), 1);
  EXPECT_EQ(row.Get("param_int_9", 0), 42);
  EXPECT_EQ(row.Get("version", ""), "2.1");
  EXPECT_FALSE(row.ContainsKey("current_version"));
}

// The storage starts full. This launch records four events, so rows 0 to 3 are dropped, row 4
// becomes the oldest and the count stays the same.
TEST_F(LocalAnalyticsTest, TheOldestRowsGiveWay) {
  auto rows = UserPreferencesAnalytics::PrefsToSync();
  for (size_t i = 0; i < Ruzud::MostRows; ++i) {
    rows->Set(std::to_string(i), Hashtable{{"event", std::to_string(i)}});
  }
  Launch();
  std::vector<std::string> events = StoredEvents(DataFolder());
  EXPECT_EQ(events.size(), Ruzud::MostRows);
  EXPECT_EQ(events.front(), "4");
  EXPECT_EQ(events.back(), "start_session");
}

TEST_F(LocalAnalyticsTest, RecordsErrorsAndExceptionsButNotItsOwnFailureToDoSo) {
  Launch();
  Signals::Get<SendErrorSignal>().Dispatch({"No room", "Saver", "disk", 28});
  EXPECT_THAT(Summary(LastRow()),
              AllOf(StartsWith("error|disk|Saver|No room|"), HasSubstr("[Script] - ")));
  EXPECT_EQ(LastRow().Get("param_int_0", 0), 28);

  auto fail = [&] {
    Guarded("a test", nullptr, [] { throw std::runtime_error("Boom"); });
    Step(3);
    EXPECT_THAT(TakeCaughtErrors(), SizeIs(1));
  };
  fail();
  EXPECT_THAT(Summary(LastRow()), StartsWith("exception|android|1.0|Exception|(in a test)|Boom|"));
  // With this column already taken, the exception's row cannot be stored. The count in fail must
  // still be 1, so this failure adds no error of its own.
  Hub().SetUserProperty("param_time_0", 0);
  fail();
}

TEST_F(LocalAnalyticsTest, OnlyASoundAttributionReportBecomesEvents) {
  Launch();
  auto attribution = Hub().ReceiveComponent<AppTrackAttribution>();
  // An error entry, a list, cut-off JSON and a number in place of an entry: none may add a row or
  // mark the attributions as sent, so that a sound report can still come later.
  for (const char* text : {R"({"a":{"error":1}})", "[1]", "{", R"({"a":1})"}) {
    attribution->GiveAttributions(text);
  }
  EXPECT_EQ(Summary(LastRow()), "start_session");
  EXPECT_FALSE(Hub().PrefsAnalytics().IsSendAttributions());

  attribution->GiveAttributions(R"({"a":{"campaign":"spring"}})");
  // The field's name becomes the event and its text the first column.
  EXPECT_EQ(Summary(LastRow()), "campaign|spring");
  EXPECT_TRUE(Hub().PrefsAnalytics().IsSendAttributions());
}

// Launch is left out, so no hub is loaded to record anything. The tracker must take the calls all
// the same.
TEST_F(LocalAnalyticsTest, ASceneThatIsPlayedAloneRecordsNothing) {
  AppTrackZolt::Current().SendEventOutdoorTapOnGame();
  AppTrackZolt::Current().TapOnIslandEvent("Cars");
  Loop().SetPaused(true);
  EXPECT_THAT(StoredRows(DataFolder()), IsEmpty());
}

}  // namespace
