// A web view without a browser: it keeps what the app hands to the page, and sends what a test
// makes the page say.
#pragma once

#include "engine/base/data/Bytes.h"
#include "webapp/bridge/Message.h"
#include "webapp/view/IWebView.h"

class FakePage : public webapp::IWebView {
 public:
  void SetFrame(Rect frame) override { frameSet = frame; }
  Rect Frame() const override { return frameSet; }
  void SetBackground(Color color) override { background = color; }
  void SetClickThrough(bool through) override { clickThrough = through; }
  void Load(const std::string& url, const std::string&) override { loads.push_back(url); }
  Task<ScriptResult> Evaluate(const std::string& script) override {
    scripts.push_back(script);
    if (!running) return Completed(ScriptResult{false, "eventFn is not defined"});
    received.push_back(Decode(script));
    return Completed(ScriptResult{true, ""});
  }
  Task<> Show(Transition how) override { return transition = how, shown = true, Task<>(); }
  Task<> Hide(Transition how) override { return transition = how, shown = false, Task<>(); }
  bool IsShown() const override { return shown; }
  void Close() override {}
  bool CanShowPages() const override { return showsPages; }

  // As the page sends it.
  void Say(std::string eventName, std::string reqId = "", Json payload = {},
           std::string instance = "page") {
    webapp::WebViewMessage message{std::move(eventName), std::move(instance), std::move(reqId),
                                   std::move(payload)};
    std::string json = message.ToJson();
    SayRaw("zolt://message?data=" + ToBase64(AsBytes(json)));
  }
  void SayRaw(std::string raw) { MessageReceived({"message", std::move(raw)}); }

  // The names of what the page has been sent, and forgets them.
  std::vector<std::string> TakeNames() {
    std::vector<std::string> names;
    for (const auto& message : received) names.push_back(message.eventName);
    received.clear();
    return names;
  }

  // Undoes the script's quoting as a browser reads a single-quoted string.
  static webapp::WebViewMessage Decode(const std::string& script) {
    std::string_view body(script);
    body.remove_prefix(std::string_view("eventFn('signal', '").size());
    body.remove_suffix(std::string_view("');").size());
    std::string json;
    for (size_t i = 0; i < body.size(); ++i) {
      if (body[i] != '\\') {
        json += body[i];
        continue;
      }
      char next = body[++i];
      json += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return webapp::WebViewMessage::FromJson(Json::Parse(json));
  }

  Rect frameSet;
  Color background = Color::White;
  bool clickThrough = false, shown = false;
  // Whether the page's own script has run, so that it takes what it is sent.
  bool running = true;
  // Whether this machine could show a page at all.
  bool showsPages = true;
  // Of the last show or hide.
  Transition transition;
  std::vector<std::string> loads, scripts;
  std::vector<webapp::WebViewMessage> received;
};
