#include "webapp/bridge/LumoService.h"

#include <sys/utsname.h>

#include <thread>

#include "analytics/backend/AnalyticsConfig.h"
#include "analytics/backend/EventDataService.h"
#include "analytics/backend/EventService.h"
#include "analytics/backend/LumoAbTests.h"
#include "backend/account/UserAccountService.h"
#include "backend/account/UserService.h"
#include "backend/account/keychain/KeychainDevices.h"
#include "core/app/DeviceProperties.h"
#include "core/platform/InstalledAppChecker.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/device/Links.h"
#include "engine/localization/Localization.h"
#include "shell/services/screens/UIController.h"
#include "webapp/bridge/QuickActions.h"

namespace webapp {

using VelmoCore::Utils::AppChecker::InstalledAppChecker;
using VelmoCore::Utils::DeviceData::DeviceProperties;
using VezodOdod::Ravo::UserModel;

namespace {

const std::set<std::string> EventsWithLsl = {
    "lumo_init",  "lumo_instance_loading", "lumo_instance_ready",
    "lumo_ready", "lumo_loader",           "lumo_loader_failed",
    "lumo_show"};

std::string ProcessorType() {
  utsname names{};
  return uname(&names) == 0 ? names.machine : "";
}

}  // namespace

void LumoAccountService::Initialize() {
  if (_users) {
    _users->UserData().Data().Subscribe(this, [this](const std::optional<UserModel>& model) {
      if (model) _userModel = ToJson(*model);
    });
  }
}

std::string LumoAccountService::GetVJWT(bool& loaded) const {
  loaded = true;
  return _users ? _users->UserAccountService().GetCurrentToken() : std::string();
}

int LumoAccountService::GetUserId(bool& loaded) const {
  loaded = _userModel.has_value();
  return loaded ? (*_userModel)["VelmoAuthAccount"]["ID"].Or(0) : 0;
}

std::string LumoAccountService::GetDeviceId() const {
  return _devices ? _devices->LocalDevice.CurrentDevice().DeviceID : DeviceProperties::DeviceId;
}

Task<> LumoAccountService::SignWithVJWT(std::string token) {
  if (!_users) co_return;
  if (UIController::Instance) UIController::Instance->ShowProcessingScreen();
  try {
    UserModel model = co_await _users->UserAccountService().SilentSign(std::move(token));
    _userModel = ToJson(model);
    UserAuthorized();
    bool loaded = false;
    int accountId = GetUserId(loaded);
    if (Events && loaded) Events->SetUserProperty("account_id", Json(accountId));
    SignedIn();
    UserAuthorized();
  } catch (const Cancelled&) {
    if (UIController::Instance) UIController::Instance->HideProcessingScreen();
    throw;
  } catch (const std::exception& error) {
    // Its text may quote the request, and so the token.
    Log::Warning("[Lumo] The web app's sign-in was refused");
  }
  if (UIController::Instance) UIController::Instance->HideProcessingScreen();
}

Task<> LumoAccountService::UpdateUserData() {
  if (!_users) co_return;
  try {
    _userModel = ToJson(co_await _users->UserAccountService().WhoAmIAsync());
  } catch (const Cancelled&) {
    throw;
  } catch (const std::exception& error) {
    // The page is not told; the model it has stays.
    Log::Warning("[Lumo] The account data could not be refreshed");
  }
}

LumoService::LumoService(WebViewService& webView, WebMessagingService* messaging,
                         const WebViewConfig& config, LumoAccountService& account,
                         LumoServices services)
    : _webView(webView),
      _messages(messaging),
      _config(config),
      _account(account),
      _services(services),
      _installedApps([this](const std::string& name,
                            Json::Map data) { SendAnalyticsEvent(name, std::move(data)); },
                     [this](const Json::Map& installed) {
                       if (_messages) _messages->InstalledApps(installed);
                     }) {}

void LumoService::Initialize() {
  if (_storage.IsExists("debug_country")) {
    try {
      _debugCountry = _storage.Load<std::string>("debug_country");
    } catch (const DecodeError& error) {
      Log::Error("[Lumo] The stored country is damaged, and is not used: {}", error.what());
    }
  }
  Application::Focused().Add(this, &LumoService::HandleAppFocus);
  _webView.SendAnalyticsEvent = [this](const std::string& name, Json::Map data) {
    SendAnalyticsEvent(name, std::move(data));
  };
  _webView.LumoStartLoading = [this] { LumoStartLoadingEvent(); };
  if (_messages) {
    _messages->GetData.Add(this, &LumoService::SendCurrentDataToLumo);
    _messages->OpenLink.Add(this, &LumoService::OpenPage);
    _messages->OpenStore.Add(this, &LumoService::OpenStore);
    _messages->ApplyVJWT.Add(this, &LumoService::ApplyVJWT);
    _messages->Ready.Add(this, &LumoService::LumoIdReady);
    _messages->RefreshAccountData.Add(this, &LumoService::RefreshAccount);
    _messages->PlaySound.Add(this, &LumoService::PlaySoundRequest);
    _messages->UrlSchemesToCheck.Add(this, &LumoService::CheckInstalledApps);
    _messages->EnableAllAds.Add(this, [this](bool enabled) { adsEnabled(enabled); });
  }
  if (_services.analytics) _webView.Sandbox(_services.analytics->IsSandbox());
  Localization::LanguageChanged().Add(this, &LumoService::SendCurrentDataToLumo);
  _account.SignedIn.Add(this, &LumoService::SendCurrentDataToLumo);
  _account.Events = _services.events;
  if (_services.abTests)
    _services.abTests->VariantInjected.Add(this, &LumoService::SendCurrentDataToLumo);
  _webView.checkInstalledAppsOnStartup = [this](const std::vector<std::string>& ids) {
    CheckInstalledAppsBeforeLFT(ids);
  };
  _installedApps.Start(_webView.checkInstalledAppsOnStartup);
}

Task<bool> LumoService::ShowOnPlacementAsync(std::string placement, CancellationToken token,
                                             std::optional<std::string> contentId,
                                             Callback<> openCallback) {
  if (!_messages ||
      std::ranges::find(_webView.PlacementBlockers, placement) != _webView.PlacementBlockers.end())
    co_return false;
  // Its page could only be waited for until the next try at loading it cancels the wait.
  if (_webView.ShowsNoPages()) {
    Log::Info("[Lumo] Placement {} declined: no page can be shown here", placement);
    co_return false;
  }
  _webView.PlacementBlockers.push_back(placement);
  SendLumoOpenEvent(placement);
  co_return co_await _messages->OpenPageByPlacementAsync(placement, token, contentId, openCallback);
}

WebViewData LumoService::BuildData() const {
  const Device::Description& device = Device::Info();
  const auto& launch = Application::Launch();
  WebViewData data{.mixpanelToken = _services.analytics ? _services.analytics->Token() : "",
                   .applicationId = launch.identifier,
                   .applicationVersion = launch.version,
                   .deviceId = _account.GetDeviceId()};
  data.accountId = _account.GetUserId(data.accountIdLoaded);
  data.VJWT = _account.GetVJWT(data.VJWTloaded);
  data.RavoHost = _config.RavoHost();
  data.session = _services.eventData ? _services.eventData->Data.Session() : 0;
  data.locale = Localization::CurrentLanguageCode();
  if (_services.abTests && _services.abTests->ActiveAbTest().Value()) {
    for (const auto& [test, group] : *_services.abTests->ActiveAbTest().Value())
      data.abTest[test] = group;
  }
  data.abTestLoaded = _services.abTests && _services.abTests->AbTestsSyncronized;
  data.country =
      !_debugCountry.empty() ? _debugCountry : DeviceProperties::DeviceCountry.value_or("");
  data.deviceOS = device.operatingSystem;
  data.deviceModel = device.model;
  data.deviceProcessorType = ProcessorType();
  data.deviceProcessorCount = int(std::thread::hardware_concurrency());
  data.isOldUser = _services.abTests && _services.abTests->IsOldUser;
  if (_services.eventData) data.versions = _services.eventData->Data.AppAllVersion();
  data.sandbox = _services.analytics && _services.analytics->IsSandbox();
  return data;
}

void LumoService::SendCurrentDataToLumo() {
  if (_messages) _messages->SendData(ToJson(BuildData()));
}

void LumoService::SendLumoOpenEvent(const std::string& placement) {
  SendAnalyticsEvent("lumo_show", {{"placement", placement}, {"is_Lumo_ready", _lumoIsReady}});
}

void LumoService::LumoStartLoadingEvent() {
  if (_services.events) _services.events->SendEvent("lumo_start_loading");
}

void LumoService::SendAnalyticsEvent(const std::string& eventName, Json::Map data) {
  Log::Info("send event from web {}", eventName);
  if (EventsWithLsl.contains(eventName)) {
    data.emplace_back("time_from_lsl", std::to_string(_webView.GetTimeFromLSLInSeconds()));
  }
  if (!_services.events) return;
  _services.events->SendEvent(eventName, std::move(data));
  _services.events->SendEventsForced();
}

void LumoService::UpdateDebugCountry(const std::string& country) {
  _debugCountry = country;
  _storage.Save("debug_country", Json(country));
}

void LumoService::HandleAppFocus(bool hasFocus) {
  if (!hasFocus) return OnOutOfFocus();
  // The launcher entry that brought the app back, if any.
  if (QuickActionsAPI::ListenRequest) QuickActionsAPI::TryListenActions();
  OnFocus();
  if (_messages) _messages->AppFocus();
  ShowOnPlacementAsync(PlacementNames::AppFocus, Token());
}

void LumoService::ApplyVJWT(const std::string& token) {
  if (token.empty()) {
    Log::Info("[Lumo] An empty session token from the web app was rejected");
    return;
  }
  Log::Info("[Lumo] Signing in with the web app's session token");
  _account.SignWithVJWT(token);
}

void LumoService::OpenPage(const std::string& url) { Links::Open(url); }

void LumoService::OpenStore(const std::string& id) { Links::Open(StorePrefix + PercentEncode(id)); }

void LumoService::RefreshAccount() { _account.UpdateUserData(); }

bool LumoService::InstalledAppCheck(const std::string& id) {
  return InstalledAppChecker::CheckInstallApp(id);
}

Json::Map LumoService::CheckEach(const std::vector<std::string>& ids) {
  Json::Map installed;
  for (const std::string& id : ids) {
    // A repeated id is checked once.
    if (!std::ranges::any_of(installed, [&](const auto& entry) { return entry.first == id; }))
      installed.emplace_back(id, InstalledAppCheck(id));
  }
  return installed;
}

void LumoService::CheckInstalledApps(const std::vector<std::string>& ids) {
  _installedApps.AppIsInstalled(CheckEach(ids));
}

void LumoService::CheckInstalledAppsBeforeLFT(const std::vector<std::string>& ids) {
  _installedApps.AppInstalledBeforeLFT(CheckEach(ids));
}

}  // namespace webapp
