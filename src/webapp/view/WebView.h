#pragma once

#include <memory>
#include <optional>

#include "engine/canvas/graphics/RawImage.h"
#include "webapp/view/IWebView.h"
#include "webapp/wire/Channel.h"

namespace webapp {

class WebHost;

// The real web view: a picture that zolt-webview paints, and that passes fingers and typing on to
// it. Put it beside a screen `Canvas` without a scaler. The helper starts with the first `Load`.
class WebView : public RawImage, public IWebView {
 public:
  void SetFrame(Rect frame) override;
  Rect Frame() const override { return _frame; }
  void SetBackground(Color color) override;
  void SetClickThrough(bool through) override { _clickThrough = through; }
  void SetDebug(bool debug) override { _debug = debug; }

  void Load(const std::string& url, const std::string& trustedOrigin = {}) override;
  Task<ScriptResult> Evaluate(const std::string& script) override;

  Task<> Show(Transition transition) override { return Move(_host != nullptr, transition); }
  Task<> Hide(Transition transition) override { return Move(false, transition); }
  bool IsShown() const override { return _shown; }
  bool CanShowPages() const override;

  void Close() override { Object().Destroy(); }

  Rect Area() const override;
  bool IsHitAt(Vec2 local) const override;
  void Draw(Batcher& batcher, Color color) override;

 private:
  friend class WebHost;

  void OnFrame() override;
  void OnDestroy() override;

  Task<> Move(bool shown, Transition transition);
  void SendFrame();
  void SendLook();
  void PassTouches();
  void PassKeys();

  // For the host.
  void Handle(const Json& message);
  void TakePicture(Vec2Int size);
  void LosePage();
  bool IsBusy() const { return _loading || _shown; }

  Vec2Int PixelSize() const;
  bool IsVisible() const { return _presence > 0 && _picture; }

  std::shared_ptr<WebHost> _host;
  std::unique_ptr<SharedPixels> _pixels;
  std::shared_ptr<Texture> _picture;

  Rect _frame{0, 0, 1, 1};
  Color _background = Color::White;
  bool _clickThrough = false, _debug = false;
  bool _loading = false, _shown = false;

  // From 0, hidden, to 1.
  float _presence = 0;
  Transition _transition;
  int _moves = 0;
  // The finger that is down on the page, and whether the last one to come down was.
  std::optional<int> _finger;
  bool _takesKeys = false;

  ENGINE_COMPONENT(WebView, RawImage);
};

}  // namespace webapp
