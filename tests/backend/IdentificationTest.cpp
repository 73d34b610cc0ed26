/*
 * Checks how a starting app finds its account: it takes up the stored one, tries again when a
 * reply says nothing of the session, and signs up anew when the session, the device or the stored
 * data no longer hold. Most tests start once, note the id, disturb something by a scripted reply,
 * a damaged store or a dropped device, and start again on the same data to compare.
 * ExpectSameAccountAfterRestart then shows that the account the app ended on was stored.
 */
#include "backend/BackendTest.h"
#include "backend/requests/AppSecrets.h"
#include "engine/net/Network.h"
#include "server/Identity.h"

namespace {

class IdentificationTest : public BackendTest {
 protected:
  static std::string DeviceId() {
    return Account().KeychainDevices().LocalDevice.CurrentDevice().DeviceID;
  }

  // The token of a new account that so many other devices use. The session stays as it was.
  std::string AccountWithDevices(int count) {
    auto& requests = Resolve<RavoRequests>();
    // The log-in below replaces the app's session cookie, so it is kept here and put back at the
    // end.
    std::string cookie = Resolve<PlayerServiceRequest>().CookiePrefs();
    std::string token = Await(requests.SilentSignAsync()).Payload().Vjwt;
    // The devices are added to the account of the current session, so the new account has to be
    // entered first.
    Await(requests.SilentLoginAsync(token));
    while (count-- > 0) Await(requests.AddDevice({std::to_string(count), "Tablet", 11}));
    Resolve<PlayerServiceRequest>().SetCookiePrefs(cookie);
    return token;
  }

