/*
 * Plays the part of a web page to the app's page bridge and checks both directions of the talk
 * between them. A test builds a WebApp around a FakePage, sends messages as the page with Say or
 * SayRaw, lets time pass with Step, RunFor, RunUntil or Await, then reads what the app sent back
 * from page->received, the log, the scripted phone or a listener. Replies are matched to requests
 * by reqId, so many tests choose an id and look for it again. The fixtures build on one another:
 * the base one owns page, config and app, and two derived ones add a local server with browser
 * tabs, or extra views for a stripe and stickers. Stored values and device settings live outside
 * the app object, which is why some tests tear the app down and build it again.
 */
#include "FakePage.h"
#include "core/app/DeviceProperties.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Device.h"
#include "engine/device/Links.h"
#include "engine/device/Phone.h"
#include "server/TestServer.h"
#include "support/EngineTest.h"
#include "webapp/bridge/AdsAnalytics.h"
#include "webapp/bridge/UserGroupInfo.h"
#include "webapp/bridge/WebApp.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using namespace webapp;

namespace {

// The fixture owns page through a raw pointer and lends it to app, so app has to go first and the
// page after it.
class BridgeTest : public EngineTest {
 protected:
  BridgeTest() { Build(); }

  // Kept apart from the constructor so that a test can start the app a second time. It overwrites
  // page without deleting it, so the earlier page must already be gone, either through TearDown or
  // by hand.
  void Build() {
    page = new FakePage;
    config = std::make_shared<WebViewConfig>();
    config->SetLumoAddress("https://page.test/");
    // The factory lambda reads the page member when it is called, not when it is made, so page has
    // to be set before the app asks for its view.
    app =
        std::make_unique<WebApp>(config, LumoServices{}, nullptr, nullptr, [this] { return page; });
    app->Initialize();
  }

  // The page's last message of that name.
  WebViewMessage Last(std::string_view name) {
    // Searches from the newest message back, so a name sent several times gives its latest use. A
    // missing name records a failure and returns an empty message, which lets the caller's further
    // checks run instead of crashing.
    for (auto it = page->received.rbegin(); it != page->received.rend(); ++it) {
      if (it->eventName == name) return *it;
    }
    ADD_FAILURE() << "The page was sent no " << name;
    return {};
  }

  // Also called in the middle of tests that need a fresh app. It leaves page pointing at the
  // deleted object, so such a test must call Build before it ends, or the closing TearDown would
  // delete the page twice.
  void TearDown() override {
    if (app) app->Dispose();
    app.reset();
    delete page;
  }

