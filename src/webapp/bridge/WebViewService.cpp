/*
 * Runs the web app's main page and carries out what it asks of the device: showing and hiding,
 * saved data, browser tabs, sharing and analytics. `Initialize` connects the page's messages to
 * their handlers and reads the saved data before it creates the view, because the page may send
 * messages as soon as it loads. A tab opened beside the page is watched by polling the server
 * until it answers 200, the time allowed after closing runs out, or a newer tab takes over.
 * `_tabs` numbers the tabs, so that a late task can tell whether its own is still the latest.
 */
#include "webapp/bridge/WebViewService.h"

#include "engine/base/Strings.h"
#include "engine/base/data/Bytes.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Device.h"
#include "engine/device/Links.h"
#include "engine/device/Phone.h"
#include "engine/net/Http.h"
#include "webapp/view/WebView.h"

namespace webapp {
namespace {

// Above every screen of the app.
constexpr int ViewOrder = 30000;
// The check's answer is a word or two of text; a longer one is refused unread.
constexpr int64_t LargestAuthCheckReply = 64 << 10;

// The names of the answers that a check of the server may give, as the log tells them.
std::string StatusName(int status) {
  static const std::map<int, const char*> Names = {{201, "Created"},
                                                   {202, "Accepted"},
                                                   {204, "NoContent"},
                                                   {301, "MovedPermanently"},
                                                   {302, "Found"},
                                                   {304, "NotModified"},
                                                   {400, "BadRequest"},
                                                   {401, "Unauthorized"},
                                                   {403, "Forbidden"},
                                                   {404, "NotFound"},
                                                   {405, "MethodNotAllowed"},
                                                   {408, "RequestTimeout"},
                                                   {409, "Conflict"},
                                                   {410, "Gone"},
                                                   {429, "TooManyRequests"},
                                                   {500, "InternalServerError"},
                                                   {502, "BadGateway"},
                                                   {503, "ServiceUnavailable"},
                                                   {504, "GatewayTimeout"}};
  // A status outside the table is logged as its number: 404 gives "NotFound", but 418 gives "418".
  auto name = Names.find(status);
  return name == Names.end() ? std::to_string(status) : name->second;
}

// A path is completed with the server that the app was launched with, so "/page" becomes that
// server followed by "/page". Text that does not begin with a slash is returned unchanged.
std::string OnServer(const std::string& address) {
  return address.starts_with('/') ? Application::Launch().server + address : address;
}

}  // namespace

std::string WebViewConfig::LumoAddress() const { return OnServer(_lumoAddress); }
std::string WebViewConfig::RavoHost() const { return OnServer(_ravoHost); }

IWebView::Edge WebViewConfig::TransitionEdge() const {
  using enum IWebView::Edge;
  if (_transitionEdge == "top") return Top;
  if (_transitionEdge == "left") return Left;
  if (_transitionEdge == "bottom") return Bottom;
  if (_transitionEdge == "right") return Right;
  return None;
}

WebViewService::WebViewService(const WebViewConfig& config, WebMessagingService& messaging,
                               ViewMaker makeView)
    : _config(config), _messaging(messaging), _makeView(std::move(makeView)) {}

WebViewService::~WebViewService() {
  // Messaging must let go of the view before it is destroyed. `_viewObject` is set only for a view
  // made here, so one from `_makeView` is left to its maker.
  _messaging.SetView(nullptr);
  if (_viewObject) _viewObject->Destroy();
}

void WebViewService::Initialize() {
  _messaging.MixpanelEvent.Add(this, &WebViewService::WebViewMessageToMixpanelEvent);
  _messaging.StorageSet.Add(this, &WebViewService::StorageSet);
  _messaging.StorageGet.Add(this, &WebViewService::StorageGet);
  _messaging.OpenBrowser.Add(this, &WebViewService::ShowWebView);
  _messaging.Close.Add(this, &WebViewService::HideWebView);
  _messaging.CancelBrowser.Add(this, [this] { PlacementBlockers.clear(); });
  _messaging.CreateSubWebView.Add(this, &WebViewService::CreateSubWebView);
  _messaging.CloseSubView.Add(this, &WebViewService::DestroyViewSafe);
  _screenRotationController = std::make_unique<ScreenRotationController>(_messaging);
  _screenRotationController->OnScreenRotation.Add(this, &WebViewService::OnScreenRotateByLumo);
  _messaging.ShareText.Add(this, &WebViewService::ShareViaNative);
  Screen::Resized().Add(this, &WebViewService::UpdateWebviewFrame);
  if (_keyValueStorage.IsExists(WebViewSavedData)) {
    try {
      _savedData = _keyValueStorage.Load<std::map<std::string, std::string>>(WebViewSavedData);
    } catch (const DecodeError& error) {
      // The map then stays as it was and the page still loads; the next `StorageSet` replaces the
      // damaged data.
      Log::Error("[WebView] The page's saved data is damaged: {}", error.what());
    }
  }
  LoadLumo();
}

void WebViewService::LoadLumo() {
  if (_makeView) {
    _view = _makeView();
  } else {
    Ref<WebView> view = CreateWebView("Web app", ViewOrder);
    _viewObject = view->Object();
    _view = view.Get();
  }
  _messaging.SetView(_view);
  _view->MessageReceived.Add(this, [this](const IWebView::Message& message) {
    _messaging.WebViewOnMessageReceived(message);
  });
  _view->Lost.Add(this, &WebViewService::OnViewLost);
  _view->SetFrame({0, 0, float(Screen::Width()), float(Screen::Height())});
  _view->SetBackground(Color(0, 0, 0, 0));
  _view->SetClickThrough(true);
  _view->SetDebug(_config.IsDebug());
  if (LumoStartLoading) LumoStartLoading();
  _lumoStartLoadTime = Time::RealNow();
  RecursiveLumoLoader();
}

// A page that never asks for its data is loaded again, since it may have met a network fault.
Task<> WebViewService::RecursiveLumoLoader() {
  // The loop ends for good with the page's first data request. A loss after that is dealt with by
  // `OnViewLost`, while one before it needs nothing more, as this loop is still running.
  while (!_messaging.LumoFirstDataRequestDone()) {
    Log::Info("[WebView] Loading the web app");
    _view->Load(_config.LumoAddress());
    co_await RealSeconds(ReloadSeconds);
  }
}

// A helper that has gone leaves the placements that wait for the page pending; the page can no
// longer close them, so they are let go.
void WebViewService::OnViewLost() {
  Log::Warning("[WebView] The web app's page is lost");
  PlacementBlockers.clear();
  _messaging.CancelBrowser();
  // One that had loaded is loaded again; until then the loader keeps trying.
  if (_messaging.LumoFirstDataRequestDone()) ReloadAfterLossAsync();
}

Task<> WebViewService::ReloadAfterLossAsync() {
  co_await RealSeconds(ReloadSeconds);
  Log::Info("[WebView] Loading the web app");
  _view->Load(_config.LumoAddress());
}

namespace {

class DesktopTab : public SafeBrowserTab {
 public:
  explicit DesktopTab(const std::string& address) { Links::Open(address); }
  void Close() override {}
};

}  // namespace

void WebViewService::CreateSubWebView(const std::string& address) {
  // `OpenSafeTab` takes the place of the desktop tab where it is set. If it gives null, no number
  // is taken and no polling begins.
  _safeSubView = OpenSafeTab ? OpenSafeTab(address) : std::make_unique<DesktopTab>(address);
  if (!_safeSubView) return;
  // The new number retires the polling of the tab before: when `_tabs` goes from 1 to 2, the loop
  // that was started with 1 ends without closing tab 2.
  int tab = ++_tabs;
  _safeSubView->Finished.Add(this, [this, tab] { OnSafeBrowserCloseAsync(tab); });
  _useSafeBrowsing = true;
  // The page's id becomes part of an address: it may not change what the address names.
  PeriodicallyAskServerAsync(
      OnServer(_config.NotepadAddress()) + PercentEncode(_messaging.LastOpenSubViewReqId()), tab);
}

// Waits before it asks, so the first check comes `AskEverySeconds` after the tab opens. The
// address is held by value because the task outlives the caller's string.
Task<> WebViewService::PeriodicallyAskServerAsync(std::string url, int tab) {
  while (_useSafeBrowsing && tab == _tabs) {
    co_await Seconds(AskEverySeconds);
    co_await SendNotepadAuthCheckRequestAsync(url);
  }
  // The loop also ends when a newer tab has taken over; `_safeSubView` is then that newer one,
  // which must stay open.
  if (tab == _tabs) DestroyViewSafe();
}

// Only a successful 200 ends the polling. A failure with status 0, where no HTTP answer came, and
// the other statuses are just logged, so the next round asks again.
Task<> WebViewService::SendNotepadAuthCheckRequestAsync(std::string url) {
  HttpResponse response = co_await Http::Fetch(
      {.url = url, .headers = {{"Accept", "text/plain"}}, .sizeLimit = LargestAuthCheckReply});
  if (!response.Ok() && response.status == 0) {
    Log::Warning("auth check failed: {}", response.error);
  } else if (response.Ok() && response.status == 200) {
    Log::Info("auth check response ok");
    _useSafeBrowsing = false;
  } else {
    Log::Info("auth check response not ok {}", StatusName(response.status));
  }
}

// Polling goes on after the tab has closed, since the server may confirm a little later. The page
// is told after one more interval, and then the time limit for the polling starts.
Task<> WebViewService::OnSafeBrowserCloseAsync(int tab) {
  co_await Seconds(AskEverySeconds);
  _messaging.SvCLose();
  LargeTimeOutRequestClosing(tab);
}

Task<> WebViewService::LargeTimeOutRequestClosing(int tab) {
  co_await Seconds(LargeTimeOutForNotePasRequesting / 1000.0f);
  // A later tab has its own time.
  if (tab == _tabs) _useSafeBrowsing = false;
}

void WebViewService::DestroyViewSafe() {
  if (!_safeSubView) return;
  // A tab that fails to close must not break the caller. The tab is kept afterwards, so `Close`
  // can be called on it more than once, by the page's message and by the end of the polling.
  try {
    _safeSubView->Close();
  } catch (const std::exception& error) {
    Log::Warning("{}", error.what());
  }
}

void WebViewService::OnScreenRotateByLumo() { UpdateWebviewFrame(); }

void WebViewService::SetInternetChecker(IInternetChecker* checker) {
  _internetChecker = checker;
  if (!checker) {
    // Without a way to tell whether their pages can be reached, there are none.
    _stripe.reset();
    _stickers.reset();
    return;
  }
  // Both services are made and dropped together, so testing `_stripe` answers for `_stickers` too.
  // Existing ones are given the new checker instead of being rebuilt.
  if (_stripe) {
    _stripe->SetInternetChecker(*checker);
    _stickers->SetInternetChecker(*checker);
    return;
  }
  // The maker is looked up at each view, so that one set later is used.
  NamedViewMaker make = [this](const std::string& name) -> IWebView* {
    // One below the main page, 29999 against 30000, so that the extra views lie under it.
    return MakeExtraView ? MakeExtraView(name) : CreateWebView(name, ViewOrder - 1).Get();
  };
  _stripe = std::make_unique<StripeWebViewService>(_config, _messaging, *checker, make);
  _stickers = std::make_unique<StickersService>(_config, _messaging, *checker, make);
}

Ref<WebView> WebViewService::CreateWebView(const std::string& name, int order) {
  Ref<SceneObject> object = SceneObject::Create(name);
  object->KeepAcrossScenes();
  object->AddComponent<Canvas>()->SetOrder(order);
  return object->AddComponent<WebView>();
}

// Counts from just before the first load, since the reloads do not reset the start, and drops the
// fraction: 12.9 seconds gives 12.
int WebViewService::GetTimeFromLSLInSeconds() const {
  return static_cast<int>(Time::RealNow() - _lumoStartLoadTime);
}

void WebViewService::ShowWebView() {
  PlacementBlockers.clear();
  Log::Info("[WebViewHelper] Show view {}", _config.LumoAddress());
  _view->Show(_config.Transition());
  _messaging.Open();
}

// Starts the closing and the hiding together and waits for neither. `HideWebViewAsync` waits until
// the view is hidden and only then closes.
void WebViewService::HideWebView() {
  _messaging.CloseAsync();
  _view->Hide(_config.Transition());
}

Task<> WebViewService::HideWebViewAsync() {
  co_await _view->Hide(_config.Transition());
  co_await _messaging.CloseAsync();
}

void WebViewService::UpdateWebviewFrame() {
  // A resize can come before `LoadLumo` has made the view, as the listener is added earlier.
  if (_view) _view->SetFrame({0, 0, float(Screen::Width()), float(Screen::Height())});
}

void WebViewService::StorageSet(const std::string& key, const std::string& value) {
  _savedData[key] = value;
  Json::Map map;
  for (const auto& [k, v] : _savedData) map.emplace_back(k, v);
  _keyValueStorage.Save(WebViewSavedData, Json(std::move(map)));
}

void WebViewService::StorageGet(const std::string& key) {
  auto entry = _savedData.find(key);
  // A missing key is answered too, with the same empty text as a key that was stored empty.
  _messaging.StorageReturn(entry == _savedData.end() ? std::string() : entry->second);
}

// Decodes Base64 text into a JSON event and sends it only once the whole of it has been read. A
// fault on the way, a repeated key among them, drops the event rather than sending part of it.
void WebViewService::WebViewMessageToMixpanelEvent(const std::string& text) {
  std::string eventName;
  Json::Map properties;
  try {
    Bytes bytes = FromBase64(text);
    Json event = Json::Parse(EncodeUtf8(
        DecodeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))));
    if (event.IsNull()) return;
    const Json& list = Field(event, "additionalProperties");
    if (!event.IsMap() || !list.IsList()) throw DecodeError("no additionalProperties");
    for (const Json& item : list.Items()) {
      // An item may be the pair itself or a text that holds the pair as JSON.
      Json pair = item.IsText() ? Json::Parse(item.AsText()) : item;
      if (!pair.IsMap()) throw DecodeError("a property is not a key and a value");
      // Brings a value to plain text and strips the quotes at both ends, however many there are. A
      // number 5 becomes "5", null becomes empty, and a text of nothing but quotes becomes empty
      // as well.
      auto unquoted = [](const Json& value) {
        std::string text = value.IsText() ? value.AsText() : value.IsNull() ? "" : value.Dump();
        size_t start = text.find_first_not_of('"'), end = text.find_last_not_of('"');
        return start == text.npos ? std::string() : text.substr(start, end - start + 1);
      };
      std::string key = unquoted(Field(pair, "key"));
      if (std::ranges::any_of(properties, [&](const auto& each) { return each.first == key; }))
        throw DecodeError("a property comes twice");
      properties.emplace_back(std::move(key), unquoted(Field(pair, "value")));
    }
    const Json& name = Field(event, "eventName");
    // An event whose name is not text is still sent, under an empty name.
    eventName = name.IsText() ? name.AsText() : "";
  } catch (const std::exception&) {
    Log::Error("not correct cast webview message to analytics");
    return;
  }
  if (SendAnalyticsEvent) SendAnalyticsEvent(eventName, properties);
}

