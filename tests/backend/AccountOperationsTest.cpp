/*
 * Takes an account through sign-up, log-in, log-out and deletion against the real service, then
 * checks which account the device ends on, which calls went out and what was stored. Start first
 * gives the device an anonymous account, and the tests that compare calls empty the list with
 * TakeCalls just before the step they look at. A flow that is meant to fail is run until its task
 * is done, and its error is then taken out of the task. The last two tests work at other levels:
 * one builds an account service by hand, the other listens to the signals of the authorization
 * component.
 */
#include "backend/BackendTest.h"
#include "backend/account/flows/ServerAuthorization.h"

namespace {

using VelmoCore::Server::AccountDataUpdatedSignal;
using VelmoCore::Server::AccountUpdateType;
using VelmoCore::Server::AnalyticsAccountUpdateSignal;
using VelmoCore::Server::VelmoServerAuthorization;
using VezodOdod::Ravo::User::IUserSign;
using VezodOdod::Ravo::User::MockSignDataProvider;

constexpr const char* Address = "Ann.Lee@Example.org";
constexpr const char* Password = "secret1";

class AccountOperationsTest : public BackendTest {
 protected:
  std::string DeviceId() {
    return Account().KeychainDevices().LocalDevice.CurrentDevice().DeviceID;
  }
  // An account with an address, which the device then leaves for a new anonymous one.
  int64_t SignedUpAccountLeft() {
    Await(Account().RegisterUserAsync(Address, Password));
    // Read before the log-out, because Me() describes the new anonymous account afterwards.
    int64_t id = Me().MainID();
    Await(Account().Logout());
    // Drops the calls made here, so that the caller's next TakeCalls begins with its own.
    TakeCalls();
    return id;
  }
  static std::string ErrorOf(Task<UserModel>& task) {
    try {
      // The callers run the engine until the task is done, so Result either returns or throws the
      // stored failure. A success gives an empty text.
      task.Result();
    } catch (const std::exception& error) {
      return error.what();
    }
    return "";
  }
};

TEST_F(AccountOperationsTest, SigningUpGivesTheSameAccountAnAddressInLowerCase) {
  Start();
  int64_t id = Me().MainID();
  TakeCalls();
  UserModel user = Await(Account().RegisterUserAsync(Address, Password));
  // There is no second sign-up: the address is added to the account the device already has, which
  // is why the id stays the same.
  EXPECT_THAT(TakeCalls(), ElementsAre("POST account/updateAccountEmailAuth", "GET user/whoami"));
  EXPECT_EQ(user.VelmoAuthAccount->Email, "ann.lee@example.org");
  EXPECT_EQ(Me().MainID(), id);
  EXPECT_TRUE(Me().IsSigned());
  EXPECT_THAT(LogText(), Not(HasSubstr(Password)));
}

TEST_F(AccountOperationsTest, LoggingInEntersTheOtherAccountWithThisDevice) {
  Start();
  int64_t signedUp = SignedUpAccountLeft();
  // Without this check the log-in below could pass although the log-out had never changed the
  // account.
  ASSERT_NE(Me().MainID(), signedUp);
  Await(Account().LoginAsync(Address, Password));
  // The order counts too: the device is removed after the log-in and added again as the last call.
  // DeviceId() is read after the log-in, so the device must have kept the id that was removed.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("POST account/login", "DELETE account/devices/" + DeviceId(),
                          "GET account/devices", "GET user/whoami", "POST account/devices"));
  EXPECT_EQ(Me().MainID(), signedUp);
  // A second run shows that the change of account was stored and not just held in memory.
  Start();
  EXPECT_EQ(Me().MainID(), signedUp);
}

TEST_F(AccountOperationsTest, AWrongPasswordOrAFullAccountLeavesTheDeviceWhereItWas) {
  Start();
  Await(Account().RegisterUserAsync(Address, Password));
  // Adds the devices "0", "1" and "2" to the registered account. They stay there after the log-out
  // and leave no room for this device to come back.
  for (int i = 0; i < 3; ++i)
    Await(Resolve<RavoRequests>().AddDevice({std::to_string(i), "Tab", 11}));
  Await(Account().Logout());
  int64_t anonymous = Me().MainID();

  Task<UserModel> wrong = Account().LoginAsync(Address, "wrong1");
  // Await would throw the failure out of the test, so the engine is run until the task is done and
  // the result is looked at afterwards.
  RunUntil([&] { return wrong.IsDone(); });
  EXPECT_THAT(ErrorOf(wrong), Not(IsEmpty()));
  EXPECT_EQ(Me().MainID(), anonymous);

  Task<UserModel> full = Account().LoginAsync(Address, Password);
  RunUntil([&] { return full.IsDone(); });
  try {
    full.Result();
    // Reached only if the log-in succeeds; without it a task that throws nothing would pass
    // unnoticed.
    ADD_FAILURE() << "a full account let the device in";
  } catch (const PlayerRequestException& error) {
    EXPECT_EQ(error.ErrorDescription.Code, 1234);
  }
  EXPECT_EQ(Me().MainID(), anonymous);
}

