/*
 * Starts the program several times on one data folder, with or without a reachable backend, and
 * checks what each start leaves behind. Evidence comes from the log, the stored preferences, the
 * key-value and keychain files, the analytics rows and the service's own event table. A start
 * marks its place in the log, the waiting helpers play on until expected lines appear after that
 * mark, and the run is then quit or killed before its files are judged. Data carries over from one
 * start to the next within a test, so the order of the starts matters.
 */
#include "analytics/StoredRows.h"
#include "server/Identity.h"
#include "server/TestServer.h"
#include "service/Database.h"
#include "service/Server.h"
#include "support/EngineTest.h"
#include "support/Journey.h"

using formats::Hashtable;
using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;
using Texts = std::vector<std::string>;

namespace {

constexpr const char* Uploaded = "[EventService] sending locked False";

class StartupJourney : public Journey {
 protected:
  // The log's length is taken before the launch, so that the first lines of the new run count as
  // its own.
  void Start(Texts options = {}) {
    _logStart = LogText().size();
    Launch(std::move(options));
    Do("wait 0.1");
  }
  // Of the latest start.
  std::string RunLog() const { return LogText().substr(_logStart); }
  // The properties of the last event of that name that the service has kept.
  std::string LastUploaded(const std::string& event) const {
    service::Database events(DataFolder() / "service/service.sqlite");
    Json row = events.Row("SELECT properties FROM events WHERE name = ?1 ORDER BY id DESC LIMIT 1",
                          {event});
    // An event that was never kept gives an empty text, so the caller's match fails with a
    // readable message.
    return row.IsNull() ? "" : row["properties"].AsText();
  }

  // The condition is tried before each wait, so one that already holds costs no time. If it is
  // still false after 120 waits of a second, the throw ends the test instead of letting it hang.
  void PlayUntil(const std::function<bool()>& condition) {
    for (int second = 0; !condition(); ++second) {
      if (second == 120) throw std::runtime_error("What was waited for did not come");
      Do("wait 1");
    }
  }
  void PlayUntilLogged(std::string_view text) {
    PlayUntil([&] { return Contains(RunLog(), text); });
  }
  // Up to the first upload, the store's data and the catalog.
  void RunThroughStartUp(Texts options = {}) {
    Start(std::move(options));
    // The order of these texts does not matter: each search covers the whole run so far, so a line
    // that came early is found at once.
    for (const char* text : {Uploaded, "Updated resource", "store/state | Method"}) {
      PlayUntilLogged(text);
    }
    Quit();
  }

  // "POST account/silentLogin" for each call that the latest start has made about the account.
  Texts AccountCalls() const {
    Texts calls;
    for (const std::string& line : Split(RunLog(), '\n')) {
      size_t start = line.find("Request ");
      // The space before the name keeps out paths that merely contain it further in. "Request POST
      // to account/silentLogin" loses its first 8 characters and its " to ", which leaves "POST
      // account/silentLogin".
      if (start == line.npos || !(Contains(line, " account/") || Contains(line, " user/")))
        continue;
      calls.push_back(ReplaceAll(line.substr(start + 8), " to ", " "));
    }
    return calls;
  }

  Hashtable UserPrefs() const { return StoredTable(DataFolder(), "user-prefs"); }
  Json KeyValues() const { return Json::Parse(ReadTextFile(DataFolder() / "key-values.json")); }
  // The file's values are themselves JSON texts, hence the second parse. An absent key is parsed
  // as null.
  Json Stored(std::string_view key) const { return Json::Parse(KeyValues()[key].Or("null")); }
  int AccountId() const { return Stored("analytics.user_prop")["account_id"].AsInt(); }
  // Matches the end of the stored name, so a test need not know what precedes it. The first match
  // wins, and none at all throws.
  std::string Secret(std::string_view key) const {
    Json keychain = Json::Parse(ReadTextFile(DataFolder() / "keychain.json"));
    for (const auto& [name, value] : keychain.Members()) {
      if (name.ends_with(key)) return value.AsText();
    }
    throw std::runtime_error(fmt::format("No secret '{}'", key));
  }

