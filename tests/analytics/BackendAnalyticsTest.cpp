/*
 * Runs the backend analytics services against a local test server and checks what they queue,
 * upload, store and log. Launch builds new services over storage that survives from the run
 * before; Start initialises them and waits until the network is quiet. Send then puts in one
 * event, and Queue reads back what waits for upload. Because the queue outlasts a Launch, some
 * tests empty it between runs and others rely on its being kept.
 */
#include "analytics/backend/AnalyticsService.h"
#include "analytics/backend/LumoAbTests.h"
#include "engine/net/Network.h"
#include "server/TestServer.h"
#include "support/EngineTest.h"

using namespace VezodOdod::Ravo;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using VezodOdod::PlayerService::PlayerServiceAddress;
using VezodOdod::PlayerService::PlayerServiceRequest;

namespace {

// Refuses its test a variant, so test 4 below is not asked for and falls back to "Four_offline".
class NobodysTest : public Owner, public IAbTestVariantHandler {
  Task<bool> CanGet() override { return Completed(false); }
  ENGINE_TYPE(NobodysTest, Owner);
};

class BackendAnalyticsTest : public EngineTest {
 protected:
  BackendAnalyticsTest() {
    server.On("/", {});
    server.On("/track", {.body = "1"});
    Answer("events",
           "[{Name: a, Enabled: true}, {Name: b, Enabled: true}, {Name: off}, "
           "{Name: ab_test, Enabled: true}]");
  }

  void Answer(const std::string& path, std::string_view dataYaml) {
    server.On("/v1/" + path, {.body = Json(Json::Map{{"Data", Json::ParseYaml(dataYaml)}}).Dump()});
  }

  // A new run, with these fields in its configuration. Nothing is uploaded unless it is forced.
  void Launch(const std::string& fields = "") {
    services.reset();
    Restart();
    Application::Launch().server = server.Address();
    Application::Launch().driven = false;
    Json data = Json::ParseYaml(
        "{address: /track, token: OWN, commonMoreAppsToken: SHARED, sendDelay: 9999, " + fields +
        "}");
    _config = FromJson<std::shared_ptr<AnalyticsConfig>>(data);

    ContainerBuilder builder;
    builder.RegisterInstance(
        std::make_shared<PlayerServiceRequest>(server.Address("/v1/"), Bytes(), false, 60000));
    builder.RegisterInstance(std::make_shared<InternetChecker>(60, 1));
    builder.RegisterInstance(std::make_shared<KeychainDevices>(KeychainConfigs()));
    builder.Register<RavoRequests>(PlayerServiceAddress());
    builder.Register<GameCustomDataService>();
    builder.Register<LumoAbTests>();
    _config->Install(builder);
    services = builder.Build();
    The<AnalyticsService>().Initialize();
    The<GameCustomDataService>().RavoInitialized();
  }
  void Start() {
    Await(The<AnalyticsService>().InitAsync());
    Settle();
  }
  // Lets all requests end, and what follows from them.
  void Settle() {
    // Three quiet frames in a row are needed, and pending work sets the count back to 0. A single
    // quiet frame could lie between the end of a request and the next one that follows from it.
    int quietFrames = 0;
    RunUntil([&] { return (quietFrames = BackgroundWork::IsPending() ? 0 : quietFrames + 1) > 2; });
  }
  void Send(const std::string& name, const Json::Map& params = {}) {
    The<EventService>().SendEvent(name, params);
    Settle();
  }

  template <class T>
  T& The() {
    return services->Resolve<T>();
  }
  // Each queued event's name with the values of these properties.
  std::vector<std::string> Queue(std::initializer_list<const char*> properties = {}) {
    std::vector<std::string> lines;
    for (const auto& [_, record] : The<EventDataService>().TempEventData()) {
      lines.push_back(record["event"].AsText());
      for (const char* name : properties) {
        lines.back() += " " + ReplaceAll(record["properties"][name].Dump(), "\"", "");
      }
    }
    return lines;
  }
  std::string GroupNames() {
    return Json(The<EventDataService>().UserProperty())["ab_tests_group_names"].Or("unset");
  }
  std::vector<std::string> TestsAskedFor() {
    std::vector<std::string> ids;
    // "/v1/abtest/" is 11 characters long, so "/v1/abtest/5" gives "5".
    for (const auto& request : server.Requests("/v1/abtest/*"))
      ids.push_back(request.path.substr(11));
    return ids;
  }