// Turns UTF-16 units into UTF-8, joining surrogate pairs into one character: 0xD83D and 0xDE00
// give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
std::string WebViewService::TextOfCodeUnits(const std::vector<int>& codes) {
  std::u32string text;
  for (size_t i = 0; i < codes.size(); ++i) {
    // Only the low 16 bits count, so -1 is read as 0xFFFF.
    char32_t unit = codes[i] & 0xFFFF;
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < codes.size()) {
      char32_t low = codes[i + 1] & 0xFFFF;
      if (low >= 0xDC00 && low < 0xE000) {
        text += 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        ++i;
        continue;
      }
    }
    // Half a pair on its own stands for no character and becomes U+FFFD. The unit after a lone
    // high half is still read for itself, so 0xD83D, 0x41 gives U+FFFD and then "A".
    text += unit >= 0xD800 && unit < 0xE000 ? U'\uFFFD' : unit;
  }
  return EncodeUtf8(text);
}

namespace {

// Takes the text by value, because `ShareViaNative` does not wait for the sheet and its own string
// is gone by the time the user answers.
Task<> OpenShareSheet(std::string text) {
  Phone::ShareResult result = co_await Phone::Share({.text = std::move(text)});
  Log::Info("[WebView] Shared: {}", result == Phone::ShareResult::Shared ? "yes" : "no");
}

}  // namespace

void WebViewService::ShareViaNative(const std::vector<int>& codes) {
  OpenShareSheet(TextOfCodeUnits(codes));
}

}  // namespace webapp
