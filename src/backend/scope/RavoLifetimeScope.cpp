#include "backend/scope/RavoLifetimeScope.h"

#include "backend/account/UserService.h"
#include "backend/account/requests/GameCustomDataService.h"
#include "backend/scope/CurrencyConverter.h"
#include "backend/scope/UserApplicationLanguage.h"

namespace VezodOdod::Ravo {
namespace {

// A server that fails is no fault of the app's, and must not hold up the steps after it.
Task<> LogFailure(std::function<Task<>()> step) {
  try {
    co_await step();
  } catch (const Cancelled&) {
    throw;
  } catch (const std::exception& error) {
    Log::Error("[RavoLifetimeScope] {}", Trim(error.what()));
  }
}

}  // namespace

void RavoLifetimeScope::CheckData() {
  if (!_keychainConfigs || !_allowedDeviceConfig || !_playerServiceConfig) {
    throw std::runtime_error("needs keychainConfigs, allowedDeviceConfig and playerServiceConfig");
  }
  _playerServiceConfig->GetAddressByName();
}

void RavoLifetimeScope::Configure(ContainerBuilder& builder) {
  CheckData();
  builder.Built.Add(this, &RavoLifetimeScope::OnBuilt);

  std::string ratesServer =
      _currencyConverterUrl.starts_with('/') ? Application::Launch().server : "";
  builder.RegisterInstance(std::make_shared<CurrencyConverter>(ratesServer + _currencyConverterUrl))
      .As<ICurrencyConverter>();
  builder.RegisterInstance(std::make_shared<KeychainDevices>(*_keychainConfigs));
  builder.RegisterInstance(_keychainConfigs);
  builder.RegisterInstance(_playerServiceConfig);
  builder.RegisterInstance(_allowedDeviceConfig);

  auto timing = _requestsConfig ? _requestsConfig : std::make_shared<RequestsConfig>();
  const PlayerService::PlayerServiceAddress& address = _playerServiceConfig->GetAddressByName();
  auto request = std::make_shared<PlayerService::PlayerServiceRequest>(
      address.BaseAddress(), _playerServiceConfig->CertificateBytes(),
      _playerServiceConfig->SendLogs(), timing->DefaultRequestTimeout);
  builder.RegisterInstance(request);
  builder.RegisterInstance(std::make_shared<RavoRequests>(address, *request));
  builder.Register<GameCustomDataService>();
  builder.RegisterFactory([timing](ServiceContainer&) {
    return std::make_shared<InternetChecker>(timing->InternetCheckTimeoutSeconds,
                                             timing->InternetCheckRetryDelaySeconds);
  });

  for (const Ref<ExternalInstaller>& installer : _externalInstallers) installer->Install(builder);
  builder.Register<User::UserService>();
  builder.Register<User::MockSignDataProvider>().As<User::IProviderSignData>();
  builder.Register<UserApplicationLanguage>(this);

  if (_analyticsConfig) {
    builder.RegisterInstance(_analyticsConfig);
    _analyticsConfig->Install(builder);
  } else {
    Log::Warning("Analytics disabled");
  }
}

void RavoLifetimeScope::OnBuilt(ServiceContainer& resolver) {
  // Made now, so that a missing registration fails the build instead of the start-up.
  resolver.Resolve<User::UserService>();
  StartRoutine(StartUp(resolver));
}

Task<> RavoLifetimeScope::StartUp(Ref<ServiceContainer> services) {
  co_await services->Resolve<InternetChecker>().AwaitConnectionAsync();
  co_await LogFailure([&] { return services->Resolve<User::UserService>().Init(); });
  if (_analyticsConfig) co_await LogFailure([&] { return _analyticsConfig->InitAsync(*services); });
  services->Resolve<GameCustomDataService>().RavoInitialized();
  _isInitialized = true;
}

}  // namespace VezodOdod::Ravo
