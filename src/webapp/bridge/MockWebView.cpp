/*
 * Plays the page's side of the conversation. Load makes the window and posts a first "getData";
 * Evaluate unpacks an outgoing script, and after a short delay a placement request is answered
 * with "openBrowser". The window's button posts "close". These messages travel as Base64
 * addresses, so the receiver decodes them as it would a page's.
 */
#include "webapp/bridge/MockWebView.h"

#include "engine/base/data/Bytes.h"

namespace webapp {

MockWebView::MockWebView(std::shared_ptr<const MockWebViewConfig> config)
    : _config(std::move(config)) {}

MockWebView::~MockWebView() {
  // The window is kept across scenes, so no scene change removes it; its end is tied to this
  // object.
  if (_window) _window->Object().Destroy();
}

std::string MockWebView::Loggable(const WebViewMessage& message) {
  WebViewMessage shown = message;
  // Masks a copy; the message itself keeps its token.
  if (shown.payload.IsMap() && shown.payload.Find("VJWT")) shown.payload.Set("VJWT", "***");
  return fmt::format("key='{}' payload='{}'", shown.eventName,
                     shown.payload.IsNull() ? "" : shown.payload.Dump());
}

void MockWebView::Load(const std::string&, const std::string&) {
  // A second call keeps the window and posts no second "getData".
  if (_window) return;
  Ref<SceneObject> window = Instantiate(_config->Window());
  _window = window->GetComponent<MockWebViewWindow>();
  if (!_window) {
    // The instance exists already, so it is removed before the throw and no stray object remains.
    window->Destroy();
    throw std::runtime_error("the stand-in's window has no MockWebViewWindow");
  }
  Log::Info("[MockWebViewHelper] Creating mock web view instance");
  window->SetName("MockWindow");
  window->KeepAcrossScenes();
  _window->HideWindow();
  if (_window->Close()) {
    _window->Close()->Clicked.Add(this, [this] { SendMessageToClient("close", "mock"); });
  }
  // As a page that has loaded.
  SendMessageToClient("getData", "mock");
}

Task<IWebView::ScriptResult> MockWebView::Evaluate(const std::string& script) {
  std::string_view body(script);
  // Cuts by length without comparing, so the script must come from ScriptFor, with exactly this
  // start and end.
  body.remove_prefix(std::string_view("eventFn('signal', '").size());
  body.remove_suffix(std::string_view("');").size());
  std::string json;
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '\\' && i + 1 < body.size()) {
      char next = body[++i];
      // Undoes ScriptFor: \n and \r become line ends, and otherwise the character after the
      // backslash stands for itself, so it\'s gives it's.
      json += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    } else {
      json += body[i];
    }
  }
  return ReplyAsync(WebViewMessage::FromJson(Json::Parse(json)));
}

Task<IWebView::ScriptResult> MockWebView::ReplyAsync(WebViewMessage message) {
  co_await AnswerAsync(std::move(message));
  // Reports success whatever the message, so a placement request is not sent again.
  co_return ScriptResult{true, ""};
}

Task<> MockWebView::AnswerAsync(WebViewMessage message) {
  Log::Info("[MockWebViewHelper] Start sending message to view: {}", Loggable(message));
  if (message.eventName == "openPageByPlacement") SetPlacement(message.payload["placement"].Or(""));
  co_await Seconds(Delay);
  Log::Info("[MockWebViewHelper] Sent message to view: key='{}'", message.eventName);
  // Every placement opens by itself, unless its caller has given it up meanwhile.
  if (message.eventName == "openPageByPlacement" && (!IsOpening || IsOpening(message.reqId)))
    SendMessageToClient("openBrowser", message.reqId);
}

void MockWebView::SetPlacement(const std::string& name) {
  if (_window) _window->SetPlacementName(name);
}

void MockWebView::SendMessageToClient(std::string eventName, std::string reqId) {
  std::string json = WebViewMessage{std::move(eventName), "mock", std::move(reqId), {}}.ToJson();
  MessageReceived({"message", "zolt://message?data=" + ToBase64(AsBytes(json))});
}

Task<> MockWebView::Show(Transition) { return MoveAsync(true); }
Task<> MockWebView::Hide(Transition) { return MoveAsync(false); }

Task<> MockWebView::MoveAsync(bool shown) {
  if (!_window) {
    if (shown) Log::Info("[MockWebViewHelper] Failed to show view: view is null");
    co_return;
  }
  // The latest move wins: if Hide follows Show within the delay, Show holds 1 and wakes to find 2,
  // so it leaves the window alone and Hide alone takes effect.
  int move = ++_moves;
  co_await Seconds(Delay);
  if (move != _moves) co_return;
  _shown = shown;
  shown ? _window->ShowWindow() : _window->HideWindow();
}

}  // namespace webapp
