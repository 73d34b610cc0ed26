#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/account/SignProviders.h"
#include "backend/account/UserData.h"
#include "backend/account/keychain/KeychainDevices.h"
#include "backend/account/keychain/TokenHolder.h"
#include "backend/account/requests/RavoRequests.h"
#include "core/scene/RectsPositionSaver.h"

namespace VezodOdod::Ravo::User {

// Decides which account this device uses, and keeps its session. The device is never left without
// one: leaving an account enters a new anonymous one. Operations that give a `UserModel` give that
// of the account they end in. They share one session and do not wait for each other.
class UserAccountService : public Owner {
 public:
  UserAccountService(RavoRequests& requests, ITokenHolder& tokenHolder,
                     Ravo::KeychainDevices& keychainDevices, IUserData& userData,
                     IAdditionCaseOfIdentUser& additionCase, IProviderSignData& providerSignData,
                     std::vector<Ref<IUserSign>> userSigns,
                     AllowedDeviceConfig& allowedDeviceConfig);

  // Identifies the user at start-up. After a failed request, also one while replacing a dead
  // session, it ends five seconds later, and goes on trying in the background.
  Task<> InitAsync();
  // Enters the stored account, or else a new anonymous one.
  Task<UserModel> IdentUser();
  // Enters a new anonymous account.
  Task<UserModel> SilentSign();
  // Enters the account of a token from the web app, unless it has no room for this device.
  Task<UserModel> SilentSign(std::string token, CancellationToken cancellation = {});
  // Enters the account of a stored token, unless it has dropped this device.
  Task<UserModel> SilentLogin(std::string token);
  // Refreshes the user's record, or logs out if the session is dead.
  Task<UserModel> WhoAmIAsync();
  // The token of the account that is left stays stored.
  Task<UserModel> Logout(CancellationToken cancellation = {});

  // What a parent does with the account. Each gives the record of the account that the device is
  // in afterwards.
  //
  // Gives the current account an e-mail login; the account stays the same.
  Task<UserModel> RegisterUserAsync(std::string email, std::string password,
                                    CancellationToken cancellation = {});
  Task<UserModel> RegisterUserByEmailMailAsync(std::string email, std::string password,
                                               CancellationToken cancellation = {});
  // Whether the address was taken already.
  Task<bool> RegisterUserWithOnlyEmailAsync(std::string email, std::string language,
                                            CancellationToken cancellation = {});
  // Enters the account of that login, unless it has no room for this device; then the device
  // stays in, or returns to, an account of its own, and the failure has code 1234.
  Task<UserModel> LoginAsync(std::string email, std::string password,
                             CancellationToken cancellation = {});
  Task<UserModel> LoginWithSocialAsync(std::string provider, CancellationToken cancellation = {});
  // Fails with code 1234 when the account has no room for this device.
  Task<> ValidateLogin(std::vector<DeviceData> devices);
  // For a log-out that the web app has told the server of already.
  Task<UserModel> LogoutWithWebSettings();
  // Deletes the account and enters a new anonymous one. A refusal, but for an account that is
  // gone already, leaves everything as it was and reaches the caller.
  Task<UserModel> DeleteAccount(CancellationToken cancellation = {});
  Task<UserModel> DeleteAccountWithWebSettings() { return DeleteAccount(); }
  Task<> RestorePasswordAsync(std::string email);
  Task<> ChangePasswordAsync(std::string newPassword, std::string oldPassword);
  // The screen's orientation while a provider's own sign-in shows.
  void SetPortraitMode(const std::string& provider);
  void RevertUI(const std::string& provider);

  // A stored token whose account has room for this device; empty when there is none.
  Task<std::string> GetFreeToken();
  // Whether there is room for one more device. Asking with a token switches the session to it.
  Task<bool> CanLogin(std::string token);
  Task<bool> CanLogin();
  bool CanLogin(const std::vector<DeviceData>& devices) const;

  // Stores the account's devices, registering this one if it is missing.
  Task<> FetchDevices();
  Task<> FetchDevices(std::vector<DeviceData> devices);
  Task<> RemoveDevice(std::string deviceId);
  // For a device that the web app has removed on the server already.
  Task<> RemoveDeviceWithWebSettings(std::string deviceId);

  // Whether the server has said that the session is dead. A lost connection says no such thing.
  static bool IsError(const PlayerRequestException& exception);

  std::string GetCurrentToken() const { return _tokenHolder->GetToken(); }
  std::string GetCurrentUserId() const { return std::to_string(_tokenHolder->CurrentID()); }
  // Whether an account has been entered in this run, devices and all.
  bool DataUpdated() const { return _dataUpdated; }
  // Whether an attempt of `InitAsync` has failed in this run, so that the attempts now go on in the
  // background. Whoever waits for the user can make do meanwhile.
  bool HasFailedToIdentify() const { return _hasFailedToIdentify; }
  Ravo::KeychainDevices& KeychainDevices() const { return *_keychainDevices; }

  Event<> UserLogout;
  Event<> OnDevicesExceeded;

 private:
  Task<> OpenSession(std::string token);
  Task<std::vector<DeviceData>> GetDevices();
  // Makes the open session's account, whose token this is, the current one. Without `devices` it
  // fetches them.
  Task<UserModel> EnterAccount(std::string token, std::optional<std::vector<DeviceData>> devices);
  // None when the session is dead.
  Task<std::optional<UserModel>> RefreshUser();
  Task<UserModel> ReplaceDeadSession();
  const DeviceData& ThisDevice() const { return _keychainDevices->LocalDevice.CurrentDevice(); }

  Ref<RavoRequests> _ravoRequests;
  Ref<ITokenHolder> _tokenHolder;
  Ref<Ravo::KeychainDevices> _keychainDevices;
  Ref<IUserData> _userData;
  Ref<IProviderSignData> _providerSignData;
  std::vector<Ref<IUserSign>> _userSigns;
  Ref<AllowedDeviceConfig> _allowedDeviceConfig;
  // Of an account signed up in this run but not yet entered: the next attempt takes it rather than
  // signing up yet another.
  std::string _unenteredToken;
  bool _dataUpdated = false;
  bool _hasFailedToIdentify = false;
  int _deadSessionsInARow = 0;
  VelmoCore::Utils::RectSaver::RectsPositionSaver _rectsPositionSaver;
};

}  // namespace VezodOdod::Ravo::User
