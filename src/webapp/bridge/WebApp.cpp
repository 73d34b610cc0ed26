#include "webapp/bridge/WebApp.h"

#include "analytics/backend/AnalyticsConfig.h"
#include "analytics/backend/EventDataService.h"
#include "analytics/backend/EventService.h"
#include "analytics/backend/LumoAbTests.h"
#include "backend/account/UserService.h"
#include "backend/account/keychain/KeychainDevices.h"
#include "backend/account/requests/GameCustomDataService.h"
#include "core/platform/MailConfiguration.h"
#include "engine/inject/LifetimeScope.h"
#include "engine/net/Network.h"
#include "webapp/bridge/AppQuickActions.h"
#include "webapp/bridge/MockWebView.h"

namespace webapp {

using namespace VezodOdod::Ravo;

WebApp::WebApp(std::shared_ptr<const WebViewConfig> config, LumoServices services,
               User::UserService* users, KeychainDevices* devices,
               WebViewService::ViewMaker makeView,
               std::shared_ptr<const VelmoCore::Utils::Mail::MailConfiguration> mail,
               GameCustomDataService* customData)
    : _config(std::move(config)),
      _viewService(*_config, _messaging, std::move(makeView)),
      _account(users, devices),
      _service(_viewService, &_messaging, *_config, _account, services),
      _proxy(_service),
      _mail(std::move(mail)),
      _customData(customData),
      _services(services) {}

void WebApp::Initialize() {
  _viewService.Initialize();
  if (auto* mock = dynamic_cast<MockWebView*>(_viewService.View())) {
    mock->IsOpening = [this](const std::string& reqId) { return _messaging.IsOpening(reqId); };
  }
  _viewService.SetInternetChecker(&_internetChecker);
  _account.Initialize();
  _service.Initialize();
  _quickActionsProvider = std::make_unique<QuickActionsProviderAndroid>(
      _services.events, _mail, _customData, &_internetChecker);
  _quickActions = std::make_unique<QuickActionsManager>(*_quickActionsProvider);
  _quickActions->Initialize();
  _account.UserAuthorized.Add(this, [this] {
    Log::Info("Calls UserAuthorized event.");
    _proxy.UserAuthorized()();
  });
  Placements::SetHost(_proxy);
  // An activity's start and end are placements, while the network can be reached.
  auto online = [] { return Network::CurrentReachability() != Network::Reachability::None; };
  Signals::Get<ActivityPlacementSignal>().AddListener(this, [this, online](std::string payload) {
    if (online()) _proxy.ShowCustomPlacementAsync(PlacementNames::ActivityStart, {}, payload);
  });
  Signals::Get<ActivityExitPlacementSignal>().AddListener(this, [this, online] {
    if (online()) _proxy.ShowCustomPlacementAsync(PlacementNames::ActivityExit, {}, "");
  });
}

void WebApp::Dispose() {
  Placements::SetHost({});
  Signals::Get<ActivityPlacementSignal>().RemoveListenersOf(this);
  Signals::Get<ActivityExitPlacementSignal>().RemoveListenersOf(this);
  if (_quickActions) _quickActions->Dispose();
  _service.Dispose();
}

// The web app's stand-in, which lives as long as the web app.
WebViewService::ViewMaker MockMaker() {
  return [mock = std::shared_ptr<MockWebView>()]() mutable -> IWebView* {
    mock = std::make_shared<MockWebView>(Assets::Load<MockWebViewConfig>(MockWebViewConfig::Name));
    return mock.get();
  };
}

// The web app's part in every test that the backend runs. The tests are the account's, so they
// start once the user has been identified.
class AccountAbTests : public LumoAbTests {
 public:
  AccountAbTests(RavoRequests& requests, EventDataService& eventData, EventService& events,
                 ABTestService& abTests, User::UserService& user)
      : LumoAbTests(requests, eventData, events, abTests), _user(user) {}

  Task<> StartAsync(CancellationToken cancellation) override {
    co_await Until([this] { return _user.UserData().IsAuthorized(); }, cancellation);
    co_await LumoAbTests::StartAsync(cancellation);
  }