  void ExpectSameAccountAfterRestart() {
    // Noted before the new run. An account that was used but not stored would show up as a
    // different id.
    int64_t id = Me().MainID();
    Start();
    EXPECT_TRUE(Me().IsAuthorized());
    EXPECT_EQ(Me().MainID(), id);
  }
};

TEST_F(IdentificationTest, SignsUpOnceAndComesBackToThatAccount) {
  Start();
  // Nothing is stored in the first run, so the app signs up, enters the new account and adds the
  // device to it.
  EXPECT_THAT(TakeCalls(), ElementsAre("GET account/logout", "POST account/silentSignup",
                                       "POST account/silentLogin", "GET user/whoami",
                                       "GET account/devices", "POST account/devices"));
  EXPECT_TRUE(Me().IsAuthorized() && Account().DataUpdated());
  EXPECT_FALSE(Me().IsSigned());
  int64_t id = Me().MainID();
  std::string token = Account().GetCurrentToken(), device = DeviceId();
  std::string cookie = VezodOdod::AppSecrets().GetValue("service-cookie");
  // The shared keychain maps the account's id to its token as JSON, while the local one below
  // holds just the id.
  EXPECT_EQ(SharedKeychain().GetValue("velmo_token_second1"),
            fmt::format(R"({{"{}":"{}"}})", id, token));
  EXPECT_EQ(LocalKeychain().GetValue("velmo_token_id"), std::to_string(id));
  // Goes straight to the service, so the app learns of the address only through the WhoAmIAsync
  // that follows.
  Await(Resolve<RavoRequests>().RegisterWithEmailAsync("Ann@example.org", "secret"));
  Await(Account().WhoAmIAsync());

  // Launch does not wait for start-up. At this point the signed state can come from stored data,
  // while being authorized takes a reply from the server.
  Launch();
  EXPECT_TRUE(Me().IsSigned());
  EXPECT_FALSE(Me().IsAuthorized());
  AwaitStartUp();
  // Neither a sign-up nor a new device is among the calls: both are taken from what the first run
  // stored.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("POST account/silentLogin", "GET account/devices", "GET user/whoami"));
  EXPECT_EQ(Me().MainID(), id);
  EXPECT_EQ(DeviceId(), device);

  Restart();
  std::string readable = LogText();
  for (const auto& file : std::filesystem::recursive_directory_iterator(DataFolder())) {
    // The keychain is where the token belongs, so its file is left out. In the log and the other
    // files neither token nor cookie may be readable.
    bool isKeychain = file.path().filename() == "keychain.json";
    if (file.is_regular_file() && !isKeychain) readable += ReadTextFile(file);
  }
  EXPECT_THAT(readable, Not(testing::AnyOf(HasSubstr(token), HasSubstr(cookie))));
}

TEST_F(IdentificationTest, KeepsItsAccountWithoutAKeychainGroup) {
  const char* fields = "{keychainConfigs: {IsOnlyLocalSaveWithoutKeychain: true}}";
  Start(fields);
  int64_t id = Me().MainID();
  // The value is stored as JSON text, hence the quotes around the id.
  EXPECT_EQ(VezodOdod::AppSecrets().GetValue("sign_data.velmo_token_id"),
            fmt::format("\"{}\"", id));
  Start(fields);
  EXPECT_EQ(Account().GetCurrentUserId(), std::to_string(id));
}

TEST_F(IdentificationTest, StartsAnewWhenTheAccountDropsTheDevice) {
  Start();
  int64_t id = Me().MainID();
  // Removes the device directly on the service, so the app finds out at its next start.
  Await(Resolve<RavoRequests>().DeleteDevice(DeviceId()));
  Start();
  EXPECT_THAT(LogText(), HasSubstr("[UserAccountService] Device has been removed"));
  EXPECT_NE(Me().MainID(), id);
  ExpectSameAccountAfterRestart();
}

TEST_F(IdentificationTest, RetriesAfterFiveSecondsWhenTheServerSaysNothingOfTheSession) {
  Start();
  int64_t id = Me().MainID();
  // A server error, a reply cut short, a refusal with another code and a web page in place of
  // JSON: none of them says that the session is dead, so the account must survive each.
  for (TestServer::Reply fault : {TestServer::Reply{.status = 500},
                                  {.body = "{cut}", .cutAfter = 2},
                                  Refusal(1220),
                                  {.body = "<html>Sign in to the hotel's network</html>"}}) {
    // Two replies are replaced, so the third whoami is the one that reaches the service.
    Intercept("/v1/user/whoami", fault, 2);
    Start();
    EXPECT_FALSE(Me().IsAuthorized());
    EXPECT_TRUE(Account().HasFailedToIdentify());
    double firstRetry = Time::Now();
    RunUntil([] { return Account().DataUpdated(); });
    // The time runs from the end of start-up, which finishes even though the app is not authorized
    // yet.
    EXPECT_GE(Time::Now() - firstRetry, 5);
    EXPECT_EQ(Me().MainID(), id);
  }
}

TEST_F(IdentificationTest, RetriesWhenACallWithABodyFindsNoServer) {
  Start(
      fmt::format("{{playerServiceConfig: {{serviceState: Dead, addresses: "
                  "[{{name: Dead, url: \"{}\", apiVersion: v1}}]}}}}",
                  TestServer::DeadAddress()));
  // Each attempt ends with the sign-up that cannot connect.
  auto attempts = [this] {
    std::string log = LogText(), failure = "[UserAccountService] ConnectFailure";
    int count = 0;
    // Going on from at + 1 finds the next line of the same failure, so the count is the number of
    // failed attempts in the log.
    for (size_t at = log.find(failure); at != log.npos; at = log.find(failure, at + 1)) ++count;
    return count;
  };
  // Three failures mean that the app tried again twice by itself; 20 limits the wait.
  RunUntil([&] { return attempts() == 3; }, 20);
  EXPECT_FALSE(Me().IsAuthorized());
}

TEST_F(IdentificationTest, ReplacesADeadSessionWithALastingAccount) {
  Start();
  for (const char* path : {"/v1/user/whoami", "/v1/account/silentLogin"}) {
    // Two paths with three codes make six rounds, each beginning with the account the previous one
    // ended on. The refusal comes once, so the new sign-up can succeed.
    for (int code : {400, 1204, 1404}) {
      SCOPED_TRACE(fmt::format("{} {}", path, code));
      int64_t id = Me().MainID();
      Intercept(path, Refusal(code));
      Start();
      EXPECT_NE(Me().MainID(), id);
      ExpectSameAccountAfterRestart();
    }
  }
}

TEST_F(IdentificationTest, KeepsTryingTheNewAccountWhenItCannotBeEnteredAtOnce) {
  Start();
  // The refused log-in makes the app give up its old account, and the two faults on the next line
  // then hit the new one.
  Intercept("/v1/account/silentLogin", Refusal(1404));
  Intercept("/v1/user/whoami", {.status = 500}, 2);
  TakeCalls();
  Start();
  RunUntil([] { return Account().DataUpdated(); });
  std::vector<std::string> calls = TakeCalls();
  // One sign-up for all attempts: trying again must keep the new account and not create another
  // each time.
  EXPECT_EQ(std::ranges::count(calls, "POST account/silentSignup"), 1);
  EXPECT_EQ(std::ranges::count(calls, "GET user/whoami"), 3);
  ExpectSameAccountAfterRestart();
}

TEST_F(IdentificationTest, GivesUpOnAServerThatRefusesEverySession) {
  // 1000 is more than the test can use up, so each whoami in it is refused.
  Intercept("/v1/user/whoami", Refusal(1204), 1000);
  Start();
  RunFor(20);
  // Four sign-ups and no more, although 20 seconds leave time for further ones. Without such an
  // end the app would go on creating accounts.
  EXPECT_EQ(front.Requests("/v1/account/silentSignup").size(), 4u);
  EXPECT_THAT(LogText(), HasSubstr("refuses every new session"));
}

TEST_F(IdentificationTest, StoresNothingFromAnIncompleteReply) {
  for (const char* path : {"/v1/account/silentSignup", "/v1/user/whoami"}) {
    // The reply is valid JSON, but its Data has neither token nor user.
    Intercept(path, {.body = R"({"Data":{}})"});
    Start();
    EXPECT_FALSE(Me().IsAuthorized() || Me().Data().Value()) << path;
    // As nothing is stored, the second path also starts like a first run.
    EXPECT_EQ(SharedKeychain().GetValue("velmo_token_second1"), "") << path;
  }
}

TEST_F(IdentificationTest, StartsAfreshFromDamagedStores) {
  Start();
  int64_t id = Me().MainID();
  std::string device = DeviceId();
  // The two keychain entries are not JSON at all, while the two storages below hold valid JSON of
  // the wrong kind, a number.
  SharedKeychain().SetValue("velmo_token_second1", "{garbage");
  LocalKeychain().SetValue("current_device_data", "garbage");
  KeyValueStorage("sign_data").Save("user_data", Json(7));
  KeyValueStorage("AllDevices").Save("all_device_data", Json(7));
  Start();
  EXPECT_THAT(LogText(), HasSubstr("[TokenHolder] The text is not JSON"));
  EXPECT_NE(Me().MainID(), id);
  EXPECT_NE(DeviceId(), device);
  ExpectSameAccountAfterRestart();
}

TEST_F(IdentificationTest, TakesAStoredTokenWhoseAccountHasRoom) {
  Start();
  // Two other devices and this one make three, which is accepted; with three others it would be
  // the fourth, so that token is passed over.
  std::string full = AccountWithDevices(3), free = AccountWithDevices(2);
  SharedKeychain().SetValue("velmo_token_second1",
                            Json(Json::Map{{"9", full}, {"8", free}}).Dump());
  Start();
  EXPECT_THAT(LogText(), HasSubstr("[UserAccountService] Account - 1 has been removed"));
  EXPECT_EQ(Account().GetCurrentToken(), free);

  for (int devices : {9, 10}) {
    std::string older = AccountWithDevices(devices);
    // Emptied so that the app has to turn to the older entry, velmo_token1. There nine other
    // devices still leave room for this one and ten do not.
    SharedKeychain().SetValue("velmo_token_second1", "");
    SharedKeychain().SetValue("velmo_token1", Json(Json::Map{{"9", older}, {"8", full}}).Dump());
    Start();
    EXPECT_EQ(Account().GetCurrentToken() == older, devices == 9);
  }
}

TEST_F(IdentificationTest, TakesAWebTokenWithinTheDeviceLimit) {
  // With a limit of 3, two others leave room and three do not. A limit of 0 lets the device in
  // beside five others, so it does not mean that none are allowed.
  const struct {
    int limit, others;
    bool admitted;
  } cases[] = {{3, 2, true}, {3, 3, false}, {0, 5, true}};
  for (auto [limit, others, admitted] : cases) {
    SCOPED_TRACE(fmt::format("{} of {}", others, limit));
    Start(fmt::format("{{allowedDeviceConfig: {{CountAllowedDevices: {}}}}}", limit));
    int logouts = 0, refusals = 0;
    Account().UserLogout.Add(this, [&] { ++logouts; });
    Account().OnDevicesExceeded.Add(this, [&] { ++refusals; });
    std::string token = AccountWithDevices(others);

    // Holds whether or not the token is admitted: the result describes the account the device ends
    // on.
    EXPECT_EQ(Await(Account().SilentSign(token)).VelmoAuthAccount->ID, Me().MainID());
    EXPECT_EQ(Account().GetCurrentToken() == token, admitted);
    // A refused token costs the device a log-out as well.
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(refusals, admitted ? 0 : 1);
    // Enters the token's account again, so that its devices can be listed even where the app was
    // turned away.
    Await(Resolve<RavoRequests>().SilentLoginAsync(token));
    // `admitted` counts as 0 or 1: 2 + 1, 3 + 0 and 5 + 1 devices.
    EXPECT_EQ(std::ssize(Await(Resolve<RavoRequests>().GetAllDevices()).Payload()),
              others + admitted);
  }
}

TEST_F(IdentificationTest, StartsOverTlsWithAClientCertificate) {
  Path own = MakeIdentity(folder / "server.pem"), client = MakeIdentity(folder / "client.pem");
  // Each side gets its own identity twice and the other's once; the client's settings below mirror
  // these.
  service::Server secure({.dataDir = folder / "secure",
                          .filesDir = folder.Location(),
                          .siteDir = "site",
                          .tls = service::TlsOptions{own, own, client}});
  secure.Start();
  // The app now talks to this server directly, so `front` sees none of its calls.
  server = secure.Address();
  beforeLaunch = [&] { Network::ServerTls() = {client, client, own}; };
  Start();
  EXPECT_TRUE(Account().DataUpdated());
  // Ends the run while `secure` still exists, as this local server is gone before the fixture is.
  Restart();
}

}  // namespace
