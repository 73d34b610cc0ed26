// Owns the web app's main view: a hidden, transparent page over the whole screen that the page
// itself shows and hides. It also answers the page's small requests about the view.
#pragma once

#include <functional>

#include "core/storage/KeyValueStorage.h"
#include "webapp/bridge/ExtraViews.h"
#include "webapp/bridge/Messaging.h"
#include "webapp/bridge/ScreenRotationController.h"

namespace webapp {

class WebView;

class WebViewConfig : public ConfigAsset {
 public:
  bool IsDebug() const { return _isDebug; }
  bool Fade() const { return _fade; }
  float TransitionDuration() const { return _transitionDuration; }
  // "none", "top", "left", "bottom" or "right".
  IWebView::Edge TransitionEdge() const;
  // A path is taken on the server that the app was started with.
  std::string LumoAddress() const;
  std::string RavoHost() const;
  const std::string& NotepadAddress() const { return _notepadAddress; }
  bool StripeOnTop() const { return _stripeOnTop; }
  // Without a page: a window of the app's own that names the placement. For tests on machines
  // without a browser only, since it opens at every placement.
  bool UseMock() const { return _useMock; }

  IWebView::Transition Transition() const {
    return {.fade = _fade, .edge = TransitionEdge(), .seconds = _transitionDuration};
  }

  // For tests.
  void SetLumoAddress(std::string address) { _lumoAddress = std::move(address); }
  void SetNotepadAddress(std::string address) { _notepadAddress = std::move(address); }
  void SetStripeOnTop(bool onTop) { _stripeOnTop = onTop; }
  void SetTransitionEdge(std::string edge) { _transitionEdge = std::move(edge); }

 private:
  bool _isDebug = false, _fade = true;
  float _transitionDuration = 0.25f;
  std::string _transitionEdge = "none", _lumoAddress, _ravoHost, _notepadAddress;
  bool _stripeOnTop = false, _useMock = false;

  ENGINE_TYPE(WebViewConfig, ConfigAsset,
              Fields(_isDebug, _fade, (_transitionDuration, AtLeast(0)), _transitionEdge,
                     _lumoAddress, _ravoHost, _notepadAddress, _stripeOnTop, _useMock));
};

// The names of the moments that the app tells the page of.
namespace PlacementNames {
inline constexpr const char* MainScreenStart = "mainScreenStart";
inline constexpr const char* MainScreenReturn = "mainScreenReturn";
inline constexpr const char* MainScreenAny = "mainScreenAny";
inline constexpr const char* MoreAppsPlusButtonTap = "moreappsPlusButtonTap";
inline constexpr const char* AuthButtonTap = "authButtonTap";
inline constexpr const char* ParentalButtonTap = "parentalButtonTap";
inline constexpr const char* ActivityEnd = "activityEnd";
inline constexpr const char* ActivityStart = "activityStart";
inline constexpr const char* ActivityLevelEnd = "activityLevelEnd";
inline constexpr const char* ActivityExit = "activityExit";
inline constexpr const char* AppFocus = "appFocus";
inline constexpr const char* SubMenuOpen = "subMenuOpen";
inline constexpr const char* SubMenuClose = "subMenuClose";
inline constexpr const char* RateButtonTap = "rateButtonTap";
inline constexpr const char* GameMenuEnter = "gameMenuEnter";
inline constexpr const char* GameMenuExit = "gameMenuExit";
}  // namespace PlacementNames

// A page opened apart from the app's own views, in the system's browser. On a desktop the user's
// closing it cannot be seen.
class SafeBrowserTab {
 public:
  virtual ~SafeBrowserTab() = default;
  virtual void Close() = 0;
  // The user has closed it.
  Event<> Finished;
};

class WebViewService : public Owner {
 public:
  // Makes the main view; by default a real one, kept across scenes, over everything.
  using ViewMaker = std::function<IWebView*()>;
  WebViewService(const WebViewConfig& config, WebMessagingService& messaging,
                 ViewMaker makeView = {});
  ~WebViewService();

  void Initialize();

  void HideWebView();
  Task<> HideWebViewAsync();
  void UpdateWebviewFrame();
  int GetTimeFromLSLInSeconds() const;
  void Sandbox(bool sandbox) { _isSandbox = sandbox; }

