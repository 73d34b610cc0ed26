/*
 * Reads the text and look of a tooltip, picks the hint of the popup's or the player's display by
 * the type of the scene, and shows it there for a set time. Two things then run side by side: the
 * hint, which calls back to clear _visible and stop the timer, and the timer, which completes the
 * action. While _visible is set, another Start neither shows the hint again nor renews the timer.
 */
#include "bookplayer/Player.h"
#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/hud/Hint.h"
#include "bookplayer/model/Scene.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

// Shows its "text" in the tooltip at the "position" "top" or "bottom", and completes after "time".
class HintAction : public BaseAction {
  static constexpr char WaitTag[] = "wait-close";

  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _text = data.Get("text", "");
    _font = data.Get("font", "");
    _size = NumberOf(data["size"], 20);
    _width = NumberOf(data["width"], 0);
    _height = NumberOf(data["height"], 0);
    _color = data.Get("color", formats::Color32{255, 255, 255, 255});
    _hasBorder = data.Get("has_border", false);
    // The text for the player's locale wins; without one the plain "text" read above stays.
    _text = TableOf(TableOf(data["locales"])[player->locale]).Get("text", _text);
    _position = data.Get("position", "") == std::string("bottom") ? Hint::Position::Bottom
                                                                  : Hint::Position::Top;
    bool inPopup = scene->type == Scene::Type::Popup || scene->type == Scene::Type::HUDPopup;
    Ref<HUD> display = inPopup ? player->popupHud : player->hud;
    if (display) _hint = display->hint.As<Hint>();
  }

  // Takes over the settings and the hint, but not _visible or _timer, which belong to one showing.
  void Initialize(const BaseAction& source) override {
    BaseAction::Initialize(source);
    const auto& other = static_cast<const HintAction&>(source);
    std::tie(_text, _font, _size, _width, _height, _color, _hasBorder, _position, _hint) =
        std::tie(other._text, other._font, other._size, other._width, other._height, other._color,
                 other._hasBorder, other._position, other._hint);
  }

  void Start() override {
    if (!_visible && _hint) {
      _hint->SetOptions(_width, _height, Color32(_color.r, _color.g, _color.b, _color.a), _font,
                        _size, _hasBorder);
      _hint->Show(_position, _text, time, {this, [this] {
                                             _visible = false;
                                             StopTimer();
                                           }});
      _visible = true;
      StopTimer();
      _timer =
          TweenUI::Delay(time, this, [this] { Complete(); })->Tags({WaitTag, scene->tweenSceneTag});
      _timer->Start(this);
    }
    BaseAction::Start();
  }

  // Hides the hint as well, whereas StopPlaying only drops the timer and leaves the hint on
  // screen.
  void Stop() override {
    if (_visible && _hint) _hint->Hide();
    BaseAction::Stop();
  }

  void StopPlaying() override {
    BaseAction::StopPlaying();
    StopTimer();
  }

  void StopTimer() {
    // The handle is emptied before the tween is stopped, so a second call finds nothing to do.
    if (TweenUI::Handle timer = std::exchange(_timer, nullptr)) timer->Stop();
  }

  std::string _text, _font;
  int _size = 20, _width = 0, _height = 0;
  formats::Color32 _color{255, 255, 255, 255};
  bool _hasBorder = false, _visible = false;
  Hint::Position _position = Hint::Position::Top;
  Ref<Hint> _hint;
  TweenUI::Handle _timer;
};

namespace {

const ActionKind<HintAction> hint("ToolTip");

}  // namespace

}  // namespace BookPlayer
