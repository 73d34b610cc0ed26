#include "BackendTest.h"
#include "backend/player/SignPlayerService.h"
#include "engine/device/Device.h"

namespace {

// Records what the flows ask of the host app.
class Host final : public Owner, public IRemoveAccountHandler, public IDataSync {
 public:
  Task<> AccountLogout() override { return Note("logout"); }
  Task<> AccountDelete() override { return Note("delete"); }
  Task<> AccountHasDeleted() override { return Note("deleted"); }
  Task<> Sync() override { return Note("sync"); }

  std::vector<std::string> calls;

 private:
  // Takes the text by value because a coroutine's frame must own it: a reference to the caller's
  // temporary could dangle. Repeats are kept, so tests can compare the exact sequence.
  Task<> Note(std::string call) {
    calls.push_back(std::move(call));
    co_return;
  }
};

// Signs in at once and without a dialog. It is the one provider handed to the flows, so a sign-in
// with "google" finds none.
class AppleSign final : public Owner, public IUserSign {
 public:
  std::string Provider() const override { return "apple"; }
  bool IsSigned() const override { return false; }
  Task<std::optional<std::string>> SignInAsync(CancellationToken) override {
    co_return std::string("answer");
  }
  void SignOut() override {}
};

class Payload final : public Owner, public IProviderSignData {
 public:
  Json GetSignData(const std::string&, const std::string& data) override {
    return Json::Map{{"token", data}};
  }
};

// The account's ID is the user's plus 1000, which shows which of the two was taken: user 7 has
// account 1007. `age` is how long ago the account was made. The doubled braces are fmt's escape
// for single ones.
std::string UserWithAccount(int id, std::chrono::minutes age) {
  auto created = std::chrono::system_clock::now() - age;
  return fmt::format(
      R"({{"Data":{{"ID":{},"Account":{{"ID":{},"Email":"ann@example.org","OAuthProvider":"apple","CreatedAt":"{}"}}}}}})",
      id, id + 1000,
      ToJson(std::chrono::time_point_cast<std::chrono::microseconds>(created)).AsText());
}

class SignPlayerServiceTest : public BackendTest {
 protected:
  void SetUp() override { Start(); }