  FakePage* page;
  std::shared_ptr<WebViewConfig> config;
  std::unique_ptr<WebApp> app;
};

TEST_F(BridgeTest, ASilentPageIsReloadedUntilItAsksForItsData) {
  EXPECT_FALSE(page->shown);
  EXPECT_TRUE(page->clickThrough);
  EXPECT_EQ(page->background, Color(0, 0, 0, 0));
  // Thirteen silent seconds give three loads of the same address: the first one and two retries.
  RunFor(13);
  EXPECT_THAT(page->loads,
              ElementsAre("https://page.test/", "https://page.test/", "https://page.test/"));

  // Asking for data is the sign of life that ends the retries: twenty more seconds leave the count
  // at three.
  page->Say("getData", "r1");
  RunFor(20);
  EXPECT_EQ(page->loads.size(), 3);
  WebViewMessage data = Last("data");
  EXPECT_EQ(data.reqId, "r1");
  EXPECT_EQ(data.instance, "page");
  std::vector<std::string> keys;
  for (const auto& [key, value] : data.payload.Members()) keys.push_back(key);
  // ElementsAre checks the order as well as the names, so a key that is added, dropped or moved in
  // the snapshot fails here.
  EXPECT_THAT(
      keys, ElementsAre("mixpanelToken", "applicationId", "applicationVersion", "deviceId",
                        "accountId", "accountIdLoaded", "VJWT", "VJWTloaded", "RavoHost", "session",
                        "locale", "abTest", "abTestLoaded", "country", "deviceOS", "deviceModel",
                        "deviceProcessorType", "deviceProcessorCount", "variant", "isOldUser",
                        "versions", "sandbox"));
  // The account id is 0 together with accountIdLoaded false, so a page can tell an id that has not
  // been loaded from a real value.
  EXPECT_EQ(data.payload["accountId"], Json(0));
  EXPECT_EQ(data.payload["accountIdLoaded"], Json(false));
  EXPECT_EQ(data.payload["VJWTloaded"], Json(true));

  // A second snapshot before a new request answers nobody.
  app->Service().SendCurrentDataToLumo();
  EXPECT_EQ(Last("data").reqId, "");
}

TEST_F(BridgeTest, APlacementOpensOnlyWhenThePageAsksAndEndsWhenItCloses) {
  // The task is kept and not awaited, because it stays open until the page declines or, once
  // opened, closes. The request has already reached the page when the call returns, with no step
  // in between.
  Task<bool> start = app->Service().ShowOnPlacementAsync("mainScreenStart", {});
  WebViewMessage asked = Last("openPageByPlacement");
  EXPECT_EQ(asked.instance, "lumo");
  // The app makes this id itself, and the page must send the same one back to accept or decline.
  EXPECT_EQ(asked.reqId.size(), 36);
  EXPECT_EQ(asked.payload,
            Json(Json::Map{{"placement", "mainScreenStart"}, {"contentId", nullptr}}));

  // Pending, it is not asked again; another name is.
  page->received.clear();
  // The second call for the same name ends with false while the first task goes on waiting.
  EXPECT_FALSE(Await(app->Service().ShowOnPlacementAsync("mainScreenStart", {})));
  EXPECT_TRUE(page->received.empty());

  // An answer with another id belongs to some other request and must not open the page for this
  // one.
  page->Say("openBrowser", "an-older-id");
  EXPECT_FALSE(page->shown);
  page->Say("openBrowser", asked.reqId);
  EXPECT_TRUE(page->shown);
  EXPECT_EQ(Last("open").reqId, asked.reqId);
  // Opening the page does not finish the task; its result comes with the close below.
  EXPECT_TRUE(start.IsRunning());

  page->received.clear();
  page->Say("close", "c1");
  Step();
  EXPECT_FALSE(page->shown);
  EXPECT_TRUE(Await(start));
  // TakeNames hands over the names and empties the list, as the size check after it shows.
  EXPECT_THAT(page->TakeNames(), ElementsAre("close", "close"));
  EXPECT_EQ(page->received.size(), 0);

  // Shown once, it may be asked for again; a declined one ends with false.
  Task<bool> again = app->Service().ShowOnPlacementAsync("mainScreenStart", {});
  // The id is read from the new request, since the one accepted earlier is used up.
  page->Say("cancelBrowser", Last("openPageByPlacement").reqId);
  EXPECT_FALSE(Await(again));
  EXPECT_FALSE(page->shown);
}

// The menu may ask for its start while the page is still loading, before it can take a message.
TEST_F(BridgeTest, APlacementAskedBeforeThePageIsReadyIsAskedAgainOnceItIs) {
  // While running is false, nothing the app sends lands in received. The placement request must
  // therefore outlast this second without being lost or counted as declined.
  page->running = false;
  Task<bool> start = app->Service().ShowOnPlacementAsync("mainScreenStart", {});
  RunFor(1);
  EXPECT_TRUE(page->received.empty());
  page->running = true;
  page->Say("getData", "r1");
  page->Say("ready", "r2");
  Step();
  WebViewMessage asked = Last("openPageByPlacement");
  page->Say("cancelBrowser", asked.reqId);
  EXPECT_FALSE(Await(start, 1));
  // The data reply comes first and the placement request follows once, so becoming ready does not
  // send the request twice.
  EXPECT_THAT(page->TakeNames(), ElementsAre("data", "openPageByPlacement"));
}

TEST_F(BridgeTest, APlacementEndsWithItsTokenOrWhenThePageIsLost) {
  CancellationSource cancel;
  // This wait is ended by its caller's token, the one below by the loss of the page. Both give
  // false, and both have to leave PlacementBlockers empty as well as finish the task.
  Task<bool> waiting = app->Service().ShowOnPlacementAsync("appFocus", cancel.Token());
  cancel.Cancel();
  EXPECT_FALSE(Await(waiting));

  Task<bool> lost = app->Service().ShowOnPlacementAsync("islandLoaded", {});
  page->Lost();
  EXPECT_FALSE(Await(lost));
  EXPECT_TRUE(app->ViewService().PlacementBlockers.empty());
}

// Without a display the page would be waited for until the next try at loading it.
TEST_F(BridgeTest, APlacementIsDeclinedAtOnceWhereNoPageCanBeShown) {
  page->showsPages = false;
  Task<bool> declined = app->Service().ShowOnPlacementAsync("islandLoaded", {});
  // Nothing steps the engine between the call and this check, so the refusal must come within the
  // call itself. ASSERT stops the test here, before Await could sit waiting on an unfinished task.
  ASSERT_TRUE(declined.IsDone());
  EXPECT_FALSE(Await(declined));
  EXPECT_TRUE(app->ViewService().PlacementBlockers.empty());
  EXPECT_THAT(page->TakeNames(), testing::Not(testing::Contains("openPageByPlacement")));
}

TEST_F(BridgeTest, ThePagesStorageOutlivesARestartAndKeepsEveryCharacter) {
  // Holds characters that break careless quoting: both kinds of quote, a backslash, CR and LF,
  // U+2028, which JavaScript has treated as a line end, and a character that needs two UTF-16
  // units.
  const std::string awkward = "it's \"quoted\", back\\slashed,\r\nbroken\u2028and \U0001F600";
  // The key's name is written "Key" here and "key" in the next message, and the reads below call
  // it "anyName"; all of these must work.
  page->Say("storageSet", "", Json::Map{{"Key", "a"}, {"value", "1"}});
  page->Say("storageSet", "", Json::Map{{"key", "awkward"}, {"value", awkward}});
  // TearDown's steps are done by hand, with Restart put in before Build. The page must be deleted
  // here because Build replaces the pointer.
  app->Dispose();
  app.reset();
  delete page;
  Restart();
  Build();

  // "never" was not stored, so its reply carries empty text and no error. Each read has its own
  // id, which shows that the reply belongs to this read and not to the one before.
  for (auto [key, value] : {std::pair{"a", "1"}, {"awkward", awkward.c_str()}, {"never", ""}}) {
    page->Say("storageGet", std::string("g-") + key, Json::Map{{"anyName", key}});
    WebViewMessage reply = Last("storageReturn");
    EXPECT_EQ(reply.reqId, std::string("g-") + key);
    EXPECT_EQ(reply.payload["value"].AsText(), value) << key;
  }
}

TEST_F(BridgeTest, UnreadableMessagesAreLoggedWithoutTheirTextAndTheNextOneWorks) {
  const std::string token = "c2VjcmV0LXRva2Vu";
  page->SayRaw("zolt://message");
  // The token has 16 characters and the added "!" makes 17, the number expected in the log below.
  // "!" is not in the Base64 alphabet, so decoding fails, and the log may give the length but not
  // the text.
  page->SayRaw("zolt://message?data=" + token + "!");
  page->SayRaw("zolt://message?data=bnVsbA==");  // null, which is dropped quietly
  page->Say("applyVJWT", "", Json::Map{{"token", "A-token"}});
  page->Say("hideBanner", "", Json::Map{});
  std::string log = LogText();
  EXPECT_THAT(log, HasSubstr("message parse error"));
  EXPECT_THAT(log, HasSubstr("web view message parse error (17 characters)"));
  EXPECT_THAT(log, Not(HasSubstr(token)));
  EXPECT_THAT(log, Not(HasSubstr("A-token")));
  // The line ends straight after the separator: for this event the name is logged and the payload,
  // which holds the token, is left out.
  EXPECT_THAT(log, HasSubstr("lumo message: applyVJWT | \n"));
  EXPECT_THAT(log, HasSubstr("'hideBanner' not handled"));

  page->Say("getData", "r2");
  EXPECT_EQ(Last("data").reqId, "r2");
}

TEST_F(BridgeTest, ThePagesAnalyticsEventsArePassedOnWholeOrNotAtAll) {
  std::vector<std::pair<std::string, Json::Map>> sent;
  app->ViewService().SendAnalyticsEvent = [&](const std::string& name, Json::Map properties) {
    sent.emplace_back(name, std::move(properties));
  };
  auto say = [this](std::string_view json) {
    // The event travels as JSON text wrapped in Base64 inside the message's own payload, so it is
    // decoded and parsed apart from the message around it.
    page->Say("mixpanelEvent", "", Json::Map{{"event", ToBase64(AsBytes(json))}});
  };
  // The properties come in two shapes, an object and a text that itself holds JSON. The value
  // "\"v\"" loses its inner quotes and becomes v, while "2" stays text and does not turn into a
  // number.
  say(R"({"eventName":"e","additionalProperties":[{"key":"k","value":"\"v\""},"{\"key\":\"n\",\"value\":\"2\"}"]})");
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].first, "e");
  EXPECT_EQ(Json(sent[0].second), Json(Json::Map{{"k", "v"}, {"n", "2"}}));

  // The four cases are a key given twice, no property list at all, a property that is neither
  // object nor text, and JSON that is cut off. In the first one the leading property is fine, yet
  // nothing may be sent.
  for (
      std::string_view damaged :
      {R"({"eventName":"e","additionalProperties":[{"key":"k","value":"1"},{"key":"k","value":"2"}]})",
       R"({"eventName":"e"})", R"({"eventName":"e","additionalProperties":[3]})", "{"}) {
    // Remembering the log's length lets each case be judged by its own new lines; otherwise the
    // first failure's message would satisfy all the later cases.
    size_t before = LogText().size();
    say(damaged);
    EXPECT_THAT(LogText().substr(before),
                HasSubstr("not correct cast webview message to analytics"))
        << damaged;
  }
  page->Say("mixpanelEvent", "", Json::Map{{"event", "not Base64!"}});
  // The count is still 1 from the good event at the top, so none of the damaged ones got through,
  // even in part.
  EXPECT_EQ(sent.size(), 1);
}

