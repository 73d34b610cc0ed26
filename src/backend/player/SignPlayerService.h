// The older client's own account flows: e-mail sign-up and login, social sign-in, a new password,
// logout to a guest, deletion, and the device's identification at start-up. They keep the current
// user of the player service, tell the rest of the app what happened, and call on the host app
// before and after. This app's accounts go through the account client instead; a scope that wants
// these flows registers the classes below.
#pragma once

#include <optional>

#include "backend/account/SignProviders.h"
#include "backend/player/PlayerService.h"
#include "core/scene/RectsPositionSaver.h"
#include "core/storage/KeyValueStorage.h"

namespace VezodOdod::PlayerService {

using Ravo::User::IProviderSignData;
using Ravo::User::IUserSign;

// The current user of the player service.
class IUserData {
 public:
  virtual ~IUserData() = default;

  // None before any user is known.
  virtual Observable<std::optional<User>>& UserData() = 0;
  // The account's id when the user has one, else the user's; 0 without a user.
  virtual int64_t MainID() const = 0;
  virtual bool IsSigned() const = 0;
  // Publishes and stores the user.
  virtual void SetUserData(const User& user) = 0;
};

// Keeps the user under "user_data_json" of its storage.
class UserIdentificationData final : public Owner, public IUserData {
 public:
  static constexpr const char* StorageKey = "user_data_json";

  explicit UserIdentificationData(KeyValueStorage storage) : _storage(std::move(storage)) {}

  // Once, before the first use.
  void Init();
  Observable<std::optional<User>>& UserData() override { return _userData; }
  int64_t MainID() const override;
  bool IsSigned() const override;
  void SetUserData(const User& user) override;

 private:
  Observable<std::optional<User>> _userData;
  KeyValueStorage _storage;
};

// Tells the rest of an app what the account flows did.
class PlayerAccountLoginModel : public Owner {
 public:
  static constexpr const char* Onboarding = "onboarding";
  static constexpr const char* ParentZone = "parent_zone";
  static constexpr const char* LastDeletedAccount = "last_deleted_account";

  Event<std::string, std::string> OnAccountSignInSocial;  // provider, e-mail
  Event<std::string, std::string> OnAccountSignUpSocial;  // e-mail, provider
  Event<std::string> OnAccountSignInEmail, OnAccountSignUpEmail, OnAccountLogout;
  Event<int64_t> OnAccountDelete;

  // From a logout until the next sign-in, sign-up or deletion.
  bool IsAfterLogout() const { return _isAfterLogout; }
  // Where the sign-in was started from.
  const std::string& SectionName() const { return _sectionName; }
  void SetSectionName(std::string name) { _sectionName = std::move(name); }

  void AccountSignInSocial(const std::string& provider, const std::string& email);
  void AccountSignUpSocial(const std::string& email, const std::string& provider);
  void AccountSignInEmail(const std::string& email);
  void AccountSignUpEmail(const std::string& email);
  void AccountLogout(const std::string& email);
  void AccountDelete(int64_t accountId);

 private:
  bool _isAfterLogout = false;
  std::string _sectionName = "Unknown";
};

// What the host app does around the flows.
class IRemoveAccountHandler {
 public:
  virtual ~IRemoveAccountHandler() = default;

  virtual Task<> AccountLogout() = 0;
  virtual Task<> AccountDelete() = 0;
  // The server says that the account is gone.
  virtual Task<> AccountHasDeleted() = 0;
};

// Brings the app's data in line with a new user.
class IDataSync {
 public:
  virtual ~IDataSync() = default;

  virtual Task<> Sync() = 0;
};

class ISignService {
 public:
  virtual ~ISignService() = default;

  virtual Task<> LoginVelmo(std::string email, std::string password, bool isAfterSignUp,
                            CancellationToken token) = 0;
  virtual Task<> SignUpVelmo(std::string email, std::string password, CancellationToken token) = 0;
  virtual Task<> SignUpSocial(std::string provider, CancellationToken token) = 0;
  virtual Task<> Logout(CancellationToken token) = 0;
  // The address is not used.
  virtual Task<> DeleteAccount(std::string email, CancellationToken token) = 0;
  virtual Task<> RestorePasswordAsync(std::string email) = 0;
};

class SignPlayerService final : public Owner, public ISignService {
 public:
  // A social account made less than this long before the login counts as made by it.
  static constexpr std::chrono::minutes NewAccountWindow{5};

  SignPlayerService(PlayerService& playerService, IProviderSignData& signData,
                    PlayerAccountLoginModel& model, IUserData& userData, IDataSync& dataSync,
                    std::vector<Ref<IUserSign>> signs, IRemoveAccountHandler& removeHandler)
      : _playerService(&playerService),
        _signData(&signData),
        _model(&model),
        _userData(&userData),
        _dataSync(&dataSync),
        _signs(std::move(signs)),
        _removeHandler(&removeHandler) {}

  Task<> LoginVelmo(std::string email, std::string password, bool isAfterSignUp,
                    CancellationToken token) override;
  Task<> SignUpVelmo(std::string email, std::string password, CancellationToken token) override;
  Task<> SignUpSocial(std::string provider, CancellationToken token) override;
  Task<> Logout(CancellationToken token) override;
  Task<> DeleteAccount(std::string email, CancellationToken token) override;
  Task<> RestorePasswordAsync(std::string email) override;

  Task<> SignSocialVelmo(std::string provider, Json signData, CancellationToken token);
  Task<> LogoutAfterCancelMerge(CancellationToken token);
  Task<> AfterSign(User user, bool isAfterSignUp, CancellationToken token);
  Task<> AfterLogout(std::string provider, CancellationToken token);
  void SocialLogout(const std::string& provider);
  Task<> UpdateData();
  // Only the provider "apple" turns the screen upright while its sign-in shows.
  void SetPortraitMode(const std::string& provider);
  void RevertUI(const std::string& provider);
  // The orientation that the sign-in asked for, for those who follow it.
  bool IsPortraitLocked() const { return _portraitLocked; }

 private:
  static std::string EmailOf(const User& user);
  static std::string ProviderOf(const std::optional<User>& user);

  Ref<PlayerService> _playerService;
  IProviderSignData* _signData;
  Ref<PlayerAccountLoginModel> _model;
  IUserData* _userData;
  IDataSync* _dataSync;
  std::vector<Ref<IUserSign>> _signs;
  IRemoveAccountHandler* _removeHandler;
  bool _portraitLocked = false;
  VelmoCore::Utils::RectSaver::RectsPositionSaver _rectsPositionSaver;
};

// When the server reports the account as deleted.
class AccountDeletedService final : public Owner {
 public:
  AccountDeletedService(PlayerService& playerService, IUserData& userData,
                        IRemoveAccountHandler& removeHandler)
      : _playerService(&playerService), _userData(&userData), _removeHandler(&removeHandler) {}

  Task<> LogoutUnexpectedDeleteAccount();

 private:
  Ref<PlayerService> _playerService;
  IUserData* _userData;
  IRemoveAccountHandler* _removeHandler;
};

// Finds the device's user at start-up.
class IdentificationPlayer final : public Owner {
 public:
  IdentificationPlayer(PlayerService& playerService, AccountDeletedService& deleted,
                       IUserData& userData)
      : _playerService(&playerService), _deleted(&deleted), _userData(&userData) {}

  Task<> IdentAsync(std::string deviceId);

 private:
  Ref<PlayerService> _playerService;
  Ref<AccountDeletedService> _deleted;
  IUserData* _userData;
};

}  // namespace VezodOdod::PlayerService
