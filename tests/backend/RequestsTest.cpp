/*
 * Checks the HTTP client by itself, without the app's scene, against a test server that gives
 * scripted replies. Answered returns a decoded reply, FailureOf turns a failed call into one line
 * of text, and CookiePrefs shows which cookie the client holds afterwards. One test covers dates
 * as text on their own. The last one compares the method, target and body of the requests that the
 * two client classes send.
 */
#include "backend/BackendTest.h"

namespace {

using Answer = TestServer::Reply;

class RequestsTest : public EngineTest {
 protected:
  template <class T = Json>
  Response<T> Answered(Answer reply, Cookie cookie = Cookie::Save) {
    server.On("*", reply);
    return Await(request.SendAsync<T>("GET", "call?secret=1", {}, cookie));
  }

  // "<code> <key> <path>" of the failure.
  template <class T>
  std::string FailureOf(Task<T> call) try {
    Await(call);
    return "none";
  } catch (const PlayerRequestException& error) {
    // The path has no query: "call?a=1" is reported as /v1/call.
    return fmt::format("{} {} {}", error.ErrorDescription.Code, error.ErrorDescription.StatusCode,
                       error.Path);
  }

  TestServer server;
  // Has to stay below `server`: members are initialized in the order of declaration, and this one
  // takes the server's address.
  PlayerServiceRequest request{server.Address("/v1/"), {}, true, 100000};
};

TEST_F(RequestsTest, TellsFailuresApartAndKeepsTheCookieThroughThem) {
  request.SetCookiePrefs("kept");
  // Keys are read in either case, and an HTTP status wins over the code in the body: 404, not
  // 1204. A page or an array is no failure. The last body has 5 << 20 characters, over five
  // million, and is refused together with its cookie.
  const std::pair<Answer, std::string> cases[] = {
      {{.body = R"({"error":{"code":1201,"statusCode":"NO"}})"}, "1201 NO /v1/call"},
      {{.status = 404, .body = R"({"Error":{"Code":1204}})"}, "404 ProtocolError /v1/call"},
      {{.body = R"({"Data":true})", .cutAfter = 3}, "400 ConnectionClosed /v1/call"},
      {{.body = "<html>"}, "none"},
      {{.body = "[1]"}, "none"},
      {{.body = R"({"Data":")" + std::string(5 << 20, 'x') + R"("})",
        .headers = {{"Set-Cookie", "lost"}}},
       "400 WrongContent /v1/call"},
  };
  for (const auto& [reply, failure] : cases) {
    server.On("*", reply);
    EXPECT_EQ(FailureOf(request.SendAsync<Json>("GET", "call?a=1", {}, Cookie::Save)), failure);
    // The calls ask to save the cookie, but neither a failure nor a reply that is not a JSON
    // object may replace the one held.
    EXPECT_EQ(request.CookiePrefs(), "kept") << reply.body;
  }
  // A page counts as an empty answer, which becomes an error only when the caller insists on
  // content. A default reply already fails in the call.
  EXPECT_THROW(Answered({.body = "<html>"}).ThrowIfEmpty(), DecodeError);
  EXPECT_THROW(Answered({}), DecodeError);

  server.On("*", {.hold = true});
  // The held reply runs into the limit of 50 given for this one call.
  EXPECT_EQ(FailureOf(request.SendAsync<Json>("GET", "call", {}, Cookie::Ignore, 50)),
            "408 Timeout /v1/call");

  PlayerServiceRequest dead(TestServer::DeadAddress() + "/", {}, false, 100000);
  EXPECT_EQ(FailureOf(dead.SendAsync<Json>("GET", "call")), "400 ConnectFailure /call");
  // The same dead address gives another exception type when the call has a body, so callers have
  // to expect both.
  EXPECT_THROW(Await(dead.SendAsync<Json>("POST", "call", Json::Map{})), ConnectionException);
  EXPECT_THROW(PlayerServiceRequest("", {1, 2, 3}, false, 1), DecodeError);
}

TEST_F(RequestsTest, SendsBackTheCookieOfTheLastSavingReply) {
  // The two cookies are joined by a comma with their attributes left in, as the header check below
  // shows.
  Answered({.body = "{}", .headers = {{"Set-Cookie", "a=1; Path=/"}, {"Set-Cookie", "b=2"}}});
  Answered({.body = "{}", .headers = {{"Set-Cookie", "c=3"}}}, Cookie::Ignore);
  Restart();
  Answered({.body = "{}"});
  EXPECT_EQ(server.Requests().back().headers["cookie"], "a=1; Path=/,b=2");
  // The third reply was a saving one without a cookie, so it emptied the stored value after the
  // request had still carried it.
  EXPECT_EQ(request.CookiePrefs(), "");
}

TEST_F(RequestsTest, ReadsTheFirstLineAndSkipsWhatDoesNotFit) {
  // Store, id and createdAt have values of the wrong kind. Each is skipped by itself, so
  // maxNumberOfProfiles is still read, and the text after the line break is ignored.
  UserModel user = Answered<UserModel>({.body = R"({"data":{"store":7,"new":1,"user":)"
                                                R"({"id":"x","createdAt":"soon","meta":{"a":1},)"
                                                R"("maxNumberOfProfiles":4}}})"
                                                "\nmore"})
                       .Payload();
  EXPECT_FALSE(user.Store);
  EXPECT_FALSE(user.VelmoAuthAccount);
  EXPECT_EQ(user.User->ID, 0);
  EXPECT_EQ(user.User->MaxNumberOfProfiles, 4);
  EXPECT_EQ(ToJson(user)["User"]["Meta"].Dump(), R"({"a":1})");
  // Skipping works for single fields; a Data that is no object at all makes Payload throw.
  EXPECT_THROW(Answered<UserModel>({.body = R"({"Data":"ok"})"}).Payload(), DecodeError);

  // A large one is read all the same.
  std::string large(1 << 20, 'x');
  EXPECT_EQ(Answered({.body = R"({"Data":")" + large + R"("})"}).Payload().AsText(), large);
  EXPECT_TRUE(Answered({.body = "[" + large + "]"}).IsEmpty);
}

TEST(DateTimeTest, ReadsAndWritesIsoText) {
  // Offsets are converted to UTC: 01:00 at +02:30 is 22:30 of the day before, here also the year
  // before. Fractions are cut to three digits, and a text without an offset is read as UTC.
  const std::pair<const char*, const char*> cases[] = {
      {"2030-01-02T03:04:05Z", "2030-01-02T03:04:05.000Z"},
      {"2030-01-01T01:00:00.1234567891+02:30", "2029-12-31T22:30:00.123Z"},
      {"2030-01-01T23:00:00-01:00", "2030-01-02T00:00:00.000Z"},
      {"0001-01-01T00:00:00", "0001-01-01T00:00:00.000Z"},
      {"2028-02-29", "2028-02-29T00:00:00.000Z"},
  };
  for (auto [text, written] : cases) {
    EXPECT_EQ(ToJson(FromJson<VezodOdod::DateTime>(text)).AsText(), written);
  }
  // Refused are an empty text, a day that does not exist, an hour without minutes and a zone given
  // by name.
  for (const char* text : {"", "2030-02-30", "2030-01-02T03", "2030-01-02T03:04:05 UTC"}) {
    EXPECT_THROW(FromJson<VezodOdod::DateTime>(text), DecodeError) << text;
  }
}

// The calls that neither start-up nor the other tests make against the real service.
TEST_F(RequestsTest, SpellsOutTheClientsCalls) {
  auto address = FromJson<PlayerServiceAddress>(Json::Map{{"storeKey", "K"}});
  RavoRequests ravo(address, request);
  PlayerService player(address, request);
  server.On("*", {.body = "{}", .headers = {{"Set-Cookie", "saved"}}});
  auto sent = [&](auto call) {
    // Each reply offers the cookie "saved", so the last word of the result tells whether the call
    // keeps it: "saved" if so, "-" if not.
    request.SetCookiePrefs("-");
    Await(call);
    TestServer::Request last = server.Requests().back();
    return fmt::format("{} {} {} {}", last.method, last.target, last.body, request.CookiePrefs());
  };
  // The elements of a braced list are evaluated in order, so each call is finished before the next
  // and back() finds its request. The address goes out in lower case and the password unchanged,
  // and the slashes in a device id are escaped so that it stays one part of the path.
  const std::pair<std::string, const char*> cases[] = {
      {sent(ravo.SilentSignAsync()), R"(POST /v1/account/silentSignup {"storeKey":"K"} -)"},
      {sent(ravo.LoginWithEmailAsync("A@B", "Pw")),
       R"(POST /v1/account/login {"storeKey":"K","email":"a@b","password":"Pw"} saved)"},
      {sent(ravo.RestoreEmailAsync("A@B")),
       R"(POST /v1/account/restore {"storeKey":"K","language":"en","email":"a@b"} -)"},
      {sent(ravo.LoginMigrationAuth("old", 42)),
       R"(POST /v1/account/migrationAuth {"storeKey":"K","key":"old-42"} saved)"},
      {sent(ravo.DeleteDevice("My PC/../x")), "DELETE /v1/account/devices/My%20PC%2F..%2Fx  -"},
      {sent(ravo.GetMoreAppsData<Json>(12, "en", "android", 3)),
       "GET /v1/moreapps/12?unitify=3&platform=android&locale=en  -"},
      {sent(player.IdentAsync("d")), R"(POST /v1/user/ident {"storeKey":"K","idfa":"d"} saved)"},
      {sent(player.DeleteProfileAsync(1, 2)), "DELETE /v1/profile?userId=2&id=1  -"},
      {sent(player.UpdateProfileAsync({})), "PUT /v1/profile {} -"},
      {sent(player.GetProgressAsync(7)),
       R"(POST /v1/profile/get-progress {"filters":{"profile":7}} -)"},
      {sent(player.ChangeAchievementsAsync({{1, "a", 2}})),
       R"(POST /v1/profile/achieves [{"profileId":1,"achieveName":"a","count":2}] -)"},
      {sent(player.GetAchievementsAsync(7)), "GET /v1/profile/achieve?profileId=7  saved"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  EXPECT_THAT(LogText(), Not(HasSubstr("Pw")));

  player.Dispose();
  EXPECT_THROW(Await(player.GetStoreDataAsync()), ObjectDisposedException);
  // One request for each case: no call was sent twice, and the one after Dispose threw before
  // reaching the server.
  EXPECT_EQ(server.Requests().size(), std::size(cases));
}

}  // namespace
