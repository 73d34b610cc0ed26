// The web app bridge as a whole: the main view, its messages, the app's answers and the placement
// host. `LumoLifetimeScope` builds it once the menu is up, under the app's scope.
#pragma once

#include "engine/inject/EntryPoints.h"
#include "webapp/bridge/LumoProxy.h"
#include "webapp/bridge/QuickActions.h"

namespace VelmoCore::Utils::Mail {
class MailConfiguration;
}
namespace VezodOdod::Ravo {
class GameCustomDataService;
}

namespace webapp {

class WebApp : public Owner, public IInitializable {
 public:
  WebApp(std::shared_ptr<const WebViewConfig> config, LumoServices services,
         VezodOdod::Ravo::User::UserService* users, VezodOdod::Ravo::KeychainDevices* devices,
         WebViewService::ViewMaker makeView = {},
         std::shared_ptr<const VelmoCore::Utils::Mail::MailConfiguration> mail = {},
         VezodOdod::Ravo::GameCustomDataService* customData = nullptr);

  void Initialize() override;
  void Dispose();

  WebMessagingService& Messaging() { return _messaging; }
  WebViewService& ViewService() { return _viewService; }
  LumoService& Service() { return _service; }
  LumoProxy& Proxy() { return _proxy; }
  QuickActionsManager& QuickActions() { return *_quickActions; }

 private:
  std::shared_ptr<const WebViewConfig> _config;
  // Outlives the stripe and the stickers, which ask it.
  ServerInternetChecker _internetChecker;
  WebMessagingService _messaging;
  WebViewService _viewService;
  LumoAccountService _account;
  LumoService _service;
  LumoProxy _proxy;
  // Made by `Initialize`.
  std::unique_ptr<QuickActionsProviderBase> _quickActionsProvider;
  std::unique_ptr<QuickActionsManager> _quickActions;
  std::shared_ptr<const VelmoCore::Utils::Mail::MailConfiguration> _mail;
  VezodOdod::Ravo::GameCustomDataService* _customData;
  LumoServices _services;
};

}  // namespace webapp
