#pragma once

#include <memory>

#include "backend/account/SignProviders.h"
#include "backend/account/requests/RavoRequests.h"
#include "core/storage/Prefs.h"
#include "engine/localization/Localization.h"

// Tells the server of an account that the predecessor app had on this device.
class OldUsersIdent final : public Owner, public VezodOdod::Ravo::User::IAdditionCaseOfIdentUser {
 public:
  using Config = VezodOdod::PlayerService::PlayerServiceConfig;

  explicit OldUsersIdent(std::shared_ptr<Config> config)
      : _playerServiceConfig(std::move(config)) {}

  Task<> CheckAdditionIdent() override {
    if (!_playerServiceConfig) co_return Log::Error("PlayerServiceConfig is null");
    int id = Prefs::Load("VelmoServerPrefs")->Get("account_id", 0);
    if (id < 1) co_return Log::Info("[OldUserIdent] User is new");

    Log::Info("[OldUserIdent] Old user id: {}", id);
    const auto& address = _playerServiceConfig->GetAddressByName();
    VezodOdod::PlayerService::PlayerServiceRequest requests(
        address.BaseAddress(), _playerServiceConfig->CertificateBytes(), true, TimeOutMilliseconds);
    co_await requests.SendAsync<Json>(
        "POST", "account/migrationAuth",
        address.Body({{"language", Localization::CurrentLanguageCode()},
                      {"key", fmt::format("brio-account-{}", id)}}));
  }

  void SetParameters(VezodOdod::Ravo::User::UserAccountService&, VezodOdod::Ravo::RavoRequests&,
                     VezodOdod::Ravo::User::IUserData&, VezodOdod::Ravo::User::ITokenHolder&,
                     VezodOdod::Ravo::KeychainDevices&) override {}

 private:
  static constexpr int TimeOutMilliseconds = 10000;

  std::shared_ptr<Config> _playerServiceConfig;
};
