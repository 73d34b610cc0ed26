// Stands in for the web app on a machine without a browser: a window of the app's own names each
// placement, opens by itself and closes with its button. It never declines, so it is for tests
// only, chosen by the web app's configuration.
#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Text.h"
#include "webapp/bridge/Message.h"
#include "webapp/view/IWebView.h"

namespace webapp {

// The stand-in's window: the name of the placement, and a button that closes it.
class MockWebViewWindow : public Component {
 public:
  void ShowWindow() { Object().SetActive(true); }
  void HideWindow() { Object().SetActive(false); }
  void SetPlacementName(const std::string& placement) {
    if (_placement) _placement->SetText(placement);
  }
  Ref<Button> Close() const { return _close; }

 private:
  Ref<Text> _placement;
  Ref<Button> _close;

  ENGINE_COMPONENT(MockWebViewWindow, Component, Fields(_placement, _close),
                   Operations(ShowWindow, HideWindow, SetPlacementName));
};

class MockWebViewConfig : public ConfigAsset {
 public:
  static constexpr std::string_view Name = "MockWebViewConfig";

  // A template whose root has a `MockWebViewWindow`.
  Ref<SceneObject> Window() const { return window; }

 private:
  Ref<SceneObject> window;

  ENGINE_TYPE(MockWebViewConfig, ConfigAsset, Fields(window));
};

class MockWebView : public Owner, public IWebView {
 public:
  explicit MockWebView(std::shared_ptr<const MockWebViewConfig> config);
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

  std::shared_ptr<const MockWebViewConfig> _config;
  Ref<MockWebViewWindow> _window;
  Rect _frame;
  bool _shown = false;
  int _moves = 0;
};

}  // namespace webapp