TEST_F(BridgeTest, ATokenIsPassedOnOnceUntilAnotherComes) {
  std::vector<std::string> applied;
  app->Messaging().ApplyVJWT.Add(this, [&](const std::string& token) { applied.push_back(token); });
  // Each token is compared with the last one passed on, not with all that came before. The empty
  // one is dropped, A goes through, the second A is dropped, B goes through, and the last A goes
  // through again because B came between.
  for (const char* token : {"", "A", "A", "B", "A"}) {
    page->Say("applyVJWT", "", Json::Map{{"token", token}});
  }
  EXPECT_THAT(applied, ElementsAre("A", "B", "A"));
}

TEST_F(BridgeTest, FirstValuesAreReadAsTheKindThatTheMessageNeeds) {
  std::vector<bool> flags;
  std::vector<std::vector<std::string>> lists;
  app->Messaging().RotateScreen.Add(this, [&](bool flag) { flags.push_back(flag); });
  app->Messaging().UrlSchemesToCheck.Add(
      this, [&](const std::vector<std::string>& ids) { lists.push_back(ids); });
  // Text, boolean and number forms of yes and no all end up as a bool. The key "v" has no meaning
  // of its own, as the message takes its first value whatever the name.
  for (Json value : {Json("true"), Json(true), Json(1), Json("false"), Json(false), Json(0)}) {
    page->Say("rotateScreen", "", Json::Map{{"v", value}});
  }
  EXPECT_THAT(flags, ElementsAre(true, true, true, false, false, false));

  // Takes the app's own handlers off this event, so that the test's listener is the one left to
  // receive the lists.
  app->Messaging().UrlSchemesToCheck.RemoveAllOf(&app->Service());
  page->Say("checkInstalledApps", "", Json::Map{{"ids", Json::List{"a", "b"}}});
  // Here the list arrives as JSON text instead of a real list, and must read the same.
  page->Say("checkInstalledApps", "", Json::Map{{"ids", R"(["a","b"])"}});
  EXPECT_THAT(lists, ElementsAre(ElementsAre("a", "b"), ElementsAre("a", "b")));
}

TEST_F(BridgeTest, AStoreIdFromThePageCannotChangeTheAddress) {
  std::vector<std::string> opened;
  Links::Opened().Add(this, [&](const std::string& address) { opened.push_back(address); });
  page->Say("openStore", "", Json::Map{{"id", "com.zolt.books&referrer=x"}});
  // "&" becomes %26 and "=" becomes %3D, so the whole text stays the value of id and cannot add a
  // second parameter to the query.
  EXPECT_THAT(opened, ElementsAre("market://details?id=com.zolt.books%26referrer%3Dx"));
}

}  // namespace

namespace {

TEST_F(BridgeTest, AnActivitysStartIsAPlacementThatIsNotAskedTwiceWhilePending) {
  Signals::Get<ActivityPlacementSignal>().Dispatch("level: Page1");
  // The first activity's request is still unanswered, so this one is dropped and not queued: the
  // list below holds Page1 alone.
  Signals::Get<ActivityPlacementSignal>().Dispatch("level: Page2");
  std::vector<Json> asked;
  for (const auto& message : page->received) {
    if (message.eventName == "openPageByPlacement") asked.push_back(message.payload);
  }
  EXPECT_THAT(
      asked,
      ElementsAre(Json(Json::Map{{"placement", "activityStart"}, {"contentId", "level: Page1"}})));
  // No island has been set yet, and the name is then "MainMenu".
  EXPECT_EQ(app->ViewService().PlacementName, "MainMenu");

  // Declining ends the pending request; without that, the next dispatch would be dropped like the
  // second one above.
  page->Say("cancelBrowser", Last("openPageByPlacement").reqId);
  app->Proxy().SetCurrentIsland("FairyTailsGame");
  Signals::Get<ActivityPlacementSignal>().Dispatch("level: Page2");
  EXPECT_EQ(Last("openPageByPlacement").payload["contentId"].AsText(), "level: Page2");
  EXPECT_EQ(app->ViewService().PlacementName, "FairyTailsGame");
}

}  // namespace

