#include "core/connectivity/InternetChecker.h"
#include "core/platform/NativeStore.h"
#include "core/storage/FileStorage.h"
#include "engine/device/Device.h"
#include "engine/inject/LifetimeScope.h"
#include "shell/startup/Logger.h"
#include "shell/startup/OldUsersIdent.h"

// The outermost scope: what needs no backend.
class BootstrapScope : public LifetimeScope {
  void Configure(ContainerBuilder& builder) override {
    using namespace VelmoCore::Utils;
    builder.Register<InternetConnection::InternetChecker>();
    builder.Register<NativeStore::AppStoreHandler>();
    builder.RegisterInstance(Logger(Log::Write)).As<ILogger>();
    builder.Register<FileStorage>(
        StorageConfig{Application::Launch().productName, Device::DataFolder()});
    builder.RegisterInstance(std::make_shared<OldUsersIdent>(_playerServiceConfig))
        .As<VezodOdod::Ravo::User::IAdditionCaseOfIdentUser>();
  }

  std::shared_ptr<OldUsersIdent::Config> _playerServiceConfig;

  ENGINE_COMPONENT(BootstrapScope, LifetimeScope, Fields(_playerServiceConfig));
};
