/*
 * Drives the account calls over HTTP as two devices of one server, and checks the answer codes,
 * the mailed links and what remains stored. Before each test `device` has already been identified
 * as the account `id`, while `other` gets its account or session within the test. Mailed links are
 * read from the message files in the outbox, which are numbered from 1 for each account. Many
 * checks depend on the steps before them, since a login, a logout or a used link changes what the
 * next call may do.
 */
#include "engine/base/Log.h"
#include "service/Database.h"
#include "service/ServiceFixture.h"

namespace service {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr const char* Email = "mum@example.org";
constexpr const char* Password = "first-secret";

// The id holds a space, a slash and a plus, which must be escaped where it stands in a path.
const Json Tablet =
    Json::Map{{"deviceId", "Tab 7/b+-42"}, {"deviceName", "Tab 7"}, {"deviceOS", 11}};

class AccountsTest : public ServiceFixture {
 protected:
  // The path and query of the link in the account's message of that number.
  std::string MailedLink(int number) {
    std::string mail =
        engine::ReadTextFile(options.dataDir / fmt::format("outbox/{}/{}.eml", id, number));
    size_t start = mail.find(server.Address()) + server.Address().size();
    return mail.substr(start, mail.find('\n', start) - start);
  }

  // Each call comes from a new device, so it does not lean on the session of `device` or `other`.
  int AskToRestore(const char* email) {
    return Device(server).Code("account/restore",
                               Json::Map{{"storeKey", "zolt"}, {"email", email}});
  }

  // Sends the form of the linked page. It returns the HTTP status, not one of the service's own
  // codes as `AskToRestore` does.
  int ChoosePassword(const std::string& link, const char* password) {
    return device.Connect().Post(link, httplib::Params{{"password", password}})->status;
  }