namespace {

TEST_F(BridgeTest, DamagedStoredValuesAreLoggedAndTheDefaultsUsed) {
  Phone::Script().installedApps = {"com.zolt.new"};
  // Both keys hold an object where a text and a list are expected. They are stored before the app
  // is built again, so that its start meets the damaged values.
  KeyValueStorage("lumoService").Save("debug_country", Json(Json::Map{{"not", "a text"}}));
  KeyValueStorage("installed_app_check")
      .Save("installed_app_key", Json(Json::Map{{"not", "a list"}}));
  TearDown();
  Build();
  EXPECT_THAT(LogText(), HasSubstr("The stored country is damaged"));
  // Set after the start and still reported, so the country falls back to the device's current
  // value when the snapshot is made.
  VelmoCore::Utils::DeviceData::DeviceProperties::DeviceCountry = "AT";
  page->Say("getData", "r1");
  EXPECT_EQ(Last("data").payload["country"].AsText(), "AT");

  // A new app is told of once, and every check is answered.
  for (int check = 0; check < 2; ++check) {
    page->Say("checkInstalledApps", "c" + std::to_string(check),
              Json::Map{{"ids", Json::List{"com.zolt.new", "com.zolt.other"}}});
    WebViewMessage answer = Last("installedApps");
    EXPECT_EQ(answer.reqId, "c" + std::to_string(check));
    EXPECT_EQ(answer.payload, Json(Json::Map{{"com.zolt.new", true}, {"com.zolt.other", false}}));
  }
  std::string log = LogText();
  size_t first = log.find("send event from web url_detected_download");
  EXPECT_NE(first, std::string::npos);
  // Searching on from just past the first hit proves that the second check, with the same app
  // still installed, logged no second event.
  EXPECT_EQ(log.find("send event from web url_detected_download", first + 1), std::string::npos);
}

}  // namespace

namespace {

// Counts its closes in the fixture's variable, because the tab itself is handed over to the app
// and may be gone by the time the test looks.
struct Tab : SafeBrowserTab {
  explicit Tab(int& closes) : closes(closes) {}
  void Close() override { ++closes; }
  int& closes;
};

class SubViewTest : public BridgeTest {
 protected:
  SubViewTest() {
    Application::Launch().server = server.Address();
    // A path without a host; the requests that reach the local server show that it is joined to
    // the launch address set just before.
    config->SetNotepadAddress("/notepad/");
    app->ViewService().OpenSafeTab = [this](const std::string& address) {
      opened.push_back(address);
      auto tab = std::make_unique<Tab>(closes);
      // The app owns the tab, so this pointer is good only as long as the app keeps it.
      last = tab.get();
      return tab;
    };
    server.Handle("/notepad/*", [this](const TestServer::Request&) {
      // Counts each request before comparing, so with answerOkAt at 4 three checks get 404 and the
      // fourth gets 200. A test sets a large number to keep the answer at no.
      return TestServer::Reply{.status = ++asked >= answerOkAt ? 200 : 404};
    });
  }

  TestServer server;
  std::vector<std::string> opened;
  Tab* last = nullptr;
  int closes = 0, asked = 0, answerOkAt = 4;
};

TEST_F(SubViewTest, TheServerIsAskedUntilItSaysYesThenTheTabCloses) {
  // The id has a space, a slash and a question mark because it becomes one part of the path.
  // Escaped, it is r%201%2Fx%3Fy; unescaped, the slash would split it and the question mark would
  // start a query.
  page->Say("openSubView", "r 1/x?y", Json::Map{{"url", "https://sign.in/"}});
  EXPECT_THAT(opened, ElementsAre("https://sign.in/"));
  RunUntil([&] { return closes == 1; }, 10);
  std::vector<TestServer::Request> requests = server.Requests("/notepad/*");
  ASSERT_EQ(requests.size(), 4);
  EXPECT_EQ(requests[0].target, "/notepad/r%201%2Fx%3Fy");
  EXPECT_EQ(requests[0].headers["accept"], "text/plain");
  EXPECT_THAT(LogText(), HasSubstr("auth check response not ok NotFound"));
  EXPECT_THAT(LogText(), HasSubstr("auth check response ok"));
}

// A yes that runs on past what a check's answer can be is no yes: the tab stays open.
TEST_F(SubViewTest, AYesLongerThanAnAnswerShouldBeIsRefused) {
  server.Handle("/notepad/*", [this](const TestServer::Request&) {
    // 64 << 10 is 65536. The first two replies are one character longer and are refused, the third
    // is exactly that long and is accepted, so the limit itself still counts as a yes.
    return TestServer::Reply{.body = std::string((64 << 10) + (++asked < 3 ? 1 : 0), 'y')};
  });
  page->Say("openSubView", "r1", Json::Map{{"url", "https://sign.in/"}});
  RunUntil([&] { return closes == 1; }, 10);
  EXPECT_EQ(asked, 3);
}

TEST_F(SubViewTest, AClosedTabIsToldOfAndItsCutOffLeavesALaterTabAlone) {
  answerOkAt = 1000;
  page->Say("openSubView", "s1", Json::Map{{"url", "https://sign.in/"}});
  // Plays the user closing the tab. The app does not call Close in turn, which is why closes can
  // still be 0 at the end.
  last->Finished();
  RunFor(0.6f);
  EXPECT_EQ(Last("svClose").reqId, "s1");
  RunFor(100);
  page->Say("openSubView", "s2", Json::Map{{"url", "https://sign.in/again"}});
  // By now about 350 seconds have passed since the first tab opened but 250 since the second, so a
  // cut-off still running for the first would have struck while the second is within its own.
  RunFor(250);
  // Past the first tab's cut-off, the second is still asked about.
  size_t before = server.Requests("/notepad/*").size();
  // Asks for two further requests, not one, so that a check already on its way when the count was
  // taken cannot pass for continued asking.
  EXPECT_TRUE(RunUntil([&] { return server.Requests("/notepad/*").size() > before + 1; }, 5));
  EXPECT_EQ(server.Requests("/notepad/*").back().target, "/notepad/s2");
  EXPECT_EQ(closes, 0) << "the first tab's cut-off has closed the second";
}

TEST_F(BridgeTest, ARotationAsksForThePairOfOrientationsResizesAndAnswers) {
  int resized = 0;
  app->ViewService().ScreenRotation().OnScreenRotation.Add(this, [&] { ++resized; });
  auto answers = [&] {
    return std::ranges::count_if(page->received, [](const auto& message) {
      return message.eventName == "rotationComplete";
    });
  };
  for (bool vertical : {true, false}) {
    page->Say("rotateScreen", vertical ? "up" : "across", Json::Map{{"vertical", vertical}});
    // Read straight after the message, so the orientations change at once and only the resize and
    // the answer wait. Both directions of a pair are allowed, which lets the device turn either
    // way up.
    const Device::Rotation& rotation = Device::ScreenRotation();
    EXPECT_EQ(rotation.portrait, vertical);
    EXPECT_EQ(rotation.portraitUpsideDown, vertical);
    EXPECT_EQ(rotation.landscapeLeft, !vertical);
    EXPECT_EQ(rotation.landscapeRight, !vertical);
    EXPECT_EQ(rotation.mode, Device::Rotation::Mode::Automatic);
    RunFor(0.25f);
    EXPECT_EQ(resized, 0);
    RunFor(0.1f);
    // The resize falls between 0.25 and 0.35 seconds after the request.
    EXPECT_EQ(resized, 1);
    // The window's own resizes are no turns asked for.
    Screen::Resized()();
    EXPECT_EQ(resized, 1);
    auto before = answers();
    RunFor(1.4f);
    // 0.35 + 1.4 makes 1.75 seconds without an answer, and the next 0.1 brings it. The page is
    // thus told well after the resize, not together with it.
    EXPECT_EQ(answers(), before);
    RunFor(0.1f);
    EXPECT_EQ(Last("rotationComplete").reqId, vertical ? "up" : "across");
    resized = 0;
  }

  // The same turn asked for twice is told and answered twice.
  page->Say("rotateScreen", "a", Json::Map{{"vertical", false}});
  page->Say("rotateScreen", "b", Json::Map{{"vertical", false}});
  RunFor(2);
  EXPECT_EQ(resized, 2);
  // Two answers from the loop and two from here. Resized counts 2 because the loop set it back to
  // 0 after its last turn.
  EXPECT_EQ(answers(), 4);
}

}  // namespace

