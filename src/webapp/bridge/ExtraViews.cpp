#include "webapp/bridge/ExtraViews.h"

#include "engine/device/Phone.h"
#include "webapp/bridge/WebViewService.h"

namespace webapp {
namespace {

constexpr float ReloadSeconds = 6;
constexpr float ReadyShowSeconds = 0.4f;
// A forced hide is all but at once.
constexpr float ForceHideSeconds = 0.01f;

Rect ScreenFrame(int x, int y, int width, int height) {
  return {float(x), float(y), float(width), float(height)};
}

}  // namespace

Task<bool> ServerInternetChecker::IsInternetAvailable(bool withPopups) {
  bool online = co_await _checker.CheckConnectionAsync();
  if (!online && withPopups) {
    co_await Phone::ShowAlert({.title = "No connection",
                               .message = "Connect to the internet and try again.",
                               .button = "OK"});
  }
  co_return online;
}

Task<> ServerInternetChecker::AwaitConnectionAsync() { return _checker.AwaitConnectionAsync(); }

StripeWebViewService::StripeWebViewService(const WebViewConfig& config, WebMessagingService& main,
                                           IInternetChecker& checker, NamedViewMaker makeView)
    : _config(config), _main(main), _checker(&checker), _makeView(std::move(makeView)) {
  _main.CreateStripe.Add(this, &StripeWebViewService::CreateStripeView);
  _main.ShowStripe.Add(this, &StripeWebViewService::ShowStripeWindow);
  _main.EventToStripe.Add(this, [this](const Json& object) { SendLumoMessageToStripe(object); });
}

StripeWebViewService::~StripeWebViewService() {
  if (_view) _view->Close();
}

void StripeWebViewService::CreateStripeView(const Json& settings) {
  int width = settings["width"].Or(0), height = settings["height"].Or(0);
  // A stripe made again takes the place of the one before, and loads its own page.
  if (_view) _view->Close();
  _firstDataRequest = false;
  _getDataMessage.reset();
  ++_stripes;
  _view = _makeView("Stripe");
  _view->SetFrame(_config.StripeOnTop()
                      ? ScreenFrame(Screen::Width() / 2 - width / 2, 0, width, height)
                      : ScreenFrame(0, Screen::Height() - height, width, height));
  _view->SetBackground(Color(0, 0, 0, 0));
  _view->SetClickThrough(false);
  _view->SetDebug(_config.IsDebug());
  _view->MessageReceived.Add(this, &StripeWebViewService::OnMessage);
  _url = settings["url"].Or("");
  RecursiveLoader();
}

Task<> StripeWebViewService::RecursiveLoader() {
  for (int stripe = _stripes; stripe == _stripes && !_firstDataRequest;) {
    _view->Load(_url);
    co_await RealSeconds(ReloadSeconds);
  }
}

IWebView::Transition StripeWebViewService::StripeTransition() const {
  IWebView::Transition transition = _config.Transition();
  if (_config.StripeOnTop()) transition.edge = IWebView::Edge::Top;
  return transition;
}

void StripeWebViewService::ShowStripeWindow(bool show) {
  if (!_view) return;
  show ? _view->Show(StripeTransition()) : _view->Hide(StripeTransition());
}

void StripeWebViewService::SendData(Json object) {
  if (!_view) return;
  WebViewMessage answer{"data", "", "", std::move(object)};
  if (_getDataMessage) {
    answer.instance = _getDataMessage->instance;
    answer.reqId = _getDataMessage->reqId;
  }
  WebMessagingService::SendMessageToWebViewAsync(_view, std::move(answer));
  _getDataMessage.reset();
}

void StripeWebViewService::HideForce() {
  if (!_view) return;
  _view->Hide({.fade = false,
               .edge = _config.StripeOnTop() ? IWebView::Edge::Top : IWebView::Edge::None,
               .seconds = ForceHideSeconds});
  HideForceAsync();
}

Task<> StripeWebViewService::HideForceAsync() {
  co_await SendMessageToLumo(Json::Map{{"eventName", "forceHideStripe"}});
  co_await SendLumoMessageToStripe(Json::Map{{"eventName", "hideAppIcon"}});
  co_await SendLumoMessageToStripe(Json::Map{{"eventName", "hideNotification"}});
  _noConnectionForceHidden = false;
}

void StripeWebViewService::OnConnectionErrorHide() {
  if (!_noConnectionForceHidden) return;
  if (_view) _view->Show(StripeTransition());
  _noConnectionForceHidden = false;
}

void StripeWebViewService::OnMessage(const IWebView::Message& message) {
  if (message.path == "loaded") return;
  std::optional<WebViewMessage> decoded = GetMessageData(message.rawMessage);
  if (!decoded) {
    // A page that cannot speak yet may still say that it is ready.
    if (message.rawMessage.find("ready") != std::string::npos) {
      Ready();
      _main.SendStripeIsReady();
    }
    return;
  }
  Log::Info("stripe message: {} | {}", decoded->eventName,
            decoded->payload.IsNull() ? "" : decoded->payload.Dump());
  if (decoded->eventName == "getData") {
    _getDataMessage = *decoded;
    GetData();
    _firstDataRequest = true;
  } else if (decoded->eventName == "ready") {
    Ready();
    _main.SendStripeIsReady();
  } else if (decoded->eventName == "eventToLumo") {
    SendMessageToLumo(decoded->payload);
  }
}

Task<> StripeWebViewService::SendMessageToLumo(Json object) {
  if (co_await _checker->IsInternetAvailable(false)) {
    _main.SendStripeMessageToLumo(std::move(object));
  } else if (_view && _view->IsShown()) {
    Log::Info("stripe ForceHidden = true");
    _noConnectionForceHidden = true;
    _view->Hide(StripeTransition());
  }
}

Task<> StripeWebViewService::SendLumoMessageToStripe(Json object) {
  co_await WebMessagingService::SendMessageToWebViewAsync(
      _view, {"eventFromLumo", "", "", std::move(object)});
}

StickersService::StickersService(const WebViewConfig& config, WebMessagingService& main,
                                 IInternetChecker& checker, NamedViewMaker makeView)
    : _config(config), _main(main), _checker(&checker), _makeView(std::move(makeView)) {
  _main.CreateSticker.Add(this, &StickersService::CreateSticker);
  _main.OpenBrowser.Add(this, [this] { OnLumoBrowserShowup(true); });
  _main.Close.Add(this, [this] { OnLumoBrowserShowup(false); });
  _main.EventToSticker.Add(this, [this](const Json& object, const std::string& id) {
    LumoMessageToSticker(object, id);
  });
}

Task<> StickersService::LumoMessageToSticker(Json object, std::string id) {
  co_await WebMessagingService::SendMessageToWebViewAsync(
      View(id), {"eventFromLumo", "", "", std::move(object)});
}

StickersService::~StickersService() {
  for (auto& [id, sticker] : _stickers) sticker.view->Close();
}

std::vector<std::string> StickersService::Ids() const {
  std::vector<std::string> ids;
  for (const auto& [id, sticker] : _stickers) ids.push_back(id);
  return ids;
}

IWebView* StickersService::View(const std::string& id) const {
  for (const auto& [each, sticker] : _stickers) {
    if (each == id) return sticker.view;
  }
  return nullptr;
}

void StickersService::CreateSticker(const Json& set) {
  const Json::List& wanted = set["stickers"].Items();
  auto isWanted = [&](const std::string& id) {
    return std::ranges::any_of(wanted, [&](const Json& each) { return each["id"].Or("") == id; });
  };
  std::erase_if(_stickers, [&](auto& entry) {
    if (isWanted(entry.first)) return false;
    entry.second.view->Close();
    return true;
  });
  for (const Json& settings : wanted) {
    std::string id = settings["id"].Or("");
    if (View(id)) continue;
    Sticker sticker{.view = _makeView(id), .url = settings["url"].Or("")};
    sticker.view->SetFrame(ScreenFrame(settings["posx"].Or(0), settings["posy"].Or(0),
                                       settings["width"].Or(0), settings["height"].Or(0)));
    sticker.view->SetBackground(Color(0, 0, 0, 0));
    sticker.view->SetDebug(_config.IsDebug());
    sticker.view->MessageReceived.Add(
        this, [this, id](const IWebView::Message& message) { OnMessage(id, message); });
    _stickers.emplace_back(id, std::move(sticker));
    RecursiveLoader(id);
  }
}

Task<> StickersService::RecursiveLoader(std::string id) {
  for (;;) {
    auto found = std::ranges::find(_stickers, id, &std::pair<std::string, Sticker>::first);
    if (found == _stickers.end() || found->second.isLoaded) co_return;
    found->second.view->Load(found->second.url);
    co_await RealSeconds(ReloadSeconds);
  }
}

void StickersService::OnMessage(const std::string& id, const IWebView::Message& message) {
  if (message.path == "loaded") return;
  std::optional<WebViewMessage> decoded = GetMessageData(message.rawMessage);
  if (!decoded) return;
  Log::Info("sticker message: {} | {}", decoded->eventName,
            decoded->payload.IsNull() ? "" : decoded->payload.Dump());
  auto found = std::ranges::find(_stickers, id, &std::pair<std::string, Sticker>::first);
  if (found == _stickers.end()) return;
  Log::Info("sticker message from id: {}", id);
  if (decoded->eventName == "getData") {
    Log::Info("getData: {}", id);
    found->second.isLoaded = true;
  } else if (decoded->eventName == "ready") {
    Log::Info("ready: {}", id);
    _main.SendStickerIsReady(id);
    // Straight on its view, without the group's transition.
    if (_shown)
      found->second.view->Show(
          {.fade = false, .edge = IWebView::Edge::None, .seconds = ReadyShowSeconds});
  } else if (decoded->eventName == "eventToLumo") {
    SendMessageToLumo(decoded->payload, id, true);
  }
}

Task<> StickersService::SendMessageToLumo(Json object, std::string id, bool withPopup) {
  if (_shown && !co_await _checker->IsInternetAvailable(withPopup)) {
    _noConnectionForceHidden = true;
    AllStickersHideForced(false);
    ShowAfterConnectionIsFixed();
    co_return;
  }
  _main.SendStickerMessageToLumo(std::move(object), id);
}

void StickersService::AllStickersHideForced(bool withBlocker) {
  _shown = false;
  for (auto& [id, sticker] : _stickers) {
    if (!sticker.view->IsShown()) break;
    sticker.view->Hide({.fade = false, .edge = IWebView::Edge::None, .seconds = ForceHideSeconds});
    _main.SendStickerMessageToLumo(Json::Map{{"eventName", "forceHideSticker"}}, id);
  }
  if (withBlocker && !_fullscreenOpen) _blocked = true;
}

void StickersService::ShowByOrrin(bool resetBlocker) {
  if (_fullscreenOpen || _noConnectionForceHidden || (_blocked && !resetBlocker)) return;
  // They fade as configured, in place: a sticker slides from no edge.
  IWebView::Transition transition = _config.Transition();
  transition.edge = IWebView::Edge::None;
  for (auto& [id, sticker] : _stickers) sticker.view->Show(transition);
  _shown = true;
  if (resetBlocker) _blocked = false;
}

void StickersService::NoConnectionHide() {
  _noConnectionForceHidden = true;
  AllStickersHideForced(false);
  ShowAfterConnectionIsFixed();
}

void StickersService::OnLumoBrowserShowup(bool show) {
  _fullscreenOpen = show;
  show ? AllStickersHideForced(false) : ShowByOrrin(false);
}

Task<> StickersService::ShowAfterConnectionIsFixed() {
  co_await _checker->AwaitConnectionAsync();
  _noConnectionForceHidden = false;
  ShowByOrrin(false);
}

}  // namespace webapp
