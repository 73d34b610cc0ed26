#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>

#include "engine/process/ChildProcess.h"
#include "webapp/view/IWebView.h"
#include "webapp/wire/Channel.h"

namespace webapp {

class WebView;

// Runs zolt-webview, which holds the pages of all views, and watches over it.
class WebHost {
 public:
  // The running one, started if need be. Null when there is no display or it cannot be started.
  static std::shared_ptr<WebHost> Start();
  // Whether there is a display for it to show pages on.
  static bool HasDisplay();

  void Add(WebView& view);
  void Send(const WebView& view, std::string_view what, Json message = {});
  Task<IWebView::ScriptResult> Evaluate(const WebView& view, const std::string& script);
  pid_t ProcessId() const { return _process.Id(); }

  // Once a frame.
  void Update();

  WebHost(FileDescriptor ownEnd, FileDescriptor otherEnd);
  ~WebHost();

 private:
  // The helper lives by the wall clock, however fast the app's time is driven.
  using Clock = std::chrono::steady_clock;

  struct Question {
    CompletionSource<IWebView::ScriptResult> answer;
    int64_t frame = Time::Frame();
    Clock::time_point asked = Clock::now();
  };

  void Handle(const Json& message);
  void CheckOnShownPages();
  bool HasHung() const;
  void GiveUp();

  Channel _channel;
  ChildProcess _process;
  std::map<uint64_t, Ref<WebView>> _views;
  std::map<int64_t, Question> _questions;
  int64_t _lastQuestion = 0;
  Clock::time_point _lastTalk = Clock::now();
  std::optional<BackgroundWork> _busy;
};

}  // namespace webapp