namespace {

// Gives a finished task with whatever online holds, so a test can switch the connection off and on
// between two messages without waiting.
struct Online : IInternetChecker {
  Task<bool> IsInternetAvailable(bool) override { return Completed(online); }
  Task<> AwaitConnectionAsync() override { return {}; }
  bool online = true;
};

// Closing is noted and the object stays, so a test can still look at a view that the app has given
// up.
struct ClosablePage : FakePage {
  void Close() override { closed = true; }
  bool closed = false;
};

class ExtraViewsTest : public BridgeTest {
 protected:
  ExtraViewsTest() {
    app->ViewService().MakeExtraView = [this](const std::string& name) {
      // The fixture owns the views and the app gets a plain pointer. Each view has its own
      // allocation, so pointers and references to it stay good when the vector grows.
      auto& view = views.emplace_back(std::make_unique<ClosablePage>());
      names.push_back(name);
      return view.get();
    };
  }
  ClosablePage& ViewOf(const std::string& name) {
    // Goes from the newest to the oldest, since a stripe made again reuses its name. The test and
    // decrement in one step suit an unsigned index: with two names it visits 1, then 0, and stops
    // without wrapping.
    for (size_t i = names.size(); i-- > 0;) {
      if (names[i] == name) return *views[i];
    }
    throw std::out_of_range(name);
  }