TEST_F(AccountOperationsTest, ARefusedDeletionKeepsTheAccountAndReachesTheCaller) {
  Start();
  Await(Account().RegisterUserAsync(Address, Password));
  int64_t id = Me().MainID();
  std::string token = Account().GetCurrentToken();
  // Intercept answers one call by default, so the first deletion gets status 500 and the second
  // one below reaches the service.
  Intercept("/v1/account", {.status = 500});
  Task<UserModel> refused = Account().DeleteAccount();
  RunUntil([&] { return refused.IsDone(); });
  EXPECT_THAT(ErrorOf(refused), Not(IsEmpty()));
  EXPECT_EQ(Me().MainID(), id);
  EXPECT_EQ(Account().GetCurrentToken(), token);

  Await(Account().DeleteAccount());
  EXPECT_NE(Me().MainID(), id);
  EXPECT_FALSE(Me().IsSigned());
  // A token left in the shared keychain could be taken up again by a later start.
  EXPECT_THAT(SharedKeychain().GetValue("velmo_token_second1"), Not(HasSubstr(token)));
  // The old address must fail as well, which shows that the service dropped the account and not
  // just the device.
  Task<UserModel> gone = Account().LoginAsync(Address, Password);
  RunUntil([&] { return gone.IsDone(); });
  EXPECT_THAT(ErrorOf(gone), Not(IsEmpty()));
}

TEST_F(AccountOperationsTest, AnAccountThatIsGoneAlreadyCountsAsDeleted) {
  Start();
  int64_t id = Me().MainID();
  std::string token = Account().GetCurrentToken();
  int logouts = 0;
  Owner listener;
  Account().UserLogout.Add(&listener, [&] { ++logouts; });
  // The reply is a refusal, yet the deletion must end like a successful one: Await does not throw,
  // the log-out is announced once and the token leaves the keychain.
  Intercept("/v1/account", Refusal(1404));
  Await(Account().DeleteAccount());
  EXPECT_NE(Me().MainID(), id);
  EXPECT_EQ(logouts, 1);
  EXPECT_THAT(SharedKeychain().GetValue("velmo_token_second1"), Not(HasSubstr(token)));
}

// A provider whose sign-in the parent cancels.
class CancelledSign final : public Owner, public IUserSign {
 public:
  std::string Provider() const override { return "google"; }
  bool IsSigned() const override { return false; }
  // Ends without a value and without an exception, so the account service itself has to turn the
  // cancelled sign-in into an error.
  Task<std::optional<std::string>> SignInAsync(CancellationToken) override {
    co_return std::nullopt;
  }
  void SignOut() override {}
};

TEST_F(AccountOperationsTest, ACancelledSocialSignInKeepsThisDeviceOnItsAccount) {
  Start();
  CancelledSign sign;
  MockSignDataProvider data;
  const KeychainConfigs& keychains = Resolve<KeychainConfigs>();
  VezodOdod::Ravo::User::TokenHolder tokens(*keychains.KeychainConfigSync,
                                            *keychains.LocalKeychainConfig);
  AllowedDeviceConfig limit;
  // Shares the app's requests, keychains and user data, and differs in the sign-in provider. The
  // locals it takes are declared above it, so they are destroyed after it.
  VezodOdod::Ravo::User::UserAccountService accounts(
      Resolve<RavoRequests>(), tokens, Account().KeychainDevices(), Me(),
      Resolve<VezodOdod::Ravo::User::IAdditionCaseOfIdentUser>(), data, {Ref(&sign)}, limit);
  TakeCalls();
  Task<UserModel> login = accounts.LoginWithSocialAsync("google");
  RunUntil([&] { return login.IsDone(); });
  EXPECT_THAT(ErrorOf(login), HasSubstr("SignIn data is null"));
  // The flow must stop before any call goes out; that is what leaves the device on its account.
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(AccountOperationsTest, TheAnalyticsHearOnlyOfFlowsThatSucceededAndADoubleTapSendsOne) {
  Start();
  Ref<VelmoServerAuthorization> authorization =
      Get("Scopes").AddComponent<VelmoServerAuthorization>();
  // The second value is true when the flow failed.
  std::vector<std::pair<AccountUpdateType, bool>> outcomes;
  std::vector<AccountUpdateType> counted;
  // Which of the two signals came first, flow by flow.
  std::vector<std::string> order;
  Owner listener;
  Signals::Get<AccountDataUpdatedSignal>().AddListener(
      &listener, [&](AccountUpdateType type, const auto& failure) {
        outcomes.emplace_back(type, failure != nullptr);
        order.push_back("updated");
      });
  Signals::Get<AnalyticsAccountUpdateSignal>().AddListener(&listener, [&](AccountUpdateType type) {
    counted.push_back(type);
    order.push_back("counted");
  });
  TakeCalls();

  Task<> first = authorization->LoginVelmo("nobody@example.org", Password);
  Task<> second = authorization->LoginVelmo("nobody@example.org", Password);
  RunUntil([&] { return first.IsDone() && second.IsDone(); });
  EXPECT_THAT(TakeCalls(), ElementsAre("POST account/login"));
  Await(authorization->SignUpVelmo(Address, Password));
  Await(authorization->LogoutVelmo());
  Await(authorization->SignUpVelmo("ben.lee@example.org", Password));
  Await(authorization->DeleteAccount());
  // Six flows were begun but five outcomes arrive, since the two log-ins share one.
  EXPECT_THAT(outcomes, ElementsAre(std::pair{AccountUpdateType::SignIn, true},
                                    std::pair{AccountUpdateType::SignUp, false},
                                    std::pair{AccountUpdateType::SignOut, false},
                                    std::pair{AccountUpdateType::SignUp, false},
                                    std::pair{AccountUpdateType::Delete, false}));
  EXPECT_THAT(counted, ElementsAre(AccountUpdateType::SignUp, AccountUpdateType::SignOut,
                                   AccountUpdateType::SignUp, AccountUpdateType::Delete));
  // The failed log-in gives a single "updated". Sign-up and log-out give "updated" then "counted",
  // while the deletion is counted first. That makes five and four, nine entries in all.
  EXPECT_THAT(order, ElementsAre("updated", "updated", "counted", "updated", "counted", "updated",
                                 "counted", "counted", "updated"));
  EXPECT_FALSE(authorization->IsProcessing());
}

}  // namespace
