/*
 * Keeps one helper process for the web views and carries JSON messages between it and them. The
 * views own the host through shared pointers, while a weak one here lets later views find it. A
 * frame step calls Update, which passes what has arrived to open questions or to views, then
 * checks for a hang. When the helper breaks off or hangs, the views lose their pages, and the
 * host's destructor answers the scripts still open.
 */
#include "webapp/view/WebHost.h"

#include <sys/socket.h>

#include "engine/tasks/Phase.h"
#include "webapp/view/WebView.h"

namespace webapp {
namespace {

using namespace std::chrono_literals;

// Both must have passed, so that neither a pause nor a fast clock looks like a hang.
constexpr auto LongestSilence = 15s;
constexpr int LongestSilenceFrames = 300;
constexpr auto CheckEvery = 1s;
// What a page says in reply to a script comes a little after the script's result.
constexpr auto Afterthought = 150ms;

// Its views own it.
std::weak_ptr<WebHost> running;

const FrameStep update(Phase::Arrivals, [] {
  // The pointer held here keeps the host alive while GiveUp makes its views let go of it.
  if (auto host = running.lock()) host->Update();
});

}  // namespace

std::shared_ptr<WebHost> WebHost::Start() try {
  if (auto host = running.lock()) return host;
  if (!HasDisplay()) return nullptr;
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    throw IoError("No socket pair");
  auto host = std::make_shared<WebHost>(FileDescriptor(ends[0]), FileDescriptor(ends[1]));
  running = host;
  return host;
} catch (const IoError& error) {
  Log::Warning("[WebView] {}", error.what());
  return nullptr;
}

bool WebHost::HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

WebHost::WebHost(FileDescriptor ownEnd, FileDescriptor otherEnd)
    : _channel(std::move(ownEnd)),
      _process(Application::Launch().installFolder / "zolt-webview", {}, std::move(otherEnd)) {}

WebHost::~WebHost() {
  for (auto& [id, question] : std::exchange(_questions, {})) {
    question.answer.SetResult(IWebView::ScriptResult{false, "The page is gone"});
  }
}

void WebHost::Add(WebView& view) { _views[view.InstanceId()] = view; }

void WebHost::Send(const WebView& view, std::string_view what, Json message) {
  _channel.Send(message.Set("what", what).Set("view", view.InstanceId()));
  _lastTalk = Clock::now();
  _busy.emplace();
}

Task<IWebView::ScriptResult> WebHost::Evaluate(const WebView& view, const std::string& script) {
  // Replies are read in Update, so the entry made after sending is in time. Ids rise, so the map's
  // first entry is the oldest question, on which HasHung relies.
  Send(view, "evaluate", Json::Map{{"id", ++_lastQuestion}, {"script", script}});
  return _questions[_lastQuestion].answer.GetTask();
}

void WebHost::Update() {
  for (const Json& message : _channel.Receive()) Handle(message);
  if (_channel.IsBroken() || HasHung()) return GiveUp();

  // Looking up an unknown view in Handle leaves an empty entry. It must go before the loops below
  // dereference the entries.
  std::erase_if(_views, [](const auto& entry) { return !entry.second; });
  CheckOnShownPages();
  bool waiting =
      !_questions.empty() || Clock::now() - _lastTalk < Afterthought ||
      std::ranges::any_of(_views, [](const auto& entry) { return entry.second->IsBusy(); });
  if (!waiting) _busy.reset();
}

void WebHost::Handle(const Json& message) {
  _lastTalk = Clock::now();
  if (message["what"] == "result") {
    if (auto question = _questions.extract(message["id"].AsInt64())) {
      question.mapped().answer.SetResult(
          IWebView::ScriptResult{message["ok"].AsBool(), message["data"].AsText()});
    }
  } else if (Ref<WebView> view = _views[message["view"].AsInt64()]) {
    view->Handle(message);
  }
}

// A page that hangs while it covers the app would trap the child.
void WebHost::CheckOnShownPages() {
  // An open question already serves as the probe. Asking counts as talk too, which spaces the
  // probes by CheckEvery.
  if (!_questions.empty() || Clock::now() - _lastTalk < CheckEvery) return;
  for (const auto& [id, view] : _views) {
    if (view->IsShown()) Evaluate(*view, "0");
  }
}

bool WebHost::HasHung() const {
  if (_questions.empty()) return false;
  const Question& oldest = _questions.begin()->second;
  // At 60 frames a second 300 frames take 5 s, so the 15 s decide; at 10 they take 30 s, and the
  // frames decide.
  return Clock::now() - oldest.asked > LongestSilence &&
         Time::Frame() - oldest.frame > LongestSilenceFrames;
}

void WebHost::GiveUp() {
  Log::Warning("[WebView] The helper has {}", _channel.IsBroken() ? "ended" : "hung");
  // A view that loads again, even from its Lost handler, thus starts a new helper.
  running.reset();
  for (const auto& [id, view] : std::exchange(_views, {})) {
    if (view) view->LosePage();
  }
}

}  // namespace webapp
