// The app's half of the bridge to the web app: the data snapshot, links, sign-ins from the page,
// and the opening of the page at named moments, never twice for one that is still pending.
#pragma once

#include "core/async/Disposable.h"
#include "webapp/bridge/InstalledAppsCheck.h"
#include "webapp/bridge/WebViewService.h"

namespace VezodOdod::Ravo {
class EventService;
class EventDataService;
class AnalyticsConfig;
class LumoAbTests;
class KeychainDevices;
namespace User {
class UserService;
}
}  // namespace VezodOdod::Ravo

namespace webapp {

// What the page learns of the account, and the sign-in that it hands over.
class LumoAccountService : public Owner {
 public:
  LumoAccountService(VezodOdod::Ravo::User::UserService* users,
                     VezodOdod::Ravo::KeychainDevices* devices)
      : _users(users), _devices(devices) {}

  void Initialize();
  std::string GetVJWT(bool& loaded) const;
  int GetUserId(bool& loaded) const;
  std::string GetDeviceId() const;
  // Shows the busy screen for as long as it runs, whatever the outcome.
  Task<> SignWithVJWT(std::string token);
  Task<> UpdateUserData();

  // After a sign-in that the page started: first when it is known, then when the page has been
  // told.
  Event<> SignedIn, UserAuthorized;
  // For the user property "account_id" of analytics.
  VezodOdod::Ravo::EventService* Events = nullptr;

 private:
  VezodOdod::Ravo::User::UserService* _users;
  VezodOdod::Ravo::KeychainDevices* _devices;
  std::optional<Json> _userModel;
};

// The services of the app's scope that the bridge reads; each may be missing.
struct LumoServices {
  VezodOdod::Ravo::EventService* events = nullptr;
  VezodOdod::Ravo::EventDataService* eventData = nullptr;
  const VezodOdod::Ravo::AnalyticsConfig* analytics = nullptr;
  VezodOdod::Ravo::LumoAbTests* abTests = nullptr;
};

// What the page is told of the app, account and device, under these names and in this order.
struct WebViewData {
  std::string mixpanelToken, applicationId, applicationVersion, deviceId;
  int accountId = 0;
  bool accountIdLoaded = false;
  std::string VJWT;
  bool VJWTloaded = false;
  std::string RavoHost;
  int session = 0;
  std::string locale;
  // By test id.
  std::map<int, std::string> abTest;
  bool abTestLoaded = false;
  std::string country, deviceOS, deviceModel, deviceProcessorType;
  int deviceProcessorCount = 0;
  std::string variant;
  bool isOldUser = false;
  std::vector<std::string> versions;
  bool sandbox = false;

  ENGINE_RECORD(WebViewData,
                Fields(mixpanelToken, applicationId, applicationVersion, deviceId, accountId,
                       accountIdLoaded, VJWT, VJWTloaded, RavoHost, session, locale, abTest,
                       abTestLoaded, country, deviceOS, deviceModel, deviceProcessorType,
                       deviceProcessorCount, variant, isOldUser, versions, sandbox));
};

class LumoService : public DisposableWithCts {
 public:
  LumoService(WebViewService& webView, WebMessagingService* messaging, const WebViewConfig& config,
              LumoAccountService& account, LumoServices services);

  void Initialize();

  Task<bool> ShowOnPlacementAsync(std::string placement, CancellationToken token,
                                  std::optional<std::string> contentId = {},
                                  Callback<> openCallback = {});
  void SetPlacementName(const std::string& name) { _webView.PlacementName = name; }
  WebViewData BuildData() const;
  void SendCurrentDataToLumo();
  void SendLumoOpenEvent(const std::string& placement);
  void SendAnalyticsEvent(const std::string& eventName, Json::Map data);
  void LumoStartLoadingEvent();
  void UpdateDebugCountry(const std::string& country);
  void HandleAppFocus(bool hasFocus);

  Event<> OnFocus, OnOutOfFocus;
  Event<const std::string&> PlaySound;
  Event<bool> adsEnabled;
  bool LumoEnabled = true;

  // Where the store's page of an app lies; its id follows, percent-encoded.
  static constexpr const char* StorePrefix = "market://details?id=";

 private:
  // What the page asks of the app.
  static void OpenPage(const std::string& url);
  static void OpenStore(const std::string& id);
  void ApplyVJWT(const std::string& token);
  void LumoIdReady() { _lumoIsReady = true; }
  void RefreshAccount();
  void PlaySoundRequest(const std::string& sound) { PlaySound(sound); }
  void CheckInstalledApps(const std::vector<std::string>& ids);
  // The first check, at the web app's start.
  void CheckInstalledAppsBeforeLFT(const std::vector<std::string>& ids);
  static bool InstalledAppCheck(const std::string& id);
  static Json::Map CheckEach(const std::vector<std::string>& ids);

  WebViewService& _webView;
  WebMessagingService* _messages;
  const WebViewConfig& _config;
  LumoAccountService& _account;
  LumoServices _services;
  KeyValueStorage _storage{"lumoService"};
  std::string _debugCountry;
  bool _lumoIsReady = false;
  InstalledAppsCheckService _installedApps;
};

}  // namespace webapp
