// On a phone the keyboard covers the lower half of the screen. While a field of an account screen
// has it, `InputFocusService` slides the screen's panels up and fades the texts that would sit
// under or over the field, and brings everything back when the field lets it go.
// `ClickableTextView` makes the links of a text tappable.
#pragma once

#include <map>

#include "engine/Engine.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/pointers/PointerEvent.h"

namespace VezodOdod::Brio::UserInput::Focus {

// A panel that moves up by `Offset` while a field has the keyboard; it rests at `DefaultPosition`,
// its anchored y.
struct MovingRect {
  Ref<RectTransform> Target;
  float Offset = 0;
  float DefaultPosition = 0;

  ENGINE_RECORD(MovingRect, Fields(Target, Offset, DefaultPosition));
};

// One text field, and what its keyboard moves and fades.
class FocusInputView : public Component {
 public:
  // Raised when the polled field's editing state changes.
  Event<bool> FocusedInput;

  Ref<TextField> Input() const { return _inputField; }
  const std::vector<Ref<Text>>& FadingText() const { return _fadingText; }
  const std::vector<MovingRect>& MovingArea() const { return _movingArea; }
  float Duration() const { return _duration; }
  float Offset() const { return _offset; }
  float DefaultPosition() const { return _defaultPosition; }

 private:
  void OnFrame() override;

  // Its focus changes tell of the keyboard.
  Ref<TextField> _inputField;
  // Its editing state is polled every frame.
  Ref<TextField> _inputFieldUi;
  std::vector<Ref<Text>> _fadingText;
  std::vector<MovingRect> _movingArea;
  float _duration = 0.25f;
  float _offset = 0;
  // The field's resting height, compared with the threshold of `FocusInputAsync`.
  float _defaultPosition = 0;
  bool _currentFocus = false;

  ENGINE_COMPONENT(FocusInputView, Component,
                   Fields(FocusedInput, _inputField, _inputFieldUi, _fadingText, _movingArea,
                          (_duration, AtLeast(0)), _offset, _defaultPosition));
};

using KeyboardShowDelegate = Callback<Ref<FocusInputView>, bool>;

struct MobileInputWrapper {
  static void AddListenerOnNativeKeyboardShow(const KeyboardShowDelegate& callback,
                                              const std::vector<Ref<FocusInputView>>& views);
  // Also removes the focus listeners that others gave these views' fields.
  static void RemoveListenerOnNativeKeyboardShow(const std::vector<Ref<FocusInputView>>& views);
};

struct InputFocusExtensions {
  // The cancellation of each view's running focus animation; one map for the whole app.
  static inline std::map<const FocusInputView*, std::shared_ptr<CancellationSource>> _tokenByView;

  // The field's resting height above which the keyboard moves nothing, for a screen this many
  // pixels high.
  static int Threshold(float screenHeight, float offset);
  static Task<> FocusInputAsync(Ref<FocusInputView> view, CancellationToken token);
  static Task<> UnFocusInputAsync(Ref<FocusInputView> view, CancellationToken token);
  static void CancelTokenByView(const FocusInputView& view);

 private:
  static Task<> Animate(Ref<FocusInputView> view, bool show, CancellationToken token);
};

// Owned by a screen: made when it wakes, initialised when it is enabled, disposed after.
class InputFocusService : public Owner {
 public:
  InputFocusService(CancellationToken token, std::vector<Ref<FocusInputView>> views)
      : _focusInputViews(std::move(views)), _token(std::move(token)) {}
  ~InputFocusService() { Dispose(); }

  void InitializeService();
  void Dispose();

 private:
  void HandleKeyboardShown(Ref<FocusInputView> view, bool isShown);

  std::vector<Ref<FocusInputView>> _focusInputViews;
  CancellationToken _token;
};

}  // namespace VezodOdod::Brio::UserInput::Focus

namespace VezodOdod::Kavi::Hestal::OnBoarding::Common {

// Raises `LinkClicked` with the index of the link that a tap lands on, in the text's order.
class ClickableTextView : public Component, public PointerClickHandler {
 public:
  Event<int> LinkClicked;
  Ref<Text> LinkedText() const { return _linkedText; }
  void OnPointerClick(PointerEvent& event) override;

 private:
  void OnCreate() override {
    if (!_linkedText) _linkedText = GetComponent<Text>();
  }

  Ref<Text> _linkedText;

  ENGINE_COMPONENT(ClickableTextView, Component, Fields(LinkClicked, _linkedText));
};

}  // namespace VezodOdod::Kavi::Hestal::OnBoarding::Common
