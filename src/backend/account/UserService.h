#pragma once

#include <memory>
#include <vector>

#include "backend/account/AccountPersonalData.h"
#include "backend/account/UserAccountService.h"

namespace VezodOdod::Ravo::User {

// The account of this installation: its record, its operations and its data on the server.
class UserService : public Owner {
 public:
  UserService(RavoRequests& requests, const KeychainConfigs& keychainConfigs,
              KeychainDevices& keychainDevices, IProviderSignData& providerSignData,
              std::vector<Ref<IUserSign>> userSigns, AllowedDeviceConfig& allowedDeviceConfig,
              IAdditionCaseOfIdentUser& additionCase);

  // Identifies the user; the backend scope calls it once there is a connection.
  Task<> Init(CancellationToken = {}) { return _accountService->InitAsync(); }

  IUserData& UserData() { return _userData; }
  User::UserAccountService& UserAccountService() { return *_accountService; }
  User::AccountPersonalData& AccountPersonalData() { return _personalData; }

 private:
  std::unique_ptr<ITokenHolder> _tokenHolder;
  User::UserData _userData;
  std::unique_ptr<User::UserAccountService> _accountService;
  User::AccountPersonalData _personalData;
};

}  // namespace VezodOdod::Ravo::User