  UserIdentificationData users{KeyValueStorage("player_test")};
  PlayerAccountLoginModel model;
  Host host;
  AppleSign apple;
  Payload payload;
  // Call it after `Start`, which PlayerService is resolved from. The result belongs to the test's
  // body and so is destroyed before the fixture's members that it was given. `host` goes in twice,
  // in separate roles that share one list, so the order between them can be checked.
  std::unique_ptr<SignPlayerService> Flows() {
    return std::make_unique<SignPlayerService>(Resolve<PlayerService>(), payload, model, users,
                                               host, std::vector<Ref<IUserSign>>{&apple}, host);
  }
};

TEST_F(SignPlayerServiceTest, ASocialAccountMadeWithinFiveMinutesCountsAsASignUp) {
  std::unique_ptr<SignPlayerService> flows = Flows();
  std::vector<std::string> heard;
  model.OnAccountSignUpSocial.Add(&host, [&](std::string, std::string) { heard.push_back("up"); });
  model.OnAccountSignInSocial.Add(&host, [&](std::string, std::string) { heard.push_back("in"); });
  // One minute on either side of the limit: 4 is a sign-up, 6 a sign-in.
  for (int minutes : {4, 6}) {
    Intercept("/v1/account/social", {.body = UserWithAccount(7, std::chrono::minutes(minutes))});
    Await(flows->SignUpSocial("apple", {}));
  }
  EXPECT_THAT(heard, ElementsAre("up", "in"));
  // The account's ID, 1007, and not the user's 7.
  EXPECT_EQ(users.MainID(), 1007);
  EXPECT_TRUE(users.IsSigned());
  EXPECT_FALSE(flows->IsPortraitLocked());
  EXPECT_THAT(host.calls, ElementsAre("sync", "sync"));
}

TEST_F(SignPlayerServiceTest, AFailedSocialSignInStillGivesTheScreenItsTurnBack) {
  std::unique_ptr<SignPlayerService> flows = Flows();
  Intercept("/v1/account/social", Refusal(1202));
  // Starts from a mode other than Automatic, so that finding Automatic afterwards proves that the
  // flow set it.
  engine::Device::ScreenRotation().mode = engine::Device::Rotation::Mode::Landscape;
  EXPECT_THROW(Await(flows->SignUpSocial("apple", {})), PlayerRequestException);
  EXPECT_FALSE(flows->IsPortraitLocked());
  EXPECT_EQ(engine::Device::ScreenRotation().mode, engine::Device::Rotation::Mode::Automatic);
  // Any other provider's sign-in leaves the screen as it was.
  engine::Device::ScreenRotation().mode = engine::Device::Rotation::Mode::Landscape;
  EXPECT_THROW(Await(flows->SignUpSocial("google", {})), std::runtime_error);
  EXPECT_EQ(engine::Device::ScreenRotation().mode, engine::Device::Rotation::Mode::Landscape);
  // The mode is shared by the whole process, so it is put back for the tests that follow.
  engine::Device::ScreenRotation().mode = engine::Device::Rotation::Mode::Automatic;
  // Neither failed attempt has stored a user.
  EXPECT_FALSE(users.UserData().Value());
}

TEST_F(SignPlayerServiceTest, LogoutAsksTheHostFirstThenKeepsTheGuestAndTellsOfIt) {
  std::unique_ptr<SignPlayerService> flows = Flows();
  // Puts a signed-in user in place without running a sign-in. The age `{}` is zero minutes.
  users.SetUserData(
      FromJson<Response<VezodOdod::PlayerService::User>>(Json::Parse(UserWithAccount(7, {})))
          .Payload());
  std::vector<std::string> heard;
  model.OnAccountLogout.Add(&host, [&](std::string email) { heard.push_back(email); });
  // The guest has no account, so the main ID becomes the user's own 9.
  Intercept("/v1/user/logoutToGuest", {.body = R"({"Data":{"ID":9}})"});
  Await(flows->Logout({}));
  EXPECT_THAT(heard, ElementsAre("ann@example.org"));
  EXPECT_THAT(host.calls, ElementsAre("logout", "sync"));
  EXPECT_TRUE(model.IsAfterLogout());
  EXPECT_EQ(users.MainID(), 9);
  EXPECT_FALSE(users.IsSigned());

  // A second object on the same storage shows that the guest was written and is not merely held in
  // memory. It knows nothing before `Init`.
  UserIdentificationData reopened{KeyValueStorage("player_test")};
  reopened.Init();
  EXPECT_EQ(reopened.MainID(), 9);
}

TEST_F(SignPlayerServiceTest, IdentificationGoesByTheCodeOfTheRefusal) {
  AccountDeletedService deleted(Resolve<PlayerService>(), users, host);
  IdentificationPlayer ident(Resolve<PlayerService>(), deleted, users);
  struct Case {
    int code;
    std::string path;
    int64_t user;
  };
  // Each refusal of whoami leads to a path of its own, and each path answers with its own ID, so a
  // wrong turn shows in `MainID`.
  for (const Case& c : std::vector<Case>{{403, "/v1/user/guest", 31},
                                         {404, "/v1/user/ident", 32},
                                         {1404, "/v1/user/guestAfterAccountRemoval", 33}}) {
    Intercept("/v1/user/whoami", Refusal(c.code));
    Intercept(c.path, {.body = fmt::format(R"({{"Data":{{"ID":{}}}}})", c.user)});
    // Drops earlier calls, so the list below holds just this case's two: whoami, then the path
    // chosen by the code.
    TakeCalls();
    Await(ident.IdentAsync("PC-device"));
    EXPECT_EQ(users.MainID(), c.user) << c.code;
    std::vector<std::string> calls = TakeCalls();
    ASSERT_EQ(calls.size(), 2u) << c.code;
    // Cuts off the four characters of "/v1/": "/v1/user/ident" is looked for as "user/ident".
    EXPECT_THAT(calls[1], HasSubstr(c.path.substr(4))) << c.code;
  }
  // Once for three cases: only 1404 tells the host that the account is gone.
  EXPECT_THAT(host.calls, ElementsAre("deleted"));
  // A code without a path of its own ends the identification with an exception.
  Intercept("/v1/user/whoami", Refusal(500));
  EXPECT_THROW(Await(ident.IdentAsync("PC-device")), std::runtime_error);
}

}  // namespace