  TestServer server;

 private:
  std::shared_ptr<AnalyticsConfig> _config;

 protected:
  std::unique_ptr<ServiceContainer> services;
};

// The runs build on each other. The first null finds nothing stored and uses the app's own token;
// the last repeats both panels, which the run before it had stored. An empty Json object is an
// answer too, and queues nothing.
TEST_F(BackendAnalyticsTest, TheServersRoutingChoosesThePanelsAndIsRemembered) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"null", {"a OWN 1"}},
      {"{Json: {}}", {}},
      {"{Json: {CommonMoreAppsOnly: true}}", {"a SHARED 0"}},
      {"{Json: {BothPanels: true, AppPanelOnly: true}}", {"a OWN 1", "a SHARED 1"}},
      {"null", {"a OWN 1", "a SHARED 1"}},
  };
  for (const auto& [routing, expected] : cases) {
    Answer("store/getData", routing);
    Launch();
    // The queue is stored across runs, so it is emptied to leave this run's events alone.
    The<EventDataService>().SetTempEventData({});
    Start();
    Send("a");
    EXPECT_EQ(Queue({"token", "idx"}), expected) << routing;
  }
}

// One of five events gets through. "off" is not enabled, "A" differs from the listed "a" by case,
// and the two "a" events bring a session or user property that is added anyway. On "b", outer is
// still 1, since the refused second value did not replace it.
TEST_F(BackendAnalyticsTest, DropsForbiddenEventsAndThoseWithAPropertyTwice) {
  Launch();
  Start();
  EventService& events = The<EventService>();
  events.AddExternalProperty("outer", 1);
  EXPECT_THROW(events.AddExternalProperty("outer", 2), std::invalid_argument);
  events.SetUserProperty("user", 3);
  Send("off");
  Send("A");
  Send("a", {{"session", 9}});
  Send("a", {{"user", 9}});
  Send("b", {{"own", 4}});
  EXPECT_THAT(Queue({"outer", "user", "own", "session"}), ElementsAre("b 1 3 4 1"));
}

TEST_F(BackendAnalyticsTest, WithoutAFreshListOfEventsTheLastOneStands) {
  Launch();
  Start();
  // Both an error status and a body that is not JSON must leave the stored list in force: "a" is
  // still let in and "off" still kept out.
  for (TestServer::Reply fault : {TestServer::Reply{.status = 500}, {.body = "<html>"}}) {
    server.On("/v1/events", fault);
    Launch();
    The<EventDataService>().SetTempEventData({});
    Start();
    Send("a");
    Send("off");
    EXPECT_THAT(Queue(), ElementsAre("a"));
  }
  EXPECT_THAT(server.Requests("/v1/store/getData"), SizeIs(3));
  EXPECT_THAT(LogText(), HasSubstr("[AnalyticsService] The allowed events are not known"));
}

TEST_F(BackendAnalyticsTest, OfflineEventsOfAnUnstartedRunAreReplayedInOrderByTheNext) {
  for (const char* name : {"b", "a"}) {
    Launch();
    Network::SetReachability(Network::Reachability::None);
    Send(name, {{"n", name}});
  }
  Network::SetReachability({});
  // Events stay queued until their upload is answered, so with the answer held none can leave
  // while the queue is checked.
  server.On("/track", {.hold = true});
  Await(The<AnalyticsService>().InitAsync());
  RunUntil([&] { return Queue().size() == 2; });
  EXPECT_THAT(Queue({"n"}), ElementsAre("b b", "a a"));
  EXPECT_THAT(The<EventDataService>().SavedEventsBeforeInit(), IsEmpty());
}

