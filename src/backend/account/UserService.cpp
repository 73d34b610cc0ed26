#include "backend/account/UserService.h"

namespace VezodOdod::Ravo::User {
namespace {

constexpr const char* StoragePrefix = "sign_data";

std::unique_ptr<ITokenHolder> MakeTokenHolder(const KeychainConfigs& configs) {
  if (configs.IsOnlyLocalSaveWithoutKeychain) {
    return std::make_unique<TokenHolderWithoutKeychain>(StoragePrefix);
  }
  return std::make_unique<TokenHolder>(*configs.KeychainConfigSync, *configs.LocalKeychainConfig);
}

}  // namespace

UserService::UserService(RavoRequests& requests, const KeychainConfigs& keychainConfigs,
                         KeychainDevices& keychainDevices, IProviderSignData& providerSignData,
                         std::vector<Ref<IUserSign>> userSigns,
                         AllowedDeviceConfig& allowedDeviceConfig,
                         IAdditionCaseOfIdentUser& additionCase)
    : _tokenHolder(MakeTokenHolder(keychainConfigs)),
      _userData(KeyValueStorage(StoragePrefix)),
      _personalData(requests) {
  _userData.Init();
  _accountService = std::make_unique<User::UserAccountService>(
      requests, *_tokenHolder, keychainDevices, _userData, additionCase, providerSignData,
      std::move(userSigns), allowedDeviceConfig);
}

}  // namespace VezodOdod::Ravo::User