  // Banners and the consent form belong to an ads controller, which this app does not have: so
  // these change nothing, and no consent is needed or given.
  void HideBanner(bool) {}
  void BlockBanner(bool) {}
  void SetNonBannerArea(bool) {}
  void ShowConsent() {}
  void ShowConsentForm() {}
  bool ConsentRequired() const { return false; }
  bool ConsentPassed() const { return false; }
  bool inGameplay = false;
  // What an ads controller would read: the A/B groups by test, and the oldest app version it
  // serves.
  std::map<int, std::string> ActiveAbTest;
  std::string MinAppVersion;

  std::string PlacementName;
  std::vector<std::string> PlacementBlockers;
  std::function<void(const std::string&, Json::Map)> SendAnalyticsEvent;
  std::function<void()> LumoStartLoading;
  std::function<void(const std::vector<std::string>&)> checkInstalledAppsOnStartup;
  // Turns the screen when a page asks; made by `Initialize`.
  ScreenRotationController& ScreenRotation() { return *_screenRotationController; }

  IWebView* View() const { return _view; }
  // A view that can never show a page here, as without a display.
  bool ShowsNoPages() const { return _view && !_view->CanShowPages(); }
  // The text of UTF-16 code units, as the page sends what it shares; a lone half of a pair
  // becomes U+FFFD.
  static std::string TextOfCodeUnits(const std::vector<int>& codes);

  // The stripe and the stickers are made once a checker is given, and their views by this.
  void SetInternetChecker(IInternetChecker* checker);
  NamedViewMaker MakeExtraView;
  StripeWebViewService* Stripe() const { return _stripe.get(); }
  StickersService* Stickers() const { return _stickers.get(); }

  // Opens a safe-browser tab; by default the desktop's browser.
  std::function<std::unique_ptr<SafeBrowserTab>(const std::string&)> OpenSafeTab;
  static constexpr float AskEverySeconds = 0.5f;
  // After the user has closed a tab, the server is asked for this long yet; in milliseconds.
  static constexpr int LargeTimeOutForNotePasRequesting = 300'000;

  static constexpr const char* WebViewSavedData = "webview_saved_data";
  static constexpr float ReloadSeconds = 6;

 private:
  // A hidden view of its own object, kept across scenes; the higher order lies on top.
  static Ref<WebView> CreateWebView(const std::string& name, int order);
  void LoadLumo();
  Task<> RecursiveLumoLoader();
  void ShowWebView();
  void StorageSet(const std::string& key, const std::string& value);
  void StorageGet(const std::string& key);
  void WebViewMessageToMixpanelEvent(const std::string& text);
  void ShareViaNative(const std::vector<int>& codes);
  void OnViewLost();
  void CreateSubWebView(const std::string& address);
  Task<> PeriodicallyAskServerAsync(std::string url, int tab);
  Task<> SendNotepadAuthCheckRequestAsync(std::string url);
  Task<> OnSafeBrowserCloseAsync(int tab);
  Task<> LargeTimeOutRequestClosing(int tab);
  void DestroyViewSafe();
  // Fits the view to the screen that a page had turned.
  void OnScreenRotateByLumo();
  Task<> ReloadAfterLossAsync();

  const WebViewConfig& _config;
  WebMessagingService& _messaging;
  ViewMaker _makeView;
  IWebView* _view = nullptr;
  Ref<SceneObject> _viewObject;
  KeyValueStorage _keyValueStorage{"webview"};
  std::map<std::string, std::string> _savedData;
  double _lumoStartLoadTime = 0;
  std::optional<bool> _isSandbox;
  std::unique_ptr<SafeBrowserTab> _safeSubView;
  IInternetChecker* _internetChecker = nullptr;
  std::unique_ptr<StripeWebViewService> _stripe;
  std::unique_ptr<StickersService> _stickers;
  std::unique_ptr<ScreenRotationController> _screenRotationController;
  bool _useSafeBrowsing = false;
  // Counts the tabs, so that the cut-off of a closed one leaves a later one alone.
  int _tabs = 0;
};

}  // namespace webapp
