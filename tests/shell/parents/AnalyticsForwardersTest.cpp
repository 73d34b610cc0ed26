/*
 * Sends the signals of the rate prompt and of downloads through a forwarder component and checks
 * what comes out at the other end. Load builds a scene with the analytics hub, the backend wrapper
 * and the one forwarder under test, then puts HeardEvents in place of the backend's service. Rows
 * reads the app's own records from the data folder, while events.heard holds what went to the
 * backend.
 */
#include "analytics/StoredRows.h"
#include "backend/scope/RavoWrapper.h"
#include "content/packs/DownloadAnalyticsSender.h"
#include "shell/parents/analytics/ParentsAnalytics.h"
#include "shell/services/preferences/UserPreferences.h"
#include "support/EngineTest.h"
#include "ui/screens/ScreenSignals.h"

namespace {

using namespace Common::ContentPackDownload;

// The backend's events, as the rate prompt sends them.
struct HeardEvents : Owner, IEventService {
  // Name and parameters become one line of text, such as rate_star_tap
  // {"parental_gate_passed":true}, so a test can compare a whole event at once.
  void SendEvent(std::string name, Json::Map params) override {
    heard.push_back(name + " " + Json(std::move(params)).Dump());
  }
  void SetUserProperty(const std::string&, Json) override {}
  void AddExternalProperty(const std::string&, Json) override {}
  void UpdateExternalProperty(const std::string&, Json) override {}
  Task<> SendEventsForced() override { return {}; }

  std::vector<std::string> heard;
};

class AnalyticsForwardersTest : public EngineTest {
 protected:
  void Load(std::string_view forwarder) {
    // Doubled braces come out of the formatting as single ones; the lone {} takes the forwarder's
    // name.
    LoadYaml(fmt::format(R"(
- {{name: Hub, components: [AnalyticCompositor, Ruzud, EventParams, AppTrackZolt]}}
- {{name: Ravo, components: [RavoWrapper]}}
- {{name: Forwarder, components: [{}]}}
)",
                         forwarder));
    // Instance is used here without a check, so the scene with the RavoWrapper has to be loaded
    // first.
    VelmoCore::Server::RavoWrapper::Instance->SetEventService(events);
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const formats::Hashtable& row : StoredRows(DataFolder())) rows.push_back(Summary(row));
    return rows;
  }

  // Events arrive after Load has returned, so the service lives in the fixture and not in Load.
  HeardEvents events;
};

TEST_F(AnalyticsForwardersTest, TheRateGateRecordsAClosingAndAPassBothHereAndOnTheBackend) {
  Load("RatePopupAnalytics");
  Game::Analytics::RatePopupAnalytics::TypeShow = "stars";
  int hidden = 0;
  Signals::Get<HideActiveScreenSignal>().AddListener(this, [&] { ++hidden; });
  Signals::Get<ParentGateCloseSignal>().Dispatch();
  EXPECT_EQ(hidden, 1);
  Signals::Get<ParentalGatePassedSignal>().Dispatch(false);
  Signals::Get<ParentalGatePassedSignal>().Dispatch(true);
  // Three signals leave two rows and two backend events. ElementsAre fixes number and order, so an
  // extra record from any of them fails the test.
  EXPECT_THAT(Rows(), testing::ElementsAre("rate_popup_with_gate|close|stars",
                                           "rate_popup_with_gate|true|stars"));
  EXPECT_THAT(events.heard, testing::ElementsAre(R"(rate_star_tap {"parental_gate_passed":false})",
                                                 R"(rate_star_tap {"parental_gate_passed":true})"));
  // TypeShow is static and would carry "stars" into later tests.
  Game::Analytics::RatePopupAnalytics::TypeShow.clear();
}

TEST_F(AnalyticsForwardersTest, ADownloadRecordsItsStartAndEndAndMarksTheGameForBoth) {
  Load("DownloadAnalyticsSender");
  DownloadableGame game({"cars"}, GamesType::CarsGame, MiniGamesType::MainMenu);
  auto& prefs = *UserPreferences::Instance();
  Signals::Get<DownloadStartedSignal>().Dispatch(game);
  EXPECT_TRUE(prefs.GetIsStartDownloadCurrentGame("CarsGame"));
  EXPECT_FALSE(prefs.GetIsDownloadCurrentGame("CarsGame"));
  Signals::Get<DownloadSucceededSignal>().Dispatch(game);
  EXPECT_TRUE(prefs.GetIsDownloadCurrentGame("CarsGame"));
  EXPECT_THAT(Rows(), testing::ElementsAre("start_download|CarsGame|MainMenu",
                                           "finish_download|CarsGame|MainMenu"));
  // The getters above answer at once, but the stored table is read only after a frame has passed.
  // Its default of false makes a key that was not written fail the checks.
  Step();
  auto stored = StoredTable(DataFolder(), "user-prefs");
  EXPECT_TRUE(stored.Get("is_start_download_CarsGame_mini_game_in_zolt", false));
  EXPECT_TRUE(stored.Get("is_download_CarsGame_mini_game_in_zolt", false));
}

}  // namespace