 private:
  User::UserService& _user;
};

// The web app's scope. It is built under the app's own once the round menu is up, so that the
// page's loading never delays the app's start. There it takes part in the backend's tests, whose
// groups the page is told.
class LumoLifetimeScope : public LifetimeScope {
 private:
  void OnFirstFrame() override {
    LifetimeScope::OnFirstFrame();
    if (!_waitForMenu) return Start();
    Signals::Get<MenuShownSignal>().AddListener(this, &LumoLifetimeScope::Start);
  }

  void Start() {
    Signals::Get<MenuShownSignal>().RemoveListenersOf(this);
    if (IsBuilt()) return;
    if (_appScope.empty()) return Build();
    Ref<SceneObject> parentObject = FindObject(_appScope);
    Ref<LifetimeScope> parent =
        parentObject ? parentObject->GetComponent<LifetimeScope>() : nullptr;
    if (!parent || !parent->IsBuilt()) {
      Log::Warning("[Lumo] There is no app scope, so no web app");
      return;
    }
    Build(parent);
  }

  void Configure(ContainerBuilder& builder) override {
    if (!_lumoConfig) throw std::runtime_error("needs lumoConfig");
    if (!_appScope.empty()) builder.Register<AccountAbTests>().As<LumoAbTests>();
    builder.RegisterFactory([config = _lumoConfig,
                             mail = _mailConfig](ServiceContainer& container) {
      LumoServices services{.events = container.TryResolve<EventService>().get(),
                            .eventData = container.TryResolve<EventDataService>().get(),
                            .analytics = container.TryResolve<AnalyticsConfig>().get(),
                            .abTests = container.TryResolve<LumoAbTests>().get()};
      return std::make_shared<WebApp>(config, services,
                                      container.TryResolve<User::UserService>().get(),
                                      container.TryResolve<KeychainDevices>().get(),
                                      config->UseMock() ? MockMaker() : WebViewService::ViewMaker{},
                                      mail, container.TryResolve<GameCustomDataService>().get());
    });
  }

  std::shared_ptr<WebViewConfig> _lumoConfig;
  std::shared_ptr<VelmoCore::Utils::Mail::MailConfiguration> _mailConfig;
  // The name or path of the app's scope.
  // None for a scene of its own, where the web app learns nothing of the account.
  std::string _appScope = "AppScope";
  bool _waitForMenu = true;

  ENGINE_COMPONENT(LumoLifetimeScope, LifetimeScope,
                   Fields(_lumoConfig, _mailConfig, _appScope, _waitForMenu));
};

}  // namespace webapp

namespace webapp {

// Tells the web app of a moment that a parent chose, such as a tap on "Create an account".
class AnnouncePlacement : public Component {
 public:
  void Announce() {
    if (_placement == PlacementNames::AuthButtonTap) {
      Placements::Host().ShowPlacementAuthAsync(DestroyToken(), "");
    } else {
      Placements::Host().ShowCustomPlacementAsync(_placement, DestroyToken(), "");
    }
  }

 private:
  std::string _placement = PlacementNames::AuthButtonTap;

  ENGINE_COMPONENT(AnnouncePlacement, Component, Fields(_placement), Operations(Announce));
};

}  // namespace webapp

namespace webapp {

// Tells the web app that an activity has begun on its first frame, or when called, and that it
// has been left, when called.
class PlacementHelper : public Component {
 public:
  void ShowActivityPlacement() {
    std::string name = Scenes::Active().Name();
    if (_template) {
      name = Object().Name();
      for (size_t at; (at = name.find("(Clone)")) != name.npos;) name.erase(at, 7);
    }
    Signals::Get<ActivityPlacementSignal>().Dispatch("level: " + name);
  }
  void ShowActivityExitPlacement() { Signals::Get<ActivityExitPlacementSignal>().Dispatch(); }

 private:
  void OnFirstFrame() override {
    if (_showOnStartup) ShowActivityPlacement();
  }

  bool _showOnStartup = true;
  // Named after its object, made from a template, rather than after the scene.
  bool _template = false;

  ENGINE_COMPONENT(PlacementHelper, Component, Fields(_showOnStartup, _template),
                   Operations(ShowActivityPlacement, ShowActivityExitPlacement));
};

}  // namespace webapp
