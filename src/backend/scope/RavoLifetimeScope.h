#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/account/keychain/KeychainDevices.h"
#include "backend/requests/PlayerServiceConfig.h"
#include "backend/scope/Installers.h"
#include "engine/inject/LifetimeScope.h"

namespace VezodOdod::Ravo {

// Registers the backend client and starts it: waits for a connection, identifies the user, starts
// the analytics and releases the reads of custom data. The scopes below it are built meanwhile. A
// scope above it, or an installer, must register an `IAdditionCaseOfIdentUser`.
class RavoLifetimeScope : public LifetimeScope {
 public:
  // True when the start-up has ended, also if a step of it failed.
  bool IsInitialized() const { return _isInitialized; }

  void CheckData() override;

 private:
  void Configure(ContainerBuilder& builder) override;
  void OnBuilt(ServiceContainer& resolver);
  Task<> StartUp(Ref<ServiceContainer> services);

  std::shared_ptr<KeychainConfigs> _keychainConfigs;
  std::shared_ptr<AllowedDeviceConfig> _allowedDeviceConfig;
  std::shared_ptr<PlayerService::PlayerServiceConfig> _playerServiceConfig;
  // Without one there are no analytics.
  std::shared_ptr<IAnalyticsConfig> _analyticsConfig;
  std::vector<Ref<ExternalInstaller>> _externalInstallers;
  // One that begins with a slash lies on the app's server.
  std::string _currencyConverterUrl = "/currency-rates.txt";
  // Without one its defaults hold.
  std::shared_ptr<RequestsConfig> _requestsConfig;

  bool _isInitialized = false;

  ENGINE_COMPONENT(RavoLifetimeScope, LifetimeScope,
                   Fields(_keychainConfigs, _allowedDeviceConfig, _playerServiceConfig,
                          _analyticsConfig, _externalInstallers, _currencyConverterUrl,
                          _requestsConfig));
};

}  // namespace VezodOdod::Ravo
