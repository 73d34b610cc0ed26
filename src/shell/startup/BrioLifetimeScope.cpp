// The app's own scope, below the backend's, and the services that only it knows.
#include "backend/account/UserService.h"
#include "backend/scope/ServerSignals.h"
#include "backend/store/ContentCatalogService.h"
#include "backend/store/StoreDataService.h"
#include "core/connectivity/InternetChecker.h"
#include "engine/inject/LifetimeScope.h"

using namespace VezodOdod::PlayerService;
using VelmoCore::Server::OnGetStoreStateSignal;
using VelmoCore::Server::OnStoreStateRefreshFailedSignal;
using VelmoCore::Utils::InternetConnection::InternetChecker;
using VezodOdod::PlayerServiceData::DefaultStoreData;
using VezodOdod::Ravo::User::UserService;
using namespace VezodOdod::Ravo;

// Publishes the store's catalogue: the last one known at once, and the server's when the user has
// been identified. A refresh that fails is not tried again in this run. Either that or a first
// failure to identify the user is announced, so that whoever waits for the fresh catalogue makes do
// with the last one known; a user identified later still brings the fresh one.
class BrioLauncher : public Owner, public IAsyncStartable {
 public:
  BrioLauncher(StoreDataService& store, InternetChecker& checker, UserService& user)
      : _store(store), _checker(checker), _user(user) {}

  Task<> StartAsync(CancellationToken cancellation) override {
    _store.Init();
    auto identified = [this] { return _user.UserData().IsAuthorized(); };
    co_await Until([&] { return identified() || _user.UserAccountService().HasFailedToIdentify(); },
                   cancellation);
    if (!identified()) {
      Log::Warning("[BrioLauncher] The user is not identified yet; the shelves use what is known");
      Signals::Get<OnStoreStateRefreshFailedSignal>().Dispatch();
      co_await Until(identified, cancellation);
    }
    if (!co_await _checker.CheckConnectionAsync()) co_await _checker.AwaitConnectionAsync();
    try {
      co_await _store.UpdateData();
    } catch (const std::exception& error) {
      Log::Warning("[BrioLauncher] The store's catalogue was not refreshed: {}", error.what());
      Signals::Get<OnStoreStateRefreshFailedSignal>().Dispatch();
      co_return;
    }
    Signals::Get<OnGetStoreStateSignal>().Dispatch(_store.StoreData().Value());
  }

 private:
  StoreDataService& _store;
  InternetChecker& _checker;
  UserService& _user;
};

namespace ContentPoint {

// Points the app at the server's content, when the user has been identified.
class ServicePoint : public DisposableWithCts, public IInitializable {
 public:
  ServicePoint(ContentCatalogService& catalog, UserService& user)
      : _catalog(catalog), _user(user) {}

  void Initialize() override {
    Log::Info("bundle init");
    _catalog.Init();
    StartContentCatalogServiceAsync();
  }

 private:
  // Without the server's catalog the app plays on with what it ships and has downloaded.
  Task<> StartContentCatalogServiceAsync() {
    co_await Until([this] { return _user.UserData().IsAuthorized(); });
    try {
      Log::Info("bundle change link");
      co_await _catalog.ChangeLinkAsync();
      Log::Info("bundle update catalog");
      co_await _catalog.UpdateCatalogAsync(Token());
    } catch (const Cancelled&) {
      throw;
    } catch (const std::exception& error) {
      co_return Log::Warning("[ContentPoint] The content stays as it was: {}", error.what());
    }
    _catalog.Initialized = true;
  }

  ContentCatalogService& _catalog;
  UserService& _user;
};

}  // namespace ContentPoint

// The app shows a child no popup for a fault of the services: asking for one fails the asker.
class ErrorPopUpservice final : public IServicesError {
  static Task<> Refuse(const char* popup) {
    throw std::logic_error(fmt::format("{} is not implemented", popup));
    co_return;
  }

  Task<> ShowSignAccountFault() override { return Refuse(__func__); }
  Task<> ShowServiceStartUpFault() override { return Refuse(__func__); }
  Task<> ShowDeleteAccountFault() override { return Refuse(__func__); }
  Task<> ShowProfileFault() override { return Refuse(__func__); }
  Task<> ShowContentServiceFault() override { return Refuse(__func__); }
  Task<> ShowCheckInternetConnectionWithoutError() override { return Refuse(__func__); }
  Task<> ShowAccountDeletionDetected() override { return Refuse(__func__); }
  Task<> ShowAccountNotExpired() override { return Refuse(__func__); }
  Task<> ShowNeedUpdateApplication() override { return Refuse(__func__); }
};

class BrioLifetimeScope : public LifetimeScope {
 public:
  void CheckData() override {
    if (!_defaultStoreData || !_playerServiceConfig || !contentCatalogServiceConfig) {
      throw std::runtime_error(
          "needs defaultStoreData, playerServiceConfig and contentCatalogServiceConfig");
    }
  }

 private:
  void Configure(ContainerBuilder& builder) override {
    CheckData();
    builder.RegisterInstance(contentCatalogServiceConfig);
    builder.RegisterInstance(KeyValueStorage("brio"));
    builder.Register<StoreDataService>(_defaultStoreData).As<IStoreData>();
    builder.Register<PlayerService>(_playerServiceConfig->GetAddressByName());
    builder.Register<BrioLauncher>();
    builder.Register<ErrorPopUpservice>().As<IServicesError>();
    builder.Register<ContentCatalogService>();
    builder.Register<ContentPoint::ServicePoint>();
  }

  std::shared_ptr<DefaultStoreData> _defaultStoreData;
  std::shared_ptr<PlayerServiceConfig> _playerServiceConfig;
  std::shared_ptr<ContentCatalogServiceConfig> contentCatalogServiceConfig;

  ENGINE_COMPONENT(BrioLifetimeScope, LifetimeScope,
                   Fields(_defaultStoreData, _playerServiceConfig, contentCatalogServiceConfig));
};
