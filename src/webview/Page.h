#pragma once

#include <webkit2/webkit2.h>

#include <memory>
#include <string>

#include "webapp/wire/Channel.h"

namespace webview {

// One web page in a window that is on no screen. It obeys, and answers, the app's view of the same
// number (see Channel.h).
class Page {
 public:
  Page(int64_t view, WebKitWebContext* context, webapp::Channel& channel);
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
  ~Page();

  void Obey(const engine::Json& order);

 private:
  using Json = engine::Json;

  void SetFrame(const Json& order);
  void SetLook(const Json& order);
  void Load(const Json& order);
  void Evaluate(const Json& order);
  void Point(const Json& order);
  void PressKey(const Json& order);
  void Type(const Json& order);
  void NoteTaken(const Json& order);

  void Decide(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
  void Press(guint key);
  void Inject(GdkEvent* event, GdkDevice* device);
  void Paint();
  void Tell(const char* what, Json message = {});

  int64_t _view;
  webapp::Channel& _channel;
  GtkWidget* _window;
  WebKitWebView* _web;
  std::string _origin;

  std::unique_ptr<webapp::SharedPixels> _pixels;
  int _width = 0, _height = 0;
  bool _visible = false, _changed = false, _taken = true;
};

}  // namespace webview