// A queue within the limit goes whole; a longer one sends half, rounded up: 101 events over a
// limit of 100 send 51 and keep 50. The server refuses with 500, yet the sent part leaves the
// queue.
TEST_F(BackendAnalyticsTest, ALongQueueGoesInHalvesAndEvenARefusedBatchOnlyOnce) {
  server.On("/track", {.status = 500});
  const struct {
    int limit, queued;
    size_t sent;
  } cases[] = {{100, 100, 100}, {100, 101, 51}, {5, 6, 3}, {0, 2, 1}};
  for (auto [limit, queued, sent] : cases) {
    Launch(fmt::format("maxSyncEvents: {}", limit));
    Json::Map queue;
    for (int i = 0; i < queued; ++i)
      queue.emplace_back(std::to_string(i), Json::Map{{"event", "a"}});
    The<EventDataService>().SetTempEventData(queue);
    Await(The<EventService>().SendEventsForced());
    EXPECT_THAT(Json::Parse(server.Requests("/track").back().body).Items(), SizeIs(sent));
    EXPECT_THAT(Queue(), SizeIs(queued - sent));
  }
}

// Two events are queued while the first upload hangs, since "a" leaves only with the answer. A
// second forced upload meanwhile ends without a request of its own, and after the release "b" is
// left.
TEST_F(BackendAnalyticsTest, AnEventThatComesDuringAnUploadWaitsForTheNext) {
  Launch();
  Start();
  Send("a");
  server.On("/track", {.hold = true});
  Task<> upload = The<EventService>().SendEventsForced();
  RunUntil([&] { return !server.Requests("/track").empty(); });
  // Not through Send, whose Settle would wait for the held answer.
  The<EventService>().SendEvent("b");
  RunUntil([&] { return Queue().size() == 2; });
  Await(The<EventService>().SendEventsForced());
  server.Release();
  Await(upload);

  EXPECT_THAT(Queue(), ElementsAre("b"));
  ASSERT_THAT(server.Requests("/track"), SizeIs(1));
  EXPECT_THAT(server.Requests("/track")[0].body, HasSubstr(R"("token":"OWN")"));
  Step();
  // The request is logged, but without the token that was sent in it.
  EXPECT_THAT(LogText(), AllOf(HasSubstr("JsonString"), Not(HasSubstr("OWN"))));
}

TEST_F(BackendAnalyticsTest, AnUploadIsLoggedByItsStartAndLengthAndAHugeAnswerIsNotRead) {
  Launch();
  Start();
  const std::string page(100'000, 'p'), answer(1 << 20, 'r');
  for (const std::string& reply : {std::string("1"), answer}) {
    Send("a", {{"page", page}});
    server.On("/track", {.body = reply});
    size_t before = LogText().size();
    Await(The<EventService>().SendEventsForced());
    Step();
    std::string logged = LogText().substr(before);
    // The answer is searched for by its first 1000 letters, which finds a partial copy as well;
    // the length limit below does the same for the page.
    EXPECT_THAT(logged, AllOf(Not(HasSubstr(page)), Not(HasSubstr(answer.substr(0, 1000)))));
    EXPECT_LT(logged.size(), 4000u);
    // A batch is posted once, whatever comes of it.
    EXPECT_THAT(Queue(), IsEmpty());
  }
  EXPECT_THAT(LogText(), HasSubstr("Events: a | JsonString: [{\"event\":\"a\""));
}

// A number is stored where the services expect other shapes. They must start in spite of it, with
// the session at 1.
TEST_F(BackendAnalyticsTest, DamagedStoredStateStartsAfresh) {
  for (const char* key : {"user_pref", "user_prop", "test_events", "event_queue_key"}) {
    KeyValueStorage("analytics").Save(key, Json(7));
  }
  KeyValueStorage("abtest_data").Save("selected_abtest", Json(7));
  Launch();
  Start();
  Send("a");
  EXPECT_THAT(Queue({"session"}), ElementsAre("a 1"));
}

// Test 1 gets index 1, the second of its variants, and is not asked for again, nor does its
// repeated entry add a request. Test 2 is disabled and test 3 has index -1, so both stay without a
// group and are asked for in the next run too. "Forced" is not used.
TEST_F(BackendAnalyticsTest, AsksForAConfiguredTestUntilItHasAGroup) {
  Answer("abtest/1", "{Enabled: true, Variant: 1, Variants: [{Data: One_A}, {Data: One_B}]}");
  Answer("abtest/2", "{Enabled: false, Variants: [{Data: Two_A}]}");
  Answer("abtest/3", "{Enabled: true, Variant: -1, Variants: [{Data: Three_A}]}");
  for (int run = 0; run < 2; ++run) {
    Launch(R"(abTestConfigs: [
        {name: One, id: 1, enableTesting: true, selectedVariantForTesting: Forced}, {id: 1},
        {name: Two, id: 2}, {name: Three, id: 3},
        {name: Four, id: 4, variantHandler: {type: NobodysTest}}])");
    Start();
  }
  EXPECT_THAT(TestsAskedFor(), ElementsAre("1", "2", "3", "2", "3"));
  EXPECT_THAT(Queue({"test_name", "group_name"}), ElementsAre("ab_test One One_B"));
  EXPECT_EQ(GroupNames(), "One_B");
  EXPECT_EQ(The<ABTestService>().GetAbTestVariant(3), "");
  EXPECT_EQ(The<ABTestService>().GetAbTestVariant(4), "Four_offline");
}

