// Stands in for the web app on a machine without a browser: a window of the app's own names each
// placement, opens by itself and closes with its button. It never declines, so it is for tests
// only, chosen by the web app's configuration.
#pragma once

#include "webapp/bridge/Message.h"
#include "webapp/view/IWebView.h"

namespace webapp {

class MockWebView : public Owner, public IWebView {
 public:
  // Builds the window from the template of this key.
  explicit MockWebView(std::string windowTemplate);
  ~MockWebView() override;

  void SetFrame(Rect frame) override { _frame = frame; }
  Rect Frame() const override { return _frame; }
  void SetBackground(Color) override {}
  void SetClickThrough(bool) override {}
  void Load(const std::string& url, const std::string& trustedOrigin = {}) override;
  Task<ScriptResult> Evaluate(const std::string& script) override;
  Task<> Show(Transition transition) override;
  Task<> Hide(Transition transition) override;
  bool IsShown() const override { return _shown; }
  void Close() override {}

  // What the log may hold of a message: the session token of the data is masked.
  static std::string Loggable(const WebViewMessage& message);

  static constexpr float Delay = 0.1f;
  // Whether the placement of a request id is still wanted; one that is not, opens no window.
  std::function<bool(const std::string&)> IsOpening;

 private:
  Task<ScriptResult> ReplyAsync(WebViewMessage message);
  Task<> AnswerAsync(WebViewMessage message);
  Task<> MoveAsync(bool shown);
  void SetPlacement(const std::string& name);
  // A message as if from the page.
  void SendMessageToClient(std::string eventName, std::string reqId);

  std::string _windowTemplate;
  Ref<SceneObject> _window;
  Rect _frame;
  bool _shown = false;
  int _moves = 0;
};

}  // namespace webapp
