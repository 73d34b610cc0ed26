// The operations by which a parent changes the account: sign-up, log-in, deletion and passwords.
#include "backend/account/UserAccountService.h"
#include "backend/account/requests/RavoExtensions.h"
#include "engine/device/Device.h"

namespace VezodOdod::Ravo::User {
namespace {

constexpr int AccountRemoved = 1404;
constexpr int NoRoomForDevice = 1234;
// The only provider whose sign-in wants the screen upright.
constexpr std::string_view PortraitProvider = "apple";

// The refusal comes from CanLogin's count on this device and not from a reply. Sharing the type of
// the server's errors lets callers handle both in one place.
PlayerRequestException NoRoomFailure() {
  return PlayerRequestException({.Code = NoRoomForDevice,
                                 .Description = "no free space for device in account",
                                 .StatusCode = "NO_FREE_SPACE"},
                                "custom");
}

}  // namespace

Task<UserModel> UserAccountService::RegisterUserAsync(std::string email, std::string password,
                                                      CancellationToken) {
  (co_await _ravoRequests->RegisterWithEmailAsync(email, password)).ThrowIfEmpty();
  // The record is fetched anew rather than taken from the registration's reply, and WhoAmIAsync
  // also stores it as the current user's.
  co_return co_await WhoAmIAsync();
}

Task<UserModel> UserAccountService::RegisterUserByEmailMailAsync(std::string email,
                                                                 std::string password,
                                                                 CancellationToken) {
  (co_await _ravoRequests->RegisterByEmailMailAsync(email, password)).ThrowIfEmpty();
  co_return co_await WhoAmIAsync();
}

Task<bool> UserAccountService::RegisterUserWithOnlyEmailAsync(std::string email,
                                                              std::string language,
                                                              CancellationToken) {
  // Only the answer is read: the user's record and the tokens stay as they are.
  co_return (co_await _ravoRequests->RegisterWithOnlyEmailAsync(email, language)).Payload().Exists;
}

Task<UserModel> UserAccountService::LoginAsync(std::string email, std::string password,
                                               CancellationToken) {
  // The token stays in this local until the account has admitted the device, so a refused login
  // leaves no stored token behind.
  std::string token = (co_await _ravoRequests->LoginWithEmailAsync(email, password)).Payload().Vjwt;
  // CanLogin counts the listed devices plus one. If this device were still on the list it would
  // count twice: of three listed devices with this one among them, two remain, and three are
  // tested instead of four.
  co_await RemoveDevice(ThisDevice().DeviceID);
  std::vector<DeviceData> devices = co_await GetDevices();
  // This has to come before WhoAmIAsync, which makes the account the current one.
  co_await ValidateLogin(devices);
  UserModel user = co_await WhoAmIAsync();
  _tokenHolder->SaveToken(user.VelmoAuthAccount->ID, token);
  // The list was read after the removal, so this registers the device again.
  co_await FetchDevices(devices);
  co_return user;
}

// This device leaves its account only once the provider has answered, so that a cancelled sign-in
// leaves it where it was.
Task<UserModel> UserAccountService::LoginWithSocialAsync(std::string provider,
                                                         CancellationToken cancellation) {
  // Reverting first makes SaveProperties below store the layout of automatic rotation, even if the
  // screen was still upright.
  RevertUI(provider);
  SetPortraitMode(provider);
  try {
    // Empty entries are skipped, and the first sign of that provider wins.
    auto sign = std::find_if(_userSigns.begin(), _userSigns.end(), [&](const Ref<IUserSign>& each) {
      return each && each->Provider() == provider;
    });
    if (sign == _userSigns.end()) throw std::runtime_error("Target sign not found");
    std::optional<std::string> answer = co_await (*sign)->SignInAsync(cancellation);
    if (!answer) throw std::runtime_error("SignIn data is null");
    Json payload = _providerSignData->GetSignData(provider, *answer);
    // Up to here this method has asked the account server for nothing. From here on the device is
    // off its old account's list, so a later failure no longer finds it there.
    co_await RemoveDevice(ThisDevice().DeviceID);
    std::string token =
        (co_await _ravoRequests->LoginWithSocialAsync(provider, payload)).Payload().Vjwt;
    std::vector<DeviceData> devices = co_await GetDevices();
    co_await ValidateLogin(devices);
    UserModel user = co_await WhoAmIAsync();
    _tokenHolder->SaveToken(user.VelmoAuthAccount->ID, token);
    co_await FetchDevices(devices);
    RevertUI(provider);
    co_return user;
  } catch (...) {
    // Covers a cancelled sign-in, a missing provider and a refused login alike. The bare `throw`
    // keeps the exception's type, so code 1234 still reaches the caller.
    RevertUI(provider);
    throw;
  }
}

Task<> UserAccountService::ValidateLogin(std::vector<DeviceData> devices) {
  if (CanLogin(devices)) co_return;
  PlayerRequestException failure = NoRoomFailure();
  Log::Error("[UserAccountService] {}", failure.what());
  // The session is still that of the account that had no room. IdentUser moves it to a stored or
  // new account before the failure is thrown; if IdentUser fails itself, its exception is the one
  // the caller gets.
  co_await IdentUser();
  throw failure;
}

Task<UserModel> UserAccountService::LogoutWithWebSettings() {
  // Cleared first, so that a failure in a later step does not leave the old account as the current
  // one. The device is then taken off the local list only, and UserLogout is not raised.
  _tokenHolder->SetCurrentID(0);
  co_await RemoveDeviceWithWebSettings(ThisDevice().DeviceID);
  (co_await _ravoRequests->LogoutAsync()).ThrowIfEmpty();
  co_return co_await SilentSign();
}

Task<UserModel> UserAccountService::DeleteAccount(CancellationToken) {
  // Read before the request, since another operation may change the user's record during the wait,
  // and DeleteToken needs the id of the account that was current at the start.
  int64_t id = _userData->MainID();
  // Carries the outcome out of the handler, where `co_await` is not allowed.
  bool gone = false;
  try {
    (co_await _ravoRequests->DeleteAccountAsync()).ThrowIfEmpty();
  } catch (const PlayerRequestException& error) {
    Log::Error("[UserAccountService] {}", Trim(error.what()));
    // An account that the server no longer knows is as good as deleted, but this device was never
    // told so: it logs out of it.
    if (error.ErrorDescription.Code != AccountRemoved) throw;
    gone = true;
  }
  // Reached only when the server has deleted the account or no longer knows it. Other failures
  // have left by now, with the id and the token untouched.
  _tokenHolder->SetCurrentID(0);
  _tokenHolder->DeleteToken(id);
  if (gone) co_return co_await Logout();
  co_return co_await SilentSign();
}

Task<> UserAccountService::RestorePasswordAsync(std::string email) {
  (co_await _ravoRequests->RestoreEmailAsync(email)).ThrowIfEmpty();
}

Task<> UserAccountService::ChangePasswordAsync(std::string newPassword, std::string oldPassword) {
  (co_await _ravoRequests->ChangePasswordAsync(newPassword, oldPassword)).ThrowIfEmpty();
}

// The provider's own screen is upright only; the app's layout is put back as it was afterwards.
void UserAccountService::SetPortraitMode(const std::string& provider) {
  if (provider != PortraitProvider) return;
  // Saved before the rotation changes, so that RevertRects has the earlier layout to bring back.
  _rectsPositionSaver.SaveProperties();
  Device::ScreenRotation().mode = Device::Rotation::Mode::Portrait;
}

void UserAccountService::RevertUI(const std::string& provider) {
  if (provider != PortraitProvider) return;
  Device::ScreenRotation().mode = Device::Rotation::Mode::Automatic;
  _rectsPositionSaver.RevertRects();
}

}  // namespace VezodOdod::Ravo::User