// Test 3 has a stored group and test 4 is not enabled, so neither is asked for. Test 5 names no
// index and gets the first variant; test 6 names index 1 in a list of one, gets no group and is
// asked for again. A test's name is its group's up to the last underscore: "A_B_C" belongs to
// "A_B".
TEST_F(BackendAnalyticsTest, TheWebAppsTestsAreAskedForAndReportedOnce) {
  KeyValueStorage("LumoAbTest").Save("selected_abtest", Json(Json::Map{{"3", "A_B_C"}}));
  Answer("abtest",
         "[{Id: 3, Enabled: true}, {Id: 4}, {Id: 5, Enabled: true}, {Id: 6, Enabled: true}]");
  Answer("abtest/5", "{Enabled: true, Variants: [{Data: Menu_B}]}");
  Answer("abtest/6", "{Enabled: true, Variant: 1, Variants: [{Data: Six_A}]}");
  for (int run = 0; run < 2; ++run) {
    Launch();
    Start();
    Await(The<LumoAbTests>().StartAsync({}));
    Settle();
  }
  EXPECT_THAT(TestsAskedFor(), ElementsAre("5", "6", "6"));
  EXPECT_THAT(Queue({"test_name", "group_name"}),
              ElementsAre("ab_test A_B A_B_C", "ab_test Menu Menu_B"));
  EXPECT_EQ(GroupNames(), "A_B_C, Menu_B");
  EXPECT_EQ(The<ABTestService>().GetAbTestVariant(5), "Menu_B");

  The<LumoAbTests>().InjectAbTestVariant("Menu_C");
  EXPECT_EQ(The<LumoAbTests>().ActiveAbTest().Value()->Names(), "A_B_C, Menu_C");

  Answer("abtest", "null");
  Launch();
  EXPECT_THROW(Await(The<LumoAbTests>().StartAsync({})), DecodeError);
  EXPECT_FALSE(The<LumoAbTests>().AbTestsSyncronized);
}

// Texts without a numeric major and minor are passed over, but at least one readable version is
// needed. Numbers are compared whole: 1.2 and 1.21 differ although one begins with the other.
TEST(LumoAbTestsTest, ComparesVersionsByMajorAndMinor) {
  EXPECT_TRUE(LumoAbTests::HasOnlyOneMinorVersion({"1.2", "1.2.7", "beta", "3", "4.x"}));
  EXPECT_FALSE(LumoAbTests::HasOnlyOneMinorVersion({"1.2", "1.21"}));
  EXPECT_THROW(LumoAbTests::HasOnlyOneMinorVersion({"beta"}), std::runtime_error);
}

}  // namespace
