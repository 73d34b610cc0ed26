// Signing up, in and out; addresses and passwords; deletion.
#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "service/Endpoints.h"
#include "service/Refusal.h"

namespace service {
namespace {

Json Done() { return Json::Map{{"Done", true}}; }

// SQLite writes "2030-01-02 03:04:05", in UTC.
Json IsoTime(const Json& time) { return engine::ReplaceAll(time.AsText(), " ", "T") + "Z"; }

// `SELECT *` also reads the password hash, so the answer is built from members picked by name.
// Passing the row on whole would send the hash to the app.
Json WhoAmI(Call& call) {
  AccountId id = call.Account();
  Json row = call.database.Row("SELECT * FROM accounts WHERE id = ?", {id});
  Json record = Json::Map{{"ID", id},
                          {"CreatedAt", IsoTime(row["created_at"])},
                          {"UpdatedAt", IsoTime(row["updated_at"])}};

  Json::List emailAuths;
  if (!row["email"].IsNull()) {
    emailAuths.push_back(Json::Map{{"Email", row["email"]},
                                   {"Verified", row["verified"].AsInt() != 0},
                                   {"CreatedAt", IsoTime(row["email_at"])}});
  }
  Json identity = record;
  // Anonymous account 42 is shown as "42@" and the anonymous domain, with an empty `EmailAuths`.
  // `SetEmail` refuses addresses with that domain, so a real one cannot be mistaken for it.
  identity.Set("Email", row["email"].Or(fmt::format("{}@{}", id, AnonymousDomain)));
  identity.Set("AllowMarketing", false);
  identity.Set("LastLoginAt", IsoTime(row["login_at"]));
  identity.Set("LastUsedAt", IsoTime(row["login_at"]));
  identity.Set("EmailAuths", std::move(emailAuths));
  identity.Set("ProviderAuths", Json::List{});

  // A copy, so that removing members leaves the site's own store whole.
  Json store = call.site.store;
  store.Remove("Projects");
  store.Remove("StoreCollections");

  Json user = record;
  user.Set("Locale", row["language"]);
  return Json::Map{
      {"LocalAccount", record}, {"VelmoAuthAccount", identity}, {"Store", store}, {"User", user}};
}

Json SilentSignUp(Call& call) {
  call.CheckStore();
  std::string token = call.accounts.IssueToken(call.accounts.CreateAnonymous());
  return Json::Map{{"Done", true}, {"Vjwt", token}};
}

Json SilentLogIn(Call& call) {
  call.CheckStore();
  // The session travels in `call.session`, not in the answer. A refused token throws before the
  // assignment, and the old session stays in the call.
  call.session = call.accounts.OpenSession(call.body["VJWT"].Or(""), call.session);
  return Done();
}

// Never refused: the app begins with it when it has no session, or a dead one.
Json LogOut(Call& call) {
  Json user = Json::Map{};
  // Only a refusal is swallowed, and then the answer is an empty map. Other errors, such as a
  // failing database, still reach the caller.
  try {
    user = WhoAmI(call);
  } catch (const Refusal&) {
  }
  // Emptied in the same step, so that the call does not go on carrying a closed session.
  call.accounts.CloseSession(std::exchange(call.session, {}));
  return user;
}

// Adds a token and leaves the account's others alone, so signing in on a second device does not
// sign out the first. The caller must have proved who the user is.
Json Enter(Call& call, AccountId account) {
  std::string token = call.accounts.IssueToken(account);
  call.session = call.accounts.OpenSession(token, call.session);
  return Json::Map{{"Done", true}, {"Vjwt", token}};
}

Json LogIn(Call& call) {
  call.CheckStore();
  // Both checks throw before `Enter`, so a failed sign-in leaves the current session as it was.
  AccountId account = call.accounts.WithEmail(call.Text("email"));
  call.accounts.CheckPassword(account, call.Text("password"));
  return Enter(call, account);
}

// Signing up again would replace the password without asking for the old one.
AccountId AnonymousAccount(Call& call) {
  AccountId account = call.Account();
  if (call.accounts.Email(account)) throw refusals::AlreadySigned;
  return account;
}

// The order matters. `Mail` needs an address to write to, and `SetEmail` deletes the account's
// links, so a link mailed earlier would be dead on arrival. The routes name the password
// differently in their bodies, hence the parameter.
Json Register(Call& call, AccountId account, std::string_view passwordMember) {
  call.accounts.SetEmail(account, call.Text("email"));
  call.accounts.SetPassword(account, call.Text(passwordMember));
  call.accounts.Mail(account, ConfirmLink);
  return Done();
}

Json SignUp(Call& call) {
  call.CheckStore();
  // The account is inserted before the address and password are checked. When either is refused,
  // only a rollback of the surrounding transaction removes the row.
  AccountId account = call.accounts.CreateAnonymous();
  Register(call, account, "password");
  return Enter(call, account);
}

Json AttachEmail(Call& call) { return Register(call, AnonymousAccount(call), "newPassword"); }

Json SignUpByMail(Call& call) { return Register(call, AnonymousAccount(call), "password"); }

Json SignUpWithOnlyEmail(Call& call) {
  AccountId account = AnonymousAccount(call);
  // A taken address is a normal answer here, not a refusal. Otherwise no password is set: the
  // mailed link lets the user choose one, and proves the address as well.
  bool exists = call.accounts.IsTaken(call.Text("email"));
  if (!exists) {
    call.accounts.SetEmail(account, call.Text("email"));
    call.accounts.Mail(account, RestoreLink);
  }
  return Json::Map{{"Done", !exists}, {"Exists", exists}};
}

// The service cannot check what a social network or an older backend says of a user.
Json LogInElsewhere(Call&) { throw refusals::UnknownProvider; }

Json Restore(Call& call) {
  call.CheckStore();
  call.accounts.Mail(call.accounts.WithEmail(call.Text("email")), RestoreLink);
  return true;
}

Json ChangePassword(Call& call) {
  AccountId account = call.Account();
  call.accounts.CheckPassword(account, call.Text("oldPassword"));
  call.accounts.SetPassword(account, call.Text("newPassword"));
  // Spares the token behind this session. When a phone changes the password, the phone stays
  // signed in and a tablet has to sign in again.
  call.accounts.WithdrawTokens(account, call.session);
  return true;
}

Json ChangeEmail(Call& call) {
  call.CheckStore();
  AccountId account = call.Account();
  // An anonymous account has no address to change; it gets its first one by signing up.
  if (!call.accounts.Email(account)) throw refusals::AccountNotFound;
  call.accounts.SetEmail(account, call.Text("email"));
  call.accounts.Mail(account, ConfirmLink);
  return true;
}

Json DeleteAccount(Call& call) {
  // Read before `LogOut`, which empties the session that names the account. The description in the
  // answer must also be made before the rows are deleted.
  AccountId account = call.Account();
  Json user = LogOut(call);
  call.accounts.Delete(account);
  return user;
}

Json ConfirmAddress(Call& call) {
  call.accounts.Redeem(ConfirmLink, call.Text("code"));
  return "<p>Thank you. Your address is confirmed.</p>";
}

// The form posts to its own address, which carries the code.
Json AskForPassword(Call&) {
  // Showing the form does not redeem the code, so the link can be opened repeatedly until a
  // password is posted. `minlength` repeats the limit that `SetPassword` enforces.
  return R"(<form method="post"><p><label>New password
<input name="password" type="password" minlength="6" autocomplete="new-password" required>
</label></p><p><button>Save</button></p></form>)";
}

Json TakePassword(Call& call) {
  // The link is used up before the password is checked, so after a password that is too short it
  // works again only if the transaction is rolled back.
  AccountId account = call.accounts.Redeem(RestoreLink, call.Text("code"));
  call.accounts.SetPassword(account, call.Text("password"));
  // Names no session to keep: whoever was signed in with the old password has to sign in again.
  call.accounts.WithdrawTokens(account);
  return "<p>Your password is saved. You can now sign in with it in the app.</p>";
}

// The page routes take their paths from the same constants as the mailed links, so the two cannot
// drift apart. The restore path serves both the form and its post.
constexpr Endpoint Table[] = {
    {"POST", "/v1/account/silentSignup", SilentSignUp},
    {"POST", "/v1/account/silentLogin", SilentLogIn},
    {"GET", "/v1/user/whoami", WhoAmI},
    {"GET", "/v1/account/logout", LogOut},
    {"POST", "/v1/account/login", LogIn},
    {"POST", "/v1/account/social", LogInElsewhere},
    {"POST", "/v1/account/migrationAuth", LogInElsewhere},
    {"POST", "/v1/account/signup", SignUp},
    {"POST", "/v1/account/updateAccountEmailAuth", AttachEmail},
    {"POST", "/v1/account/signupByEmailMail", SignUpByMail},
    {"POST", "/v1/account/signupWithOnlyEmail", SignUpWithOnlyEmail},
    {"POST", "/v1/account/restore", Restore},
    {"POST", "/v1/account/updatePassword", ChangePassword},
    {"POST", "/v1/account/changeEmail", ChangeEmail},
    {"DELETE", "/v1/account", DeleteAccount},
    {"GET", ConfirmLink.path, ConfirmAddress, Format::Page},
    {"GET", RestoreLink.path, AskForPassword, Format::Page},
    {"POST", RestoreLink.path, TakePassword, Format::Page},
};

}  // namespace

std::span<const Endpoint> AccountEndpoints() { return Table; }

}  // namespace service