  Device device{server};
  Device other{server};
  // Must stay below `device`, since members are initialized in the order of their declaration.
  int id = device.Identify();
};

TEST_F(AccountsTest, KeepsAnAnonymousAccountWithItsDataAcrossARestart) {
  Json data = Json::Map{{"age", 4}, {"interests", Json::List{"cars"}}};
  device.Data("account/devices", Tablet);
  // Registering the same device again must not add a second entry; the list is compared with a
  // single one below.
  device.Data("account/devices", Tablet);
  device.Data("account/data", Json::Map{{"data", data}});
  // The quote in the name and the braces and line break in the value must come back unchanged.
  device.Data("account/customData/it's", Json::Map{{"value", "{\n}"}});
  device.Data("account/language", Json::Map{{"language", "de"}});

  Restart();
  std::string cookie = device.cookie;
  EXPECT_EQ(device.SilentLogin(), 0);
  EXPECT_EQ(device.cookie, cookie) << "Requests under way still carry it";
  EXPECT_EQ(device.Identity()["ID"], id);
  EXPECT_THAT(device.Identity()["Email"].AsText(), EndsWith("@anonymous.zolt.invalid"));
  EXPECT_EQ(device.Data("user/whoami")["User"]["Locale"], "de");
  EXPECT_EQ(device.Data("account/devices").Items(), Json::List{Tablet});
  EXPECT_EQ(device.Data("account/data"), data);
  Json entry = device.Data("account/customData/it's");
  EXPECT_EQ(entry["Value"], "{\n}");
  // The list arrives as a text that itself holds JSON, hence the second parse.
  EXPECT_EQ(Json::Parse(device.Data("account/customData/").AsText()).Items(), Json::List{entry});
}

TEST_F(AccountsTest, KeepsAccountsApart) {
  device.Data("account/devices", Tablet);
  device.Data("account/customData/note", Json::Map{{"value", "mine"}});
  EXPECT_NE(other.Identify(), id);
  EXPECT_EQ(other.Code("account/customData/note"), 1224);
  EXPECT_EQ(other.Data("account/customData/"), "[]");
  EXPECT_EQ(other.Data("account/devices").Dump(), "[]");

  // The id of `Tablet`, escaped so that its slash does not split the path.
  const char* removal = "account/devices/Tab%207%2Fb%2B-42";
  // Both accounts name the same device id, but a removal may touch only the caller's own entry.
  other.Data(removal, {}, "DELETE");
  EXPECT_EQ(device.Data("account/devices").Items().size(), 1u);
  device.Data(removal, {}, "DELETE");
  EXPECT_EQ(device.Data("account/devices").Items().size(), 0u);
}

TEST_F(AccountsTest, LoggingOutEndsTheSessionButNotTheToken) {
  // Both devices now share one session, so a logout on the first must end it for the second as
  // well.
  other.cookie = device.cookie;
  device.Data("account/logout");
  for (const char* path :
       {"user/whoami", "account/devices", "account/data", "account/customData/"}) {
    EXPECT_EQ(device.Code(path), 1204) << path;
    EXPECT_EQ(other.Code(path), 1204) << path;
  }
  other.token = "guessed";
  EXPECT_EQ(other.SilentLogin(), 1204);
  EXPECT_EQ(device.SilentLogin(), 0);
}

TEST_F(AccountsTest, SignsUpInPlaceAndLetsAnotherDeviceIn) {
  EXPECT_EQ(device.SignUp(Email, Password), 0);
  // The anonymous account is kept and gains the address, so its id stays the same.
  EXPECT_EQ(device.Identity()["ID"], id);
  EXPECT_EQ(device.Identity()["Email"], Email);
  EXPECT_EQ(device.Identity()["EmailAuths"].Items().at(0)["Verified"], false);
  EXPECT_EQ(device.Connect().Get(MailedLink(1))->status, 200);
  EXPECT_EQ(device.Identity()["EmailAuths"].Items().at(0)["Verified"], true);
  EXPECT_EQ(device.SignUp("thief@example.org", "taken-over"), 1203);

  int otherId = other.Identify();
  EXPECT_EQ(other.LogIn("nobody@example.org", Password), 1201);
  EXPECT_EQ(other.LogIn(Email, "wrong-secret"), 1202);
  // The two failed logins must leave the device in the account it had.
  EXPECT_EQ(other.Identity()["ID"], otherId);
  EXPECT_EQ(other.LogIn(Email, Password), 0);
  EXPECT_EQ(other.Identity()["ID"], id);
  // Without the cookie only the token can bring the device back, and it must now lead to the
  // account it logged in to.
  other.cookie.clear();
  EXPECT_EQ(other.SilentLogin(), 0);
  EXPECT_EQ(other.Identity()["ID"], id);
}

TEST_F(AccountsTest, RefusesMistakesWithoutChangingTheAccountOrSigningOut) {
  // Takes the address first, so that the first case below meets it as a duplicate, though written
  // in capitals.
  other.Data("account/signup",
             Json::Map{{"storeKey", "zolt"}, {"email", Email}, {"password", Password}});
  constexpr const char* SignUp = "account/updateAccountEmailAuth";
  // "пять5" is five characters but nine bytes, so a limit that counted bytes would see a longer
  // password. The "\n" in the raw string becomes a real line break only when the JSON is parsed.
  // The address at "anonymous.zolt.invalid" is refused because the service gives out such
  // addresses itself.
  const std::tuple<const char*, const char*, int> cases[] = {
      {SignUp, R"({"email":"MUM@example.org","newPassword":"123456"})", 1203},
      {SignUp, R"({"email":"dad@example.org","newPassword":"пять5"})", 1222},
      {SignUp, R"({"email":"dad@example.org"})", 1220},
      {SignUp, R"({"email":"dad","newPassword":"123456"})", 1221},
      {SignUp, R"({"email":"dad@example.org\nBcc","newPassword":"123456"})", 1221},
      {SignUp, R"({"email":"7@anonymous.zolt.invalid","newPassword":"123456"})", 1221},
      {"account/updatePassword", R"({"oldPassword":"","newPassword":"123456"})", 1202},
      {"account/changeEmail", R"({"storeKey":"zolt","email":"dad@example.org"})", 1201},
      {"account/silentSignup", R"({"storeKey":"other"})", 1223},
      {"account/social", R"({"storeKey":"zolt","provider":"apple","raw":{}})", 1225},
      {"account/devices", "[1]", 1220},
  };
  Json before = device.Identity();
  for (auto [path, body, code] : cases)
    EXPECT_EQ(device.Code(path, Json::Parse(body)), code) << body;
  // Reading the identity again also shows that the device is still signed in after all the
  // refusals.
  EXPECT_EQ(device.Identity(), before);
}

TEST_F(AccountsTest, ChangingThePasswordSignsOutOnlyTheOtherDevices) {
  device.SignUp(Email, Password);
  ASSERT_EQ(other.LogIn(Email, Password), 0);
  device.Data("account/updatePassword",
              Json::Map{{"newPassword", "second-secret"}, {"oldPassword", Password}});
  EXPECT_EQ(device.SilentLogin(), 0);
  // The other device loses its session, then its token, and the old password no longer lets it
  // back in.
  EXPECT_EQ(other.Code("user/whoami"), 1204);
  EXPECT_EQ(other.SilentLogin(), 1204);
  EXPECT_EQ(other.LogIn(Email, Password), 1202);
  EXPECT_EQ(other.LogIn(Email, "second-secret"), 0);
}

TEST_F(AccountsTest, RestoresAPasswordOnceThroughTheMailedLink) {
  device.SignUp(Email, Password);
  EXPECT_EQ(AskToRestore("nobody@example.org"), 1201);
  EXPECT_EQ(AskToRestore(Email), 0);
  EXPECT_EQ(device.SilentLogin(), 0) << "Anybody can ask, so asking changes nothing";

  // The sign-up sent the first message, so the link to restore is in the second.
  std::string link = MailedLink(2);
  EXPECT_THAT(device.Connect().Get(link)->body, HasSubstr("<form"));
  EXPECT_EQ(ChoosePassword("/restore?code=guessed", "second-secret"), 400);
  // A password that is too short must not use up the link, which still has to work in the next
  // step; after that success it is spent.
  EXPECT_EQ(ChoosePassword(link, "short"), 400);
  EXPECT_EQ(ChoosePassword(link, "second-secret"), 200);
  EXPECT_EQ(ChoosePassword(link, "third-secret"), 400);
  // Unlike a change of password made on the device, a restored one signs out every device, this
  // one included.
  EXPECT_EQ(device.SilentLogin(), 1204);
  EXPECT_EQ(device.LogIn(Email, "second-secret"), 0);

  AskToRestore(Email);
  // Moves the expiry back by 61 minutes instead of waiting. The link is new and unused and the
  // password long enough, so its age is the only reason left to refuse it.
  Database(options.dataDir / "service.sqlite")
      .Run("UPDATE links SET expires_at = datetime(expires_at, '-61 minutes')");
  EXPECT_EQ(ChoosePassword(MailedLink(3), "third-secret"), 400);
}

TEST_F(AccountsTest, SignsUpWithOnlyAnAddressAndChangesIt) {
  Json signUp = Json::Map{{"email", Email}, {"language", "en"}};
  EXPECT_EQ(device.Data("account/signupWithOnlyEmail", signUp)["Exists"], false);
  other.Identify();
  // The address is already taken by the first device, which the answer reports in a field instead
  // of failing.
  EXPECT_EQ(other.Data("account/signupWithOnlyEmail", signUp)["Exists"], true);
  EXPECT_EQ(other.LogIn(Email, ""), 1202);

  device.Data("account/changeEmail", Json::Map{{"storeKey", "zolt"}, {"email", "dad@example.org"}});
  EXPECT_EQ(device.Identity()["Email"], "dad@example.org");
  EXPECT_EQ(ChoosePassword(MailedLink(1), Password), 400) << "It went to the old address";
}

TEST_F(AccountsTest, DeletionLeavesNothingAndTellsTheOtherDevices) {
  auto track = [&](const Json::Map& properties) {
    Json event = Json::Map{{"event", "session_start"}, {"properties", properties}};
    return device.Connect().Post("/track", "[" + event.Dump() + "]", "application/json")->body;
  };
  device.SignUp(Email, Password);
  device.Data("account/devices", Tablet);
  device.Data("account/customData/note", Json::Map{{"value", "private-note"}});
  track({{"account_id", id}, {"island_name", "private-event"}});
  // This event names only the device, not the account, so the deletion has to find it through the
  // device registered above.
  track({{"distinct_id", Tablet["deviceId"]}, {"island_name", "private-early-event"}});
  other.LogIn(Email, Password);
  const char* traces[] = {Email, "Tab 7", "private-note", "private-event", "private-early-event"};
  // Shows that each trace is stored at first; without this, its absence after the deletion would
  // prove nothing.
  for (const char* trace : traces) EXPECT_NE(Stored().find(trace), std::string::npos) << trace;

  EXPECT_EQ(device.Data("account", {}, "DELETE")["VelmoAuthAccount"]["ID"], id);
  // An event that arrives late for the deleted account must not be stored again.
  track({{"account_id", id}, {"island_name", "private-event"}});
  for (const char* trace : traces) EXPECT_EQ(Stored().find(trace), std::string::npos) << trace;
  // 1404 tells the other device that the account is gone, where an ended session would give 1204.
  EXPECT_EQ(other.Code("user/whoami"), 1404);
  EXPECT_EQ(other.SilentLogin(), 1404);
  EXPECT_EQ(other.LogIn(Email, Password), 1201);
  // The new id must be higher, so the number of a deleted account is not given out again.
  EXPECT_GT(other.Identify(), id);
}

TEST_F(AccountsTest, NeitherLogsNorStoresSecrets) {
  device.SignUp(Email, Password);
  // The body breaks off inside a string, as {"first-secret, so a log that quoted unreadable input
  // would show the password.
  device.Connect().Post("/v1/account/login", fmt::format("{{\"{}", Password), "application/json");
  std::string link = MailedLink(1);
  device.Connect().Get(link);

  std::string log;
  for (const auto& line : engine::Log::TakeLines()) log += line.text + "\n";
  // The HTTP status is 200 even for a failed call, so the log line has to name the error as well.
  EXPECT_THAT(log, HasSubstr("POST /v1/account/login 200 MALFORMED_REQUEST"));
  EXPECT_THAT(log, Not(HasSubstr(link.substr(link.find('=')))));
  // Only the 32 characters after the equals sign, without the cookie's name, which may well appear
  // in the log.
  std::string session = device.cookie.substr(device.cookie.find('=') + 1, 32);
  for (const std::string& secret : {std::string(Password), device.token, session}) {
    EXPECT_EQ((log + Stored()).find(secret), std::string::npos) << secret;
  }
}

}  // namespace
}  // namespace service
