// The small views that the main page may place over the app: one stripe, and stickers by id. Each
// runs a page of its own, and talks through the main page's envelopes. They exist only once the
// app has given the web app a connectivity checker.
#pragma once

#include <functional>
#include <map>

#include "core/connectivity/InternetChecker.h"
#include "webapp/bridge/Messaging.h"

namespace webapp {

class WebViewConfig;

class IInternetChecker {
 public:
  virtual ~IInternetChecker() = default;
  // `withPopups` asks it to tell the user when the device is offline.
  virtual Task<bool> IsInternetAvailable(bool withPopups) = 0;
  virtual Task<> AwaitConnectionAsync() = 0;
};

// The app's own probe of its server; offline, `withPopups` tells the user in an alert.
class ServerInternetChecker : public IInternetChecker {
 public:
  Task<bool> IsInternetAvailable(bool withPopups) override;
  Task<> AwaitConnectionAsync() override;

 private:
  VelmoCore::Utils::InternetConnection::InternetChecker _checker;
};

// Makes a view of that name; it is closed with `IWebView::Close`.
using NamedViewMaker = std::function<IWebView*(const std::string& name)>;

class StripeWebViewService : public Owner {
 public:
  StripeWebViewService(const WebViewConfig& config, WebMessagingService& main,
                       IInternetChecker& checker, NamedViewMaker makeView);
  ~StripeWebViewService();

  void SetInternetChecker(IInternetChecker& checker) { _checker = &checker; }
  void CreateStripeView(const Json& settings);
  void ShowStripeWindow(bool show);
  Task<> SendLumoMessageToStripe(Json object);
  // Answers the stripe page's last "getData".
  void SendData(Json object);
  // Takes the stripe away at once, and tells both pages.
  void HideForce();
  // Shows again a stripe that was hidden for lack of connection.
  void OnConnectionErrorHide();
  IWebView* View() const { return _view; }
  bool NoConnectionForceHidden() const { return _noConnectionForceHidden; }

  // The stripe page asked for its data; it is ready.
  Event<> GetData, Ready;

 private:
  void OnMessage(const IWebView::Message& message);
  Task<> RecursiveLoader();
  Task<> SendMessageToLumo(Json object);
  Task<> HideForceAsync();
  IWebView::Transition StripeTransition() const;

  const WebViewConfig& _config;
  WebMessagingService& _main;
  IInternetChecker* _checker;
  NamedViewMaker _makeView;
  IWebView* _view = nullptr;
  std::string _url;
  bool _firstDataRequest = false;
  std::optional<WebViewMessage> _getDataMessage;
  int _stripes = 0;
  bool _noConnectionForceHidden = false;
};

class StickersService : public Owner {
 public:
  StickersService(const WebViewConfig& config, WebMessagingService& main, IInternetChecker& checker,
                  NamedViewMaker makeView);
  ~StickersService();

  void SetInternetChecker(IInternetChecker& checker) { _checker = &checker; }
  void CreateSticker(const Json& set);
  void OnLumoBrowserShowup(bool show);
  void AllStickersHideForced(bool withBlocker);
  void ShowByOrrin(bool resetBlocker);
  // Hides them all until the connection is back.
  void NoConnectionHide();
  // Hands an event of the main page to the page of one sticker; nothing for an unknown id.
  Task<> LumoMessageToSticker(Json object, std::string id);
  std::vector<std::string> Ids() const;
  IWebView* View(const std::string& id) const;

 private:
  struct Sticker {
    IWebView* view = nullptr;
    std::string url;
    bool isLoaded = false;
  };

  void OnMessage(const std::string& id, const IWebView::Message& message);
  Task<> RecursiveLoader(std::string id);
  Task<> SendMessageToLumo(Json object, std::string id, bool withPopup);
  Task<> ShowAfterConnectionIsFixed();

  const WebViewConfig& _config;
  WebMessagingService& _main;
  IInternetChecker* _checker;
  NamedViewMaker _makeView;
  // In the order of their creation.
  std::vector<std::pair<std::string, Sticker>> _stickers;
  bool _shown = false, _blocked = false, _fullscreenOpen = false, _noConnectionForceHidden = false;
};

}  // namespace webapp
