// The message router of the web app's main view: it decodes what the page sends, raises one event
// for each kind, remembers the requests that are answered later, and sends the app's messages.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "webapp/bridge/Message.h"
#include "webapp/view/IWebView.h"

namespace webapp {

// One of the maker's apps, as the page shows it among the promoted ones.
struct PromoGamesData {
  std::string Image, UrlScheme, AppStoreUrl, AppIdentifier;
  bool Installed = false;
};

class WebMessagingService : public Owner {
 public:
  // The view whose messages are handled, and through which all is sent. May be none.
  void SetView(IWebView* view) { _view = view; }
  IWebView* View() const { return _view; }

  // For the view's `MessageReceived`.
  void WebViewOnMessageReceived(const IWebView::Message& message);
  bool LumoFirstDataRequestDone() const { return _firstDataRequestDone; }
  const std::string& PlacementGuid() const { return _placementGuid; }
  // Whether the placement opened with this request id still waits for the page.
  bool IsOpening(const std::string& reqId) const { return _openings.contains(reqId); }
  // The request id of the last "openSubView", or empty.
  std::string LastOpenSubViewReqId() const;

  // From the page.
  Event<const std::string&> ApplyVJWT, StorageGet, OpenLink, OpenStore, MixpanelEvent, PlaySound,
      CreateSubWebView, OpenMediatorAd, ChangeLanguage, RemoveDevice;
  Event<const std::string&, const std::string&> StorageSet;
  Event<> RefreshAccountData, Close, OpenBrowser, CancelBrowser, Ready, GetData, CloseSubView,
      PromoGamesRequested, LogOut, DeleteAccount, ContactUS, OpenMyGames, CloseStoreOverlay,
      CheckIsRewardedVideoReady, CheckIsRewardedInterstitialReady;
  Event<const std::vector<std::string>&> UrlSchemesToCheck;
  Event<const std::vector<int>&> ShareText;
  Event<bool> RotateScreen, EnableAllAds, HideBanner, BlockBanner;
  Event<bool, const std::vector<std::string>&> ShowSticker;
  // The records of "createStripe" and "createStickers", and what goes to the stripe.
  Event<const Json&> CreateStripe, EventToStripe, CreateSticker;
  // An event of the main page for the page of a sticker, by its id. No page message raises it.
  Event<const Json&, const std::string&> EventToSticker;
  Event<bool> ShowStripe;
  // A store page over the app: the app's key, its id, and whether a strip goes with it.
  Event<const std::string&, const std::string&, bool> OpenStoreOverlay;
  enum class MoreAppsMenuType { Ads = 0, Auth = 1 };
  Event<MoreAppsMenuType> MoreAppsMenu;

  // To the page. Each hands the script over and goes on; the awaitable ones finish when the page
  // has run it. A strict reply throws `std::logic_error` when its request has not come.
  void SendData(Json data);
  Task<> CloseAsync();
  void AppFocus();
  void SvCLose();
  void RotationComplete();
  void InstalledApps(const Json::Map& installed);
  void StorageReturn(const std::string& value);
  void SendStripeIsReady();
  void SendStripeMessageToLumo(Json data);
  void SendStickerIsReady(const std::string& id);
  // Throws `std::logic_error` for an object that has an "id" already.
  void SendStickerMessageToLumo(Json data, const std::string& id);
  Task<> Open();
  // Not before the page has asked for its data.
  Task<> DeepLinkData(std::string data);
  void ProvidePromoGames(const std::vector<PromoGamesData>& games);
  Task<> RewardedVideoComplete();
  Task<> RewardedInterstitialComplete();
  Task<> SendRewardedVideoReady(bool isReady);
  Task<> SendRewardedInterstitialReady(bool isReady);
  Task<> SendAdsAnalytics(Json data);
  Task<> LogoutComplete();
  Task<> DeleteAccountComplete();
  Task<> RemoveDeviceComplete();
  Task<> ShowDeviceLimitPopUp();
  // True when the page has closed what it opened; false when it declined, or the token ended.
  Task<bool> OpenPageByPlacementAsync(std::string placement, CancellationToken token,
                                      std::optional<std::string> contentId,
                                      Callback<> openCallback = {});

  // Every script handed to the view, for the log of a view that has none.
  Event<const WebViewMessage&> Sent;

  // Hands the message to a page and finishes when the page has run it; nothing without a view. Only
  // the message's name is logged, never its payload.
  static Task<IWebView::ScriptResult> SendMessageToWebViewAsync(IWebView* view,
                                                                WebViewMessage message);

 private:
  Task<IWebView::ScriptResult> Send(WebViewMessage message);
  WebViewMessage Reply(const std::string& slot, std::string eventName, bool strict,
                       Json payload = {}) const;
  void Handle(const WebViewMessage& message);
  Task<> SendCloseAsync(WebViewMessage reply);

  IWebView* _view = nullptr;
  std::map<std::string, WebViewMessage> _slots;
  std::string _cachedVJWT, _placementGuid;
  std::set<std::string> _openings;
  bool _firstDataRequestDone = false;
  // How many times the page has said that it is ready, and so takes messages.
  int _readies = 0;
};

}  // namespace webapp
