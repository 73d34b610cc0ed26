/*
 * Opens sessions with the server and settles which account the device ends up in. Entering by a
 * token leads from OpenSession to EnterAccount, which reads the user's record and then stores the
 * token and the devices; some paths check the device list in between. Requests act on the one open
 * session, so OpenSession must come before those about a token's account. A dead session leads
 * through Logout to a new sign-up, which may meet a dead session again: `_deadSessionsInARow`
 * bounds that circle.
 */
#include "backend/account/UserAccountService.h"

#include "backend/account/requests/RavoExtensions.h"

namespace VezodOdod::Ravo::User {
namespace {

constexpr int BadRequest = 400, NoSession = 1204, AccountRemoved = 1404;
constexpr float RetrySeconds = 5;
// What a token without a current account may find there; the configured limit does not apply.
constexpr size_t MostDevicesToJoin = 9;
// Each costs the server a new anonymous account.
constexpr int MostDeadSessionsInARow = 3;

void Warn(const std::exception& error) {
  Log::Warning("[UserAccountService] {}", Trim(error.what()));
}

}  // namespace

UserAccountService::UserAccountService(RavoRequests& requests, ITokenHolder& tokenHolder,
                                       Ravo::KeychainDevices& keychainDevices, IUserData& userData,
                                       IAdditionCaseOfIdentUser& additionCase,
                                       IProviderSignData& providerSignData,
                                       std::vector<Ref<IUserSign>> userSigns,
                                       AllowedDeviceConfig& allowedDeviceConfig)
    : _ravoRequests(&requests),
      _tokenHolder(&tokenHolder),
      _keychainDevices(&keychainDevices),
      _userData(&userData),
      _providerSignData(&providerSignData),
      _userSigns(std::move(userSigns)),
      _allowedDeviceConfig(&allowedDeviceConfig) {
  additionCase.SetParameters(*this, requests, userData, tokenHolder, keychainDevices);
}

// Failed requests, lost connections and undecodable answers lead to another attempt. An exception
// of another kind, such as the one ReplaceDeadSession throws at its limit, goes to the caller.
Task<> UserAccountService::InitAsync() {
  bool sessionIsDead = false;
  try {
    co_await IdentUser();
    co_return;
  } catch (const PlayerRequestException& error) {
    Warn(error);
    sessionIsDead = IsError(error);
  } catch (const PlayerService::ConnectionException& error) {
    Warn(error);
  } catch (const DecodeError& error) {
    // Not the service's answer, as from a portal that stands in front of it.
    Warn(error);
  }
  // Done outside the handler, since `co_await` is not allowed in one.
  if (sessionIsDead) {
    try {
      co_await Logout();
      co_return;
    } catch (const PlayerRequestException& error) {
      Warn(error);
    } catch (const PlayerService::ConnectionException& error) {
      Warn(error);
    }
  }
  _hasFailedToIdentify = true;
  co_await Seconds(RetrySeconds);
  // Not awaited: whoever waits for this attempt goes on, while the next one runs by itself.
  InitAsync();
}

Task<UserModel> UserAccountService::IdentUser() {
  int64_t id = _tokenHolder->CurrentID();
  std::string token = GetCurrentToken();
  // An id without a token cannot be entered. It is cleared so that SilentLogin treats the account
  // tried next as one to join, and not as one that has dropped this device.
  if (id > 0 && token.empty()) {
    Log::Info("[UserAccountService] Account - {} has been removed", id);
    _tokenHolder->SetCurrentID(0);
    _tokenHolder->DeleteToken(id);
  }
  // The order matters: the current account's token, then that of an unfinished sign-up, then
  // another stored one. Only when all are empty is a new account made.
  if (token.empty()) token = _unenteredToken;
  if (token.empty()) token = co_await GetFreeToken();
  if (!token.empty()) co_return co_await SilentLogin(token);

  try {
    // A failure here is only logged, since the sign-up below brings a session of its own.
    co_await _ravoRequests->LogoutAsync();
  } catch (const std::exception& error) {
    Warn(error);
  }
  co_return co_await SilentSign();
}

Task<UserModel> UserAccountService::SilentSign() {
  std::string token = (co_await _ravoRequests->SilentSignAsync()).Payload().Vjwt;
  if (token.empty()) throw DecodeError("[UserAccountService] The sign-up's reply has no token");
  // Kept before the first wait that can fail, so that the next IdentUser can take up this account.
  // EnterAccount clears it.
  _unenteredToken = token;
  co_await OpenSession(token);
  co_return co_await EnterAccount(token, std::nullopt);
}

Task<UserModel> UserAccountService::SilentSign(std::string token, CancellationToken) {
  if (_userData->IsAuthorized()) co_await Logout();
  co_await OpenSession(token);
  co_await FetchDevices();
  // FetchDevices has registered this device already, so the count includes it and needs no extra
  // one, unlike in CanLogin.
  if (_allowedDeviceConfig->Allows(_keychainDevices->AllDevices.AllUserDevices().size())) {
    co_return co_await EnterAccount(token, std::nullopt);
  }
  OnDevicesExceeded();
  // Undoes that registration while the session is still this account's; IdentUser then moves on to
  // another.
  co_await RemoveDevice(ThisDevice().DeviceID);
  co_return co_await IdentUser();
}

Task<UserModel> UserAccountService::SilentLogin(std::string token) {
  if (token.empty()) throw std::invalid_argument("[UserAccountService] Token is empty");
  co_await OpenSession(token);
  std::vector<DeviceData> devices = co_await GetDevices();
  bool listed = RavoExtensions::Contains(devices, ThisDevice().DeviceID);
  // With a current account the device must still be on its list, or it has been removed from it.
  // Without one it must be new to the account: nine listed devices let it join, ten do not.
  bool admitted =
      _tokenHolder->CurrentID() > 0 ? listed : !listed && devices.size() <= MostDevicesToJoin;
  if (admitted) co_return co_await EnterAccount(token, devices);
  Log::Error("[UserAccountService] Device has been removed");
  co_return co_await Logout();
}

Task<UserModel> UserAccountService::WhoAmIAsync() {
  if (std::optional<UserModel> user = co_await RefreshUser()) co_return *user;
  co_return co_await ReplaceDeadSession();
}

Task<UserModel> UserAccountService::Logout(CancellationToken) {
  try {
    // The id goes first, so that it is cleared even if the removal fails. Such a failure is only
    // logged, since a dead session may refuse it; one of the log-out request below reaches the
    // caller.
    _tokenHolder->SetCurrentID(0);
    co_await RemoveDevice(ThisDevice().DeviceID);
  } catch (const std::exception& error) {
    Warn(error);
  }
  (co_await _ravoRequests->LogoutAsync()).ThrowIfEmpty();
  UserModel user = co_await SilentSign();
  // Raised only once the new account has been entered, so listeners find that one in place.
  UserLogout();
  co_return user;
}

// Each check opens a session with the token it tries, so the session may end on an account that
// was not chosen; SilentLogin opens the right one again. If no account has room, the result is
// what GetTokenFirst gives, and SilentLogin decides on it by its own rules.
Task<std::string> UserAccountService::GetFreeToken() {
  // A copy, since another operation may store a token during the waits.
  for (TokenMap tokens = _tokenHolder->Tokens(); const auto& [id, token] : tokens) {
    if (co_await CanLogin(token)) co_return token;
  }
  co_return _tokenHolder->GetTokenFirst();
}

Task<bool> UserAccountService::CanLogin(std::string token) {
  co_await OpenSession(token);
  co_return co_await CanLogin();
}

Task<bool> UserAccountService::CanLogin() { co_return CanLogin(co_await GetDevices()); }

bool UserAccountService::CanLogin(const std::vector<DeviceData>& devices) const {
  // The one more is this device: four listed devices ask whether five are allowed.
  return _allowedDeviceConfig->Allows(devices.size() + 1);
}

Task<> UserAccountService::FetchDevices() { co_await FetchDevices(co_await GetDevices()); }

Task<> UserAccountService::FetchDevices(std::vector<DeviceData> devices) {
  if (!RavoExtensions::Contains(devices, ThisDevice().DeviceID)) {
    // Only the copy changes here. The stored list follows after the server has accepted the
    // device, so a failed request leaves it as it was.
    devices.push_back(ThisDevice());
    (co_await _ravoRequests->AddDevice(ThisDevice())).ThrowIfEmpty();
  }
  _keychainDevices->AllDevices.SetDevices(std::move(devices));
}

Task<> UserAccountService::RemoveDevice(std::string deviceId) {
  (co_await _ravoRequests->DeleteDevice(deviceId)).ThrowIfEmpty();
  // The local list follows the server's, so a refused deletion changes neither.
  _keychainDevices->AllDevices.RemoveDevice(deviceId);
}

Task<> UserAccountService::RemoveDeviceWithWebSettings(std::string deviceId) {
  _keychainDevices->AllDevices.RemoveDevice(deviceId);
  co_return;
}

// True makes callers give up the session for a new account, so a transport failure does not count,
// whatever its code.
bool UserAccountService::IsError(const PlayerRequestException& exception) {
  int code = exception.ErrorDescription.Code;
  return !exception.IsTransportFailure() &&
         (code == BadRequest || code == NoSession || code == AccountRemoved);
}

Task<> UserAccountService::OpenSession(std::string token) {
  (co_await _ravoRequests->SilentLoginAsync(token)).ThrowIfEmpty();
}

Task<std::vector<DeviceData>> UserAccountService::GetDevices() {
  co_return (co_await _ravoRequests->GetAllDevices()).Payload();
}

Task<UserModel> UserAccountService::EnterAccount(std::string token,
                                                 std::optional<std::vector<DeviceData>> devices) {
  std::optional<UserModel> user = co_await RefreshUser();
  // The account that takes its place has a token and devices of its own.
  if (!user) co_return co_await ReplaceDeadSession();
  _tokenHolder->SaveToken(user->VelmoAuthAccount->ID, token);
  // Cleared only once the token is stored, and only if it is this one: entering another account
  // keeps the unfinished sign-up for later.
  if (token == _unenteredToken) _unenteredToken.clear();
  co_await (devices ? FetchDevices(*devices) : FetchDevices());
  // Set last, since DataUpdated promises the devices too.
  _dataUpdated = true;
  co_return *user;
}

// There are three outcomes: a record, none for a dead session, and an exception for anything else,
// which says nothing about the session.
Task<std::optional<UserModel>> UserAccountService::RefreshUser() {
  UserModel user;
  try {
    user = (co_await _ravoRequests->WhoAmIAsync()).Payload();
  } catch (const PlayerRequestException& error) {
    Log::Error("[UserAccountService] {}", Trim(error.what()));
    if (!IsError(error)) throw;
    co_return std::nullopt;
  }
  // Checked before anything is stored, as the id is read from it below.
  if (!user.VelmoAuthAccount) throw DecodeError("[UserAccountService] The reply names no account");
  _deadSessionsInARow = 0;
  _tokenHolder->SetCurrentID(user.VelmoAuthAccount->ID);
  _userData->SetUserData(user);
  co_return user;
}

Task<UserModel> UserAccountService::ReplaceDeadSession() {
  // The first three dead sessions in a row each log out and sign up anew; the fourth resets the
  // count and throws. A record that RefreshUser reads successfully in between starts the count
  // again.
  if (++_deadSessionsInARow > MostDeadSessionsInARow) {
    _deadSessionsInARow = 0;
    // Not a request's failure, which start-up would answer with yet another log-out.
    throw std::runtime_error("[UserAccountService] The server refuses every new session");
  }
  co_return co_await Logout();
}

}  // namespace VezodOdod::Ravo::User
