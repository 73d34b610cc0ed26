/*
 * Shows a page that the helper paints into shared memory, and sends touches and typing back to it.
 * Load joins the view to the host and sends the frame and look before the address. From then on
 * Handle takes the host's messages, and a "painted" one copies the shared pixels into the texture
 * that is drawn. Show and Hide both run through Move, which drives the presence that Area and Draw
 * use for sliding and fading. Losing the page undoes the join, so the next Load starts afresh.
 */
#include "webapp/view/WebView.h"

#include "engine/canvas/RectTransform.h"
#include "engine/describe/Enum.h"
#include "engine/device/Clipboard.h"
#include "engine/input/Input.h"
#include "webapp/view/WebHost.h"

namespace webapp {
namespace {

constexpr int LargestSide = 8192;
constexpr float UsualDpi = 96;

}  // namespace

// Between 1 and 8192 a side, so an empty frame still has a pixel to paint: 10000 by 0 becomes 8192
// by 1.
Vec2Int WebView::PixelSize() const { return glm::clamp(_frame.Size(), 1.f, float(LargestSide)); }

void WebView::SetFrame(Rect frame) {
  Vec2Int oldSize = PixelSize();
  _frame = frame;
  // A frame that merely moves keeps its shared memory, as the helper knows the size but not the
  // place.
  if (PixelSize() != oldSize) SendFrame();
}

void WebView::SetBackground(Color color) {
  _background = color;
  SendLook();
}

void WebView::SendFrame() {
  if (!_host) return;
  Vec2Int size = PixelSize();
  // The memory must fit PixelSize exactly, because TakePicture copies the whole of it. The zoom
  // sent along is 2 at 192 dpi, and stays 1 at 72 dpi.
  _pixels = std::make_unique<SharedPixels>(sizeof(Color32) * size.x * size.y);
  _host->Send(*this, "frame",
              Json::Map{{"width", size.x},
                        {"height", size.y},
                        {"pixels", _pixels->Address()},
                        {"zoom", std::max(Screen::Dpi() / UsualDpi, 1.f)}});
}

void WebView::SendLook() {
  if (_host)
    _host->Send(*this, "look", Json::Map{{"visible", _shown}, {"background", ToJson(_background)}});
}

void WebView::Load(const std::string& url, const std::string& trustedOrigin) {
  if (!_host) {
    _host = WebHost::Start();
    if (!_host) return Lost();
    _host->Add(*this);
    // SetFrame and SetBackground send nothing while there is no host, so what they stored is sent
    // now.
    SendFrame();
    SendLook();
  }
  _loading = true;
  _host->Send(*this, "load",
              Json::Map{{"url", url},
                        {"origin", OriginOf(trustedOrigin.empty() ? url : trustedOrigin)},
                        {"debug", _debug}});
}

bool WebView::CanShowPages() const { return WebHost::HasDisplay(); }

Task<IWebView::ScriptResult> WebView::Evaluate(const std::string& script) {
  return _host ? _host->Evaluate(*this, script)
               : Completed(ScriptResult{false, "There is no page"});
}

Task<> WebView::Move(bool shown, Transition transition) {
  _shown = _takesKeys = shown;
  _transition = transition;
  SendLook();
  bool animated = transition.seconds > 0 && (transition.fade || transition.edge != Edge::None);
  float goal = shown ? 1 : 0;
  // A later Move raises the count, which ends this loop and leaves the presence where the new move
  // picks it up. Over 0.5 s at 60 frames a second a step is 1/30, so a full move takes about 30
  // frames. Without animation one step of 1 reaches the goal with no wait.
  for (int move = ++_moves; move == _moves && _presence != goal;) {
    if (animated) co_await NextFrame();
    if (move == _moves)
      _presence =
          MoveTowards(_presence, goal, animated ? Time::RealDelta() / transition.seconds : 1);
  }
  // Without its picture the view is not visible, so a later Show draws nothing until the helper
  // has painted again.
  if (!_shown && _presence == 0) SetTexture(_picture = nullptr);
}

void WebView::Handle(const Json& message) {
  if (message["what"] == "message") {
    const std::string& url = message["url"].AsText();
    std::string rest = url.substr(MessageScheme.size());
    MessageReceived({rest.substr(0, rest.find('?')), url});
  } else if (message["what"] == "loaded") {
    _loading = false;
  } else if (message["what"] == "painted") {
    TakePicture({message["width"].AsInt(), message["height"].AsInt()});
    // Sent also when TakePicture has turned the picture down.
    _host->Send(*this, "taken");
  }
}

void WebView::TakePicture(Vec2Int size) {
  // A picture painted before the last change of size no longer matches the shared memory, and is
  // skipped.
  if (size != PixelSize() || !_shown) return;
  if (!_picture || _picture->Size() != size) SetTexture(_picture = Texture::Create(Image(size)));
  std::ranges::copy(_pixels->Bytes(), reinterpret_cast<uint8_t*>(_picture->Edit().Pixels().data()));
}

void WebView::LosePage() {
  // Its end answers the scripts that are still open; by then this view must know that it is gone.
  std::shared_ptr<WebHost> host = std::exchange(_host, nullptr);
  _loading = false;
  _finger.reset();
  // An empty transition hides without waiting for a frame. Lost comes last, so that its handlers
  // find the view reset and may load again.
  Move(false, {});
  Lost();
}

void WebView::OnDestroy() {
  if (auto host = std::exchange(_host, nullptr)) host->Send(*this, "close");
}

Rect WebView::Area() const {
  if (!IsVisible()) return {};
  // In the order of Edge: none, top, left, bottom, right.
  constexpr float Ways[][2] = {{0, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
  const float* way = Ways[static_cast<int>(_transition.edge)];
  Rect screen = GetRect().LocalRect();
  // The frame counts down from the top, the canvas up from the bottom: on a screen 1000 high, a
  // frame at y 100 and 300 high starts at 600. At presence 0.5 the slide is still a quarter of the
  // screen away.
  Vec2 corner =
      screen.Min() + Vec2(_frame.x, screen.height - _frame.Max().y) +
      Vec2(way[0], way[1]) * screen.Size() * engine::Evaluate(Ease::InQuad, 1 - _presence);
  return {corner.x, corner.y, _frame.width, _frame.height};
}

bool WebView::IsHitAt(Vec2 local) const {
  if (!_shown || !Area().Contains(local)) return false;
  Vec2Int pixel = local - Area().Min();
  return !_clickThrough || _picture->Pixels().At(pixel.x, pixel.y).a > 0;
}

void WebView::Draw(Batcher& batcher, Color color) {
  if (IsVisible())
    RawImage::Draw(batcher, _transition.fade ? color.WithAlpha(color.a * _presence) : color);
}

// Fingers are polled, so that the page works also where a scene has switched its own input off.
void WebView::OnFrame() {
  // A finger still down when the page hides is followed until it lifts, so that the page gets its
  // "up".
  if (!_host || (!_shown && !_finger)) return;
  PassTouches();
  if (_takesKeys) PassKeys();
}

void WebView::PassTouches() {
  for (const Touch& touch : Input::Touches()) {
    Vec2 local = GetRect().LocalRect().Min() + touch.position;
    if (touch.phase == TouchPhase::Began && !_finger) {
      // A first finger that lands outside the page takes the typing away from it. Further fingers
      // are ignored while one is held.
      _takesKeys = IsHitAt(local);
      if (_takesKeys) _finger = touch.fingerId;
    }
    if (_finger != touch.fingerId || touch.phase == TouchPhase::Stationary) continue;
    const char* action = touch.phase == TouchPhase::Began ? "down" : touch.IsOver() ? "up" : "move";
    // A cancelled finger lifts outside the page, where it clicks nothing.
    Vec2 at = touch.phase == TouchPhase::Canceled
                  ? Vec2(-1)
                  : Vec2(touch.position.x, Screen::Height() - touch.position.y) - _frame.Min();
    _host->Send(*this, "pointer", Json::Map{{"action", action}, {"x", at.x}, {"y", at.y}});
    if (touch.IsOver()) _finger.reset();
  }
}

void WebView::PassKeys() {
  // Pasting reaches the page as plain text from the clipboard, so the Paste key itself is left out
  // below.
  std::string text = Input::WasKeyTyped(Key::Paste) ? Clipboard::Text() : Input::TypedText();
  if (!text.empty()) _host->Send(*this, "text", Json::Map{{"text", text}});
  for (const EnumEntry& entry : EnumEntries<Key>()) {
    auto key = static_cast<Key>(entry.value);
    if (key != Key::Back && key != Key::Paste && Input::WasKeyTyped(key)) {
      _host->Send(*this, "key", Json::Map{{"name", entry.name}});
    }
  }
}

}  // namespace webapp