  service::ServerOptions ServiceOptions() const {
    return {.dataDir = scratch / "service",
            .filesDir = BuildFolder() / "content",
            .siteDir = BuildFolder() / "site"};
  }

  TemporaryFolder scratch;

 private:
  // Where the latest run begins in the log, which keeps the earlier runs' lines too.
  size_t _logStart = 0;
};

// The menu's opening turn is no part of the start-up.
Texts StartUpEvents(const Path& dataFolder) {
  // Left in, these events would upset the exact lists and the positions that the tests count on.
  Texts events = StoredEvents(dataFolder);
  std::erase(events, "outdoor_scroll");
  return events;
}

TEST_F(StartupJourney, FirstLaunchRelaunchAndUpdate) {
  RunThroughStartUp();
  EXPECT_THAT(AccountCalls(), ElementsAre("GET account/logout", "POST account/silentSignup",
                                          "POST account/silentLogin", "GET user/whoami",
                                          "GET account/devices", "POST account/devices"));
  EXPECT_THAT(RunLog(), ContainsRegex("Status: OK.*launch_first_time.*session_start"));
  // A test's group is the account's, so the web app's tests wait for it.
  EXPECT_THAT(RunLog(), ContainsRegex("GET to user/whoami(.|\n)*GET to abtest"));
  // The secret is itself a JSON object, and the token is the value of its first member.
  std::string token = Json::Parse(Secret("velmo_token_second1")).Members().at(0).second.AsText();
  for (const std::string& secret : {token, Secret("service-cookie"), std::string("app-panel")}) {
    EXPECT_THAT(LogText(), Not(HasSubstr(secret)));
  }
  EXPECT_EQ(Stored("brio.last_store_data")["Key"].Or(""), "zolt");
  EXPECT_THAT(Stored("brio.user_version_data_url").Or(""), EndsWith("/content"));
  EXPECT_THAT(StartUpEvents(DataFolder()), ElementsAre("app_install", "cohort", "start_version",
                                                       "start_session", "user_id", "quit_app"));
  EXPECT_EQ(UserPrefs().Get("app-session", 0), 1);
  EXPECT_EQ(UserPrefs().Get("app-session-brio-to-zolt", 0), 1);
  EXPECT_THAT(UserPrefs().Get("appAllVersions", Texts()), ElementsAre("0", "1.0"));
  std::string deviceId = UserPrefs().Get("device-id", "");
  EXPECT_THAT(deviceId, MatchesRegex("[-0-9a-f]{36}"));
  int account = AccountId();

  RunThroughStartUp();
  // The account made by the first run is used again: a login, but no logout or signup.
  EXPECT_THAT(AccountCalls(),
              ElementsAre("POST account/silentLogin", "GET account/devices", "GET user/whoami"));
  EXPECT_THAT(RunLog(), Not(ContainsRegex("Events: [^|]*launch_first_time")));
  EXPECT_EQ(UserPrefs().Get("app-session", 0), 2);
  EXPECT_FALSE(UserPrefs().Get("IsOldUser", false));

  RunThroughStartUp({"--app-version", "1.1"});
  // The "0" that heads the stored list of versions is not among those reported, so the lowest is
  // 1.0.
  EXPECT_THAT(LastUploaded("session_start"),
              HasSubstr(R"("min_app_version":"1.0","all_app_versions":"1.0, 1.1")"));
  EXPECT_EQ(UserPrefs().Get("app-session", 0), 3);
  EXPECT_TRUE(UserPrefs().Get("IsOldUser", false));
  EXPECT_THAT(UserPrefs().Get("appAllVersions", Texts()), ElementsAre("0", "1.0", "1.1"));
  EXPECT_EQ(UserPrefs().Get("device-id", ""), deviceId);
  EXPECT_EQ(AccountId(), account);
  // The first six events are the first run's, checked above. Of the five left, two are the
  // relaunch's and three the update's, which adds current_version.
  Texts events = StartUpEvents(DataFolder());
  EXPECT_THAT(
      Texts(events.begin() + 6, events.end()),
      ElementsAre("start_session", "quit_app", "start_session", "current_version", "quit_app"));
  EXPECT_EQ(StoredRows(DataFolder()).back().Get("param_int_9", 0), account);
}

TEST_F(StartupJourney, DamagedPreferencesAndSecretsStartAfresh) {
  RunThroughStartUp();
  int account = AccountId();
  Path store = StoreFile(DataFolder(), "user-prefs");
  // Half a file cannot be read as a whole table. The keychain below keeps its names but gets
  // values that are not JSON, so its entries are found and then fail to parse.
  resize_file(store, file_size(store) / 2);
  Json keychain = Json::Parse(ReadTextFile(DataFolder() / "keychain.json")), garbage;
  for (const auto& [name, _] : keychain.Members()) garbage.Set(name, "{]");
  ReplaceFile(DataFolder() / "keychain.json", AsBytes(garbage.Dump()));

  RunThroughStartUp();
  // The count begins again at 1 and a new account is made, as nothing of the old one could be
  // read.
  EXPECT_EQ(UserPrefs().Get("app-session", 0), 1);
  EXPECT_NE(AccountId(), account);
}

TEST_F(StartupJourney, OnlyThePredecessorsDataIsEverWiped) {
  Path drawing = DataFolder() / "files/drawing.png";
  // Writes an empty file, then starts and kills the program three times, so that no run gets an
  // orderly quit. True if the file is still there.
  auto survivesKilledRuns = [&] {
    ReplaceFile(drawing, {});
    for (int run = 0; run < 3; ++run) {
      Start();
      Kill();
    }
    return exists(drawing);
  };
  EXPECT_TRUE(survivesKilledRuns());
  EXPECT_FALSE(UserPrefs().Get("user_updated_from_brio", false));

  // Preferences holding nothing but a session count are taken for the predecessor's. The start
  // wipes the files yet carries the count on, from 5 to 6, and sets a flag; the last check shows
  // that later starts wipe nothing more.
  ReplaceFile(StoreFile(DataFolder(), "user-prefs"),
              formats::BinMsg::Encode(Hashtable{{"app-session", 5}}));
  Start();
  Kill();
  EXPECT_FALSE(exists(drawing));
  EXPECT_TRUE(UserPrefs().Get("user_updated_from_brio", false));
  EXPECT_EQ(UserPrefs().Get("app-session", 0), 6);
  EXPECT_TRUE(survivesKilledRuns());
}

TEST_F(StartupJourney, TheFirstStartCompletesWhenALateBackendComesUpOverTls) {
  Path host = MakeIdentity(scratch / "host.pem"), client = MakeIdentity(scratch / "client.pem");
  service::ServerOptions options = ServiceOptions();
  options.tls = {host, host, client};
  service::Server backend(options);
  // Starting and stopping at once yields an address where nothing listens yet. The same server
  // object comes up there later.
  backend.Start();
  backend.Stop();

  Start({"--server", backend.Address(), "--server-ca", host, "--client-cert", client});
  // Long enough for the first attempts to fail, so the start-up can complete only by trying again.
  Do("wait 25");
  EXPECT_THAT(AccountCalls(), IsEmpty());
  backend.Start();
  PlayUntilLogged(Uploaded);
  PlayUntilLogged("Updated resource");
  Quit();
  EXPECT_THAT(RunLog(), HasSubstr("Status: OK"));
  EXPECT_GT(AccountId(), 0);
}

TEST_F(StartupJourney, AServerThatRefusesOrNeverAnswersHoldsNothingUp) {
  TestServer server;
  // Whatever has no answer of its own below is held open without a reply.
  server.On("*", {.hold = true});
  server.On("/", {});
  server.On("/generate_204", {.status = 204});
  server.On("/api/device_groups", {.body = R"({"error":{"code":7,"message":"Closed"}})"});
  Start({"--server", server.Address()});
  // Waits for both kinds of trouble: the refusal has been logged, and a request that gets no
  // answer has arrived. Only then does quitting show that neither blocks it.
  PlayUntil([&] { return Contains(RunLog(), "Closed") && !server.Requests("/v1/*").empty(); });
  Quit();
  EXPECT_THAT(Summary(StoredRows(DataFolder()).at(4)),
              StartsWith("error|AbTestsRecipient||Closed"));
}

}  // namespace
