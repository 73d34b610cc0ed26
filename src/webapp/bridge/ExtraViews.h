// The small views that the main page may place over the app: one stripe, and stickers by id. Each
// runs a page of its own, and talks through the main page's envelopes. They exist only once the
// app has given the web app a connectivity checker.
#pragma once

#include <functional>
#include <map>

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

// Makes a view of that name; it is closed with `IWebView::Close`.
using NamedViewMaker = std::function<IWebView*(const std::string& name)>;

class StripeWebViewService : public Owner {
 public:
  StripeWebViewService(const WebViewConfig& config, WebMessagingService& main,
                       IInternetChecker& checker, NamedViewMaker makeView);
  ~StripeWebViewService();

  void CreateStripeView(const Json& settings);
  void ShowStripeWindow(bool show);
  Task<> SendLumoMessageToStripe(Json object);
  IWebView* View() const { return _view; }

 private:
  void OnMessage(const IWebView::Message& message);
  Task<> RecursiveLoader();
  Task<> SendMessageToLumo(Json object);
  Task<IWebView::ScriptResult> Send(WebViewMessage message);

  const WebViewConfig& _config;
  WebMessagingService& _main;
  IInternetChecker& _checker;
  NamedViewMaker _makeView;
  IWebView* _view = nullptr;
  std::string _url;
  bool _firstDataRequest = false;
  int _stripes = 0;
  bool _noConnectionForceHidden = false;
};

class StickersService : public Owner {
 public:
  StickersService(const WebViewConfig& config, WebMessagingService& main, IInternetChecker& checker,
                  NamedViewMaker makeView);
  ~StickersService();

  void CreateSticker(const Json& set);
  void OnLumoBrowserShowup(bool show);
  void AllStickersHideForced(bool withBlocker);
  void ShowByOrrin(bool resetBlocker);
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
  Task<> SendMessageToLumo(Json object, std::string id);
  Task<> ShowAfterConnectionIsFixed();

  const WebViewConfig& _config;
  WebMessagingService& _main;
  IInternetChecker& _checker;
  NamedViewMaker _makeView;
  // In the order of their creation.
  std::vector<std::pair<std::string, Sticker>> _stickers;
  bool _shown = false, _blocked = false, _fullscreenOpen = false, _noConnectionForceHidden = false;
};

}  // namespace webapp