  Online checker;
  // Runs in step with names, where the same index means the same view. These go after TearDown has
  // disposed of the app, so it does not outlive the views it points to.
  std::vector<std::unique_ptr<ClosablePage>> views;
  std::vector<std::string> names;
};

TEST_F(ExtraViewsTest, WithoutACheckerThereAreNoStripesOrStickers) {
  // Cleared on purpose, as the app brings a checker of its own, which a later test relies on.
  app->ViewService().SetInternetChecker(nullptr);
  page->Say("createStripe", "s1",
            Json::Map{{"url", "https://page.test/stripe"}, {"width", 600}, {"height", 120}});
  page->Say("createStickers", "k1", Json::Map{{"stickers", Json::List{Json::Map{{"id", "a"}}}}});
  EXPECT_TRUE(views.empty());
}

TEST_F(ExtraViewsTest, AStripeMadeAgainTakesThePlaceOfTheOneBefore) {
  Screen::Resize({1080, 1920});
  config->SetStripeOnTop(true);
  app->ViewService().SetInternetChecker(&checker);
  Json settings = Json::Map{{"url", "https://page.test/stripe"}, {"width", 600}, {"height", 120}};
  page->Say("createStripe", "s1", settings);
  ClosablePage& first = ViewOf("Stripe");
  // Centred at the top: (1080 - 600) / 2 = 240 from the left, and 0 from the top because of
  // SetStripeOnTop.
  EXPECT_EQ(first.frameSet, Rect(240, 0, 600, 120));
  first.Say("getData");
  RunFor(13);
  // The stripe follows the main page's rule: having asked for its data, it is not loaded again.
  EXPECT_EQ(first.loads.size(), 1);

  page->Say("createStripe", "s2", settings.Set("url", "https://page.test/stripe2"));
  ClosablePage& second = ViewOf("Stripe");
  EXPECT_TRUE(first.closed);
  RunFor(7);
  // The new stripe stays silent, so seven seconds bring one retry, and of the new address.
  EXPECT_THAT(second.loads, ElementsAre("https://page.test/stripe2", "https://page.test/stripe2"));
  second.Say("ready");
  // The answer carries the id of the second request, not that of the stripe it replaced.
  EXPECT_EQ(Last("stripeReady").reqId, "s2");

  page->Say("showStripe");
  EXPECT_TRUE(second.shown);
  page->Say("eventToStripe", "", Json::Map{{"a", 1}});
  // One event from the main page reaches the stripe as two messages, first with the content
  // wrapped under "payload", then with the content bare.
  ASSERT_EQ(second.received.size(), 2);
  EXPECT_EQ(second.received[0].payload, Json(Json::Map{{"payload", Json::Map{{"a", 1}}}}));
  EXPECT_EQ(second.received[1].payload, Json(Json::Map{{"a", 1}}));
}

TEST_F(ExtraViewsTest, StickersFollowTheLatestSetAndGiveWayToTheFullPage) {
  app->ViewService().SetInternetChecker(&checker);
  auto set = [](std::initializer_list<const char*> ids) {
    Json::List stickers;
    for (const char* id : ids) {
      stickers.push_back(Json::Map{{"id", id},
                                   {"url", std::string("https://page.test/") + id},
                                   {"width", 100},
                                   {"height", 80},
                                   {"posx", 10},
                                   {"posy", 20}});
    }
    return Json(Json::Map{{"stickers", stickers}});
  };
  page->Say("createStickers", "k1", set({"a", "b"}));
  ClosablePage& a = ViewOf("a");
  ClosablePage& b = ViewOf("b");
  EXPECT_EQ(a.frameSet, Rect(10, 20, 100, 80));
  page->Say("createStickers", "k2", set({"b", "c"}));
  EXPECT_TRUE(a.closed);
  EXPECT_FALSE(b.closed);
  // ViewOf finds the newest view of a name, so an equal address proves that b was kept through the
  // second set and not made anew.
  EXPECT_EQ(&ViewOf("b"), &b);
  EXPECT_THAT(app->ViewService().Stickers()->Ids(), ElementsAre("b", "c"));
  b.Say("ready");
  EXPECT_EQ(Last("stickerReady").payload["id"].AsText(), "b");

  // Shown after the full page has closed, hidden while it is open.
  config->SetTransitionEdge("left");
  page->Say("close");
  EXPECT_TRUE(b.shown && ViewOf("c").shown);
  EXPECT_EQ(b.transition.edge, IWebView::Edge::None);
  page->Say("openBrowser", "empty");
  EXPECT_FALSE(b.shown || ViewOf("c").shown);
  // The hidden stickers are reported one by one in their order, so the last report names c, the
  // end of the set.
  EXPECT_EQ(Last("eventFromSticker").payload,
            Json(Json::Map{{"eventName", "forceHideSticker"}, {"id", "c"}}));
  EXPECT_FALSE(b.transition.fade);
  EXPECT_FLOAT_EQ(b.transition.seconds, 0.01f);

  // The main page's events reach the sticker that they name.
  b.received.clear();
  app->Messaging().EventToSticker(Json::Map{{"eventName", "wave"}}, "b");
  ASSERT_EQ(b.received.size(), 1);
  // The page sees the outer name eventFromLumo, and the event's own name, "wave", travels inside
  // the payload.
  EXPECT_EQ(b.received[0].eventName, "eventFromLumo");
  EXPECT_EQ(b.received[0].payload["eventName"].AsText(), "wave");

  // One that becomes ready while the group is shown comes straight in, without fading.
  page->Say("close");
  page->Say("createStickers", "k3", set({"b", "c", "d"}));
  ClosablePage& d = ViewOf("d");
  // d joins a group that is already on screen, but it has to say that it is ready before it
  // appears.
  EXPECT_FALSE(d.shown);
  d.Say("ready");
  EXPECT_TRUE(d.shown);
  EXPECT_FALSE(d.transition.fade);
  EXPECT_EQ(d.transition.edge, IWebView::Edge::None);
  // A sticker comes in over 0.4 seconds, against the 0.01 used when the full page pushed the group
  // aside.
  EXPECT_FLOAT_EQ(d.transition.seconds, 0.4f);
}

TEST_F(ExtraViewsTest, TheAppGivesTheStripeAndTheStickersAChecker) {
  page->Say("createStripe", "s1",
            Json::Map{{"url", "https://page.test/stripe"}, {"width", 600}, {"height", 120}});
  page->Say("createStickers", "k1", Json::Map{{"stickers", Json::List{Json::Map{{"id", "a"}}}}});
  EXPECT_THAT(names, ElementsAre("Stripe", "a"));
}

TEST_F(BridgeTest, TheAppsCheckerTellsTheUserOfALostConnectionOnlyWhenAsked) {
  TestServer server;
  server.On("/", {});
  Application::Launch().server = server.Address();
  ServerInternetChecker checker;
  std::vector<bool> answers;
  Phone::Script().alerts.clear();
  answers.push_back(Await(checker.IsInternetAvailable(true)));
  // From here no server answers. The call with false must fail quietly, which is why the alerts
  // are checked before the call with true is made.
  Application::Launch().server = TestServer::DeadAddress();
  answers.push_back(Await(checker.IsInternetAvailable(false)));
  EXPECT_TRUE(Phone::Script().alerts.empty());
  answers.push_back(Await(checker.IsInternetAvailable(true)));
  EXPECT_THAT(answers, ElementsAre(true, false, false));
  ASSERT_EQ(Phone::Script().alerts.size(), 1);
  EXPECT_EQ(Phone::Script().alerts[0].title, "No connection");
}

TEST_F(ExtraViewsTest, AStripeOfflineGoesAndComesBackAndAForcedHideTellsBothPages) {
  Screen::Resize({1080, 1920});
  app->ViewService().SetInternetChecker(&checker);
  page->Say("createStripe", "s1",
            Json::Map{{"url", "https://page.test/stripe"}, {"width", 300}, {"height", 200}});
  ClosablePage& stripe = ViewOf("Stripe");
  // Without SetStripeOnTop the stripe stands on the lower edge: 1920 - 200 = 1720.
  EXPECT_EQ(stripe.frameSet, Rect(0, 1720, 300, 200));
  StripeWebViewService& service = *app->ViewService().Stripe();

  // A page that cannot speak yet may still say that it is ready.
  stripe.SayRaw("zolt://message?ready");
  EXPECT_EQ(Last("stripeReady").reqId, "s1");
  stripe.Say("getData", "g1", {}, "stripe");
  service.SendData(Json::Map{{"x", 1}});
  EXPECT_EQ(stripe.received.back().eventName, "data");
  // SendData is called by the app, yet it goes out as the answer to the stripe's earlier getData
  // and takes over both its id and its instance.
  EXPECT_EQ(stripe.received.back().reqId, "g1");
  EXPECT_EQ(stripe.received.back().instance, "stripe");

  page->Say("showStripe");
  checker.online = false;
  page->received.clear();
  // An event from the stripe while offline hides the stripe and sets the forced flag, and the
  // event itself does not reach the main page.
  stripe.Say("eventToLumo", "", Json::Map{{"eventName", "tap"}});
  EXPECT_FALSE(stripe.shown);
  EXPECT_TRUE(service.NoConnectionForceHidden());
  EXPECT_TRUE(page->received.empty());
  // Whatever its name suggests, this call brings the hidden stripe back; a second call leaves it
  // shown.
  service.OnConnectionErrorHide();
  EXPECT_TRUE(stripe.shown);
  service.OnConnectionErrorHide();
  EXPECT_TRUE(stripe.shown);

  checker.online = true;
  stripe.received.clear();
  service.HideForce();
  Step();
  EXPECT_FALSE(stripe.shown);
  EXPECT_FALSE(stripe.transition.fade);
  EXPECT_EQ(stripe.transition.edge, IWebView::Edge::None);
  EXPECT_FLOAT_EQ(stripe.transition.seconds, 0.01f);
  EXPECT_EQ(Last("eventFromStripe").payload["eventName"].AsText(), "forceHideStripe");
  // The main page gets one event about the forced hide, while the stripe itself gets two, in this
  // order.
  ASSERT_EQ(stripe.received.size(), 2);
  EXPECT_EQ(stripe.received[0].payload["eventName"].AsText(), "hideAppIcon");
  EXPECT_EQ(stripe.received[1].payload["eventName"].AsText(), "hideNotification");
}

TEST_F(BridgeTest, RepliesCarryTheirRequestsIdsAndADeepLinkWaitsForTheFirstData) {
  WebMessagingService& m = app->Messaging();
  m.DeepLinkData("zolt://book/7");
  Step(3);
  // These three requests leave their ids behind for the replies below: v1 for the video's
  // readiness, m1 for both kinds of completed ad, and p1 for the promo games.
  page->Say("isRewardedVideoReady", "v1");
  page->Say("openMediatorAd", "m1", Json::Map{{"kind", "rewarded"}});
  page->Say("providePromoGames", "p1");
  page->received.clear();

  struct Case {
    std::function<void()> send;
    const char* name;
    const char* instance;
    const char* reqId;
    Json payload;
  };
  // Where a request came first, the reply repeats its id and its instance "page". With none, both
  // are empty, except for eventMediatorAd, which names "lumo" as its instance.
  std::vector<Case> cases = {
      {[&] { m.SendRewardedVideoReady(true); }, "rewardedVideoIsReady", "page", "v1",
       Json::Map{{"ready", true}}},
      {[&] { m.SendRewardedInterstitialReady(false); }, "rewardedInterstitialIsReady", "", "",
       Json::Map{{"ready", false}}},
      {[&] { m.RewardedVideoComplete(); }, "rewardedVideoComplete", "page", "m1", {}},
      {[&] { m.RewardedInterstitialComplete(); }, "rewardedInterstitialComplete", "page", "m1", {}},
      {[&] { m.ProvidePromoGames({}); }, "promoGames", "page", "p1",
       Json::Map{{"value", Json::List{}}}},
      {[&] { m.SendAdsAnalytics(Json::Map{{"a", 1}}); }, "eventMediatorAd", "lumo", "",
       Json::Map{{"a", 1}}},
      {[&] { m.LogoutComplete(); }, "logoutComplete", "", "", {}},
      {[&] { m.DeleteAccountComplete(); }, "deleteAccountComplete", "", "", {}},
      {[&] { m.RemoveDeviceComplete(); }, "removeDeviceComplete", "", "", {}},
      {[&] { m.ShowDeviceLimitPopUp(); }, "showDeviceLimitPopup", "", "", {}},
  };
  for (const Case& each : cases) {
    each.send();
    ASSERT_FALSE(page->received.empty()) << each.name;
    const WebViewMessage& sent = page->received.back();
    EXPECT_EQ(sent.eventName, each.name);
    EXPECT_EQ(sent.instance, each.instance) << each.name;
    EXPECT_EQ(sent.reqId, each.reqId) << each.name;
    EXPECT_EQ(sent.payload, each.payload) << each.name;
  }
  // A strict answer needs its request.
  page->received.clear();
  // Here a missing request is a logic error in the caller: the call throws before anything is
  // sent, instead of going out with an empty id.
  EXPECT_THROW(m.SvCLose(), std::logic_error);
  EXPECT_THROW(m.RotationComplete(), std::logic_error);
  EXPECT_TRUE(page->received.empty());

  PromoGamesData game{.Image = "i.png", .AppIdentifier = "com.zolt.boats", .Installed = true};
  m.ProvidePromoGames({game});
  EXPECT_EQ(page->received.back().payload["value"].Items().at(0)["Installed"], Json(true));

  EXPECT_THAT(page->TakeNames(), Not(testing::Contains("deepLink")));
  page->Say("getData", "d1");
  Step(2);
  // The link was given before the page had asked for anything; the page's first getData lets it
  // through within two steps.
  EXPECT_EQ(Last("deepLink").payload, Json(Json::Map{{"value", "zolt://book/7"}}));
}

TEST_F(BridgeTest, ThePageSharesCopiesAndAsksForStorePagesAndMenus) {
  // The expected text is UTF-8. The lone half's literal is written in two pieces because "A" is
  // also a hex digit and would otherwise be read as part of the escape before it.
  struct Case {
    std::vector<int> codes;
    std::string text;
  };
  // UTF-16 code units: a pair makes one character, a lone half is replaced.
  for (const Case& each : std::vector<Case>{{{72, 105}, "Hi"},
                                            {{0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
                                            {{0xD83D, 65},
                                             "\xEF\xBF\xBD"
                                             "A"},
                                            {{0x10048}, "H"}}) {
    // D83D with DE00 gives U+1F600, and D83D followed by 65 gives the replacement character and
    // then A. 0x10048 does not fit in 16 bits, so its low part 0x48, which is 72, gives H.
    Json::List codes(each.codes.begin(), each.codes.end());
    Phone::Script().shares.clear();
    page->Say("shareText", "", Json::Map{{"codes", codes}});
    Step(2);
    ASSERT_EQ(Phone::Script().shares.size(), 1);
    EXPECT_EQ(Phone::Script().shares[0].text, each.text);
  }

  page->Say("copyToClipboard", "", Json::Map{{"text", "a \"b\"\nc"}});
  EXPECT_EQ(Clipboard::Text(), "a \"b\"\nc");

  std::vector<std::string> overlays;
  app->Messaging().OpenStoreOverlay.Add(
      this, [&](const std::string& key, const std::string& value, bool plashka) {
        overlays.push_back(fmt::format("{}={} {}", key, value, plashka));
      });
  page->Say("openStoreOverlay", "",
            Json::Map{{"Key", "boats"}, {"value", "com.zolt.boats"}, {"withPlashka", true}});
  page->Say("openStoreOverlay", "", Json::Map{{"key", "music"}});
  // The first message spells its key "Key" and still works. The second leaves out two fields,
  // which become empty text and false.
  EXPECT_THAT(overlays, ElementsAre("boats=com.zolt.boats true", "music= false"));

  std::vector<WebMessagingService::MoreAppsMenuType> menus;
  app->Messaging().MoreAppsMenu.Add(this, [&](auto type) { menus.push_back(type); });
  for (Json payload : {Json(Json::Map{{"type", 1}}), Json(Json::Map{{"type", "Ads"}}),
                       Json(Json::Map{{"type", 7}})}) {
    page->Say("moreAppsMenu", "", payload);
  }
  using enum WebMessagingService::MoreAppsMenuType;
  // The type may come as a number, where 1 is Auth, or as a name. 7 matches no type, so the
  // listener is not called and two entries remain for three messages.
  EXPECT_THAT(menus, ElementsAre(Auth, Ads));
}

}  // namespace

namespace {

TEST_F(BridgeTest, AdMomentsBecomeEventsWithTheirOwnCounters) {
  // Made with no value for sandbox: events still go out, with null in its place, and the log
  // mentions it.
  AdsAnalytics ads({}, std::nullopt);
  std::vector<Json> events;
  ads.OnAdsAnalyticsEvent.Add(this, [&](const Json& event) { events.push_back(event); });
  ads.inGameplay = true;
  ads.OnBannerAdsTap();
  ads.OnInterstitialTap();
  ads.OnBannerAdsTap();
  ads.ResetBannerCounter();
  ads.OnBannerAdsTap();
  ASSERT_EQ(events.size(), 4);
  EXPECT_EQ(events[0],
            Json(Json::Map{{"eventName", "ad_banner_tap"},
                           {"parameters", Json::Map{{"where", "gameplay"}, {"tap_counter", 1}}},
                           {"sandbox", nullptr}}));
  std::vector<int> counts;
  for (const Json& event : events) counts.push_back(event["parameters"]["tap_counter"].AsInt());
  // Banner and interstitial taps are counted apart. The order is banner 1, interstitial 1, banner
  // 2, then the reset, and the next banner tap starts at 1 again.
  EXPECT_THAT(counts, ElementsAre(1, 1, 2, 1));
  EXPECT_THAT(LogText(), HasSubstr("sandbox is not set in AdsAnalytics"));
}

TEST_F(BridgeTest, AHelperMadeFromATemplateNamesItsActivityWithoutTheCopysMark) {
  std::vector<std::string> started;
  Signals::Get<ActivityPlacementSignal>().AddListener(
      this, [&](const std::string& payload) { started.push_back(payload); });
  // The object's name ends in "(Clone)", which has to be cut off so that the copy starts the
  // activity under the template's name.
  LoadYaml("- {name: Puzzle(Clone), components: [PlacementHelper: {template: true}]}");
  Step(2);
  EXPECT_THAT(started, ElementsAre("level: Puzzle"));
}

}  // namespace

namespace {

TEST_F(BridgeTest, AppsSeenAtTheFirstCheckAreToldOfOnceAndAReturnCountsAsNew) {
  Phone::Script().installedApps = {"com.zolt.boats"};
  TearDown();
  // Storing an empty value takes back the mark that the first check is done, so the Build below
  // runs it again with the boats app already on the phone.
  KeyValueStorage("installed_app_check").Save("first_check_done_key", Json());
  Build();  // the first check of this installation
  // Sets what the phone has installed, sends one page check and tells whether that check logged a
  // download. Just the log's new part is searched, as earlier events stay in it.
  auto check = [&](bool installed) {
    Phone::Script().installedApps =
        installed ? std::set<std::string>{"com.zolt.boats"} : std::set<std::string>{};
    std::string before = LogText();
    page->Say("checkInstalledApps", "c", Json::Map{{"ids", Json::List{"com.zolt.boats"}}});
    std::string log = LogText().substr(before.size());
    return log.find("url_detected_download") != std::string::npos;
  };
  EXPECT_TRUE(check(true)) << "the first page check after the first check";
  EXPECT_FALSE(check(true));
  // The app is missing in this check. Nothing is reported, but the absence is remembered, which
  // makes the next sighting count as new.
  EXPECT_FALSE(check(false));
  EXPECT_TRUE(check(true)) << "back after it was missing";
  EXPECT_FALSE(check(true));
  // Two events were logged, but the one for the app already there at the first check is not
  // counted; the return adds the 1.
  EXPECT_EQ(KeyValueStorage("installed_app_check").Load<int>("installed_since_ltf_count_key"), 1);
}

TEST_F(BridgeTest, AFirstCheckThatFailsIsLoggedAndNotTriedAgain) {
  KeyValueStorage("installed_app_check").Save("first_check_done_key", Json());
  int calls = 0;
  auto failing = [&](const std::vector<std::string>&) {
    ++calls;
    throw std::runtime_error("no package manager");
  };
  InstalledAppsCheckService({}, {}).Start(failing);
  EXPECT_THAT(LogText(), HasSubstr("No subscription for *installed apps on start* in lumo proxy"));
  // A new service object, so the failed try has to be remembered in storage and not in the object.
  // The failing function is therefore called once in all.
  InstalledAppsCheckService({}, {}).Start(failing);
  EXPECT_EQ(calls, 1);
}

}  // namespace

// Needs no page or app, since the answer depends on the static device country alone. The match is
// exact: another case, the short code and no country at all count as no.
TEST(UserGroupInfoTest, OnlyTheDevicesCountryNamedExactlySoIsTheUnitedStates) {
  using VelmoCore::Utils::DeviceData::DeviceProperties;
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {"United States", true}, {"united states", false}, {"US", false}, {std::nullopt, false}};
  for (const auto& [country, fromUsa] : cases) {
    DeviceProperties::DeviceCountry = country;
    EXPECT_EQ(webapp::UserGroupInfo::IsFromUsa(), fromUsa) << country.value_or("none");
  }
  // The country is static and would otherwise stay set for the tests that run after this one.
  DeviceProperties::DeviceCountry.reset();
}
