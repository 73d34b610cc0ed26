/*
 * Moves and fades parts of a screen as its text fields gain and lose focus, and reports taps on
 * links in a text. `InputFocusService` registers one handler on its views through
 * `MobileInputWrapper`, and that handler starts either the focus or the unfocus animation. Both
 * end in `Animate`, and the shared `_tokenByView` map lets a later change cancel a focus animation
 * still running.
 */
#include "shell/parents/account/KeyboardFocus.h"

#include <cfenv>
#include <cmath>

#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"

namespace VezodOdod::Brio::UserInput::Focus {

// Of the reference layout the screens were drawn for.
constexpr float ThresholdBase = 513;

void FocusInputView::OnFrame() {
  if (!_inputFieldUi || _inputFieldUi->IsFocused() == _currentFocus) return;
  // Stored before the event is raised, so each change is reported once and a listener runs with
  // the new state already in place.
  _currentFocus = _inputFieldUi->IsFocused();
  FocusedInput(_currentFocus);
}

void MobileInputWrapper::AddListenerOnNativeKeyboardShow(
    const KeyboardShowDelegate& callback, const std::vector<Ref<FocusInputView>>& views) {
  // A view has two sources of focus news, its field and its own polled event, and both lead to the
  // same callback. One change may therefore arrive twice; a repeated focus cancels the first
  // animation and starts anew.
  for (const Ref<FocusInputView>& view : views) {
    if (!view) continue;
    if (Ref<TextField> field = view->Input()) {
      field->FocusChanged.Add(callback.GetOwner(),
                              [callback, view](bool focused) { callback(view, focused); });
    }
    view->FocusedInput.Add(callback.GetOwner(),
                           [callback, view](bool state) { callback(view, state); });
  }
}

void MobileInputWrapper::RemoveListenerOnNativeKeyboardShow(
    const std::vector<Ref<FocusInputView>>& views) {
  for (const Ref<FocusInputView>& view : views) {
    if (!view) continue;
    if (Ref<TextField> field = view->Input()) field->FocusChanged.RemoveAll();
    view->FocusedInput.RemoveAll();
  }
}

int InputFocusExtensions::Threshold(float screenHeight, float offset) {
  int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  // For a height of 1334 and no offset this gives -667 + 513 = -154. Halves go to the even
  // neighbour: 1335 gives -154.5, which becomes -154. The rounding mode belongs to the thread, so
  // it is set for this step and then put back.
  auto threshold = static_cast<int>(std::nearbyint(screenHeight * -0.5 + ThresholdBase + offset));
  std::fesetround(mode);
  return threshold;
}

void InputFocusExtensions::CancelTokenByView(const FocusInputView& view) {
  auto found = _tokenByView.find(&view);
  if (found == _tokenByView.end() || !found->second) return;
  found->second->Cancel();
  // The entry stays with a null source, which is why the other methods test the pointer as well as
  // the key.
  found->second = nullptr;
}

Task<> InputFocusExtensions::FocusInputAsync(Ref<FocusInputView> view, CancellationToken token) {
  auto source = std::make_shared<CancellationSource>(std::vector{token});
  // The earlier animation is cancelled before the threshold test, so it stops even if this call
  // then moves nothing.
  if (auto found = _tokenByView.find(view.Get()); found != _tokenByView.end() && found->second) {
    found->second->Cancel();
  }
  _tokenByView[view.Get()] = source;
  // With a threshold of -154, a field resting at -100 stays put, while one at -200, or exactly at
  // -154, sets off the animation.
  if (view->DefaultPosition() > Threshold(static_cast<float>(Screen::Height()), view->Offset())) {
    co_return;
  }
  co_await Animate(view, true, source->Token());
}

Task<> InputFocusExtensions::UnFocusInputAsync(Ref<FocusInputView> view, CancellationToken token) {
  if (auto found = _tokenByView.find(view.Get()); found != _tokenByView.end()) {
    if (found->second) found->second->Cancel();
    // The key is a bare view address, so the entry is removed rather than left behind.
    _tokenByView.erase(found);
  }
  co_await Animate(view, false, token);
}

Task<> InputFocusExtensions::Animate(Ref<FocusInputView> view, bool show, CancellationToken token) {
  std::vector<Tween> tweens;
  for (const Ref<Text>& text : view->FadingText()) {
    if (text) tweens.push_back(Tweens::Fade(text, show ? 0.f : 1.f, view->Duration()));
  }
  for (const MovingRect& rect : view->MovingArea()) {
    if (!rect.Target) continue;
    // The goal is counted from the resting position, not the current one. With a rest of -200 and
    // an offset of 300 the panel goes to 100 and returns to -200, even if the move was interrupted
    // halfway.
    float y = rect.DefaultPosition + (show ? rect.Offset : 0);
    Ref<RectTransform> target = rect.Target;
    tweens.push_back(Tweens::To<float>(
        target, [target] { return target->AnchoredPosition().y; },
        [target](float value) {
          // The x is read at each step, so only the height is animated.
          target->SetAnchoredPosition({target->AnchoredPosition().x, value});
        },
        y, view->Duration()));
  }
  // A cancelled animation stops where it is, and its await ends quietly.
  token.OnCancel({view.Get(), [tweens] {
                    for (const Tween& tween : tweens) tween.Kill();
                  }});
  std::vector<Task<>> completions;
  for (const Tween& tween : tweens) completions.push_back(tween.Completion());
  co_await WhenAll(std::move(completions));
}

void InputFocusService::InitializeService() {
  MobileInputWrapper::AddListenerOnNativeKeyboardShow(
      {this, &InputFocusService::HandleKeyboardShown}, _focusInputViews);
}

void InputFocusService::Dispose() {
  MobileInputWrapper::RemoveListenerOnNativeKeyboardShow(_focusInputViews);
}

void InputFocusService::HandleKeyboardShown(Ref<FocusInputView> view, bool isShown) {
  if (!view) return;
  // Nothing waits for the returned task here; the service's token is what ties the animation to
  // its owner.
  isShown ? InputFocusExtensions::FocusInputAsync(view, _token)
          : InputFocusExtensions::UnFocusInputAsync(view, _token);
}

}  // namespace VezodOdod::Brio::UserInput::Focus

namespace VezodOdod::Kavi::Hestal::OnBoarding::Common {

void ClickableTextView::OnPointerClick(PointerEvent& event) {
  if (!_linkedText) return;
  std::optional<Vec2> point = _linkedText->GetRect().ScreenToLocal(event.position);
  // A tap outside the text's plane is given -1, the same as no link. Zero is a valid index, the
  // first link.
  int index = point ? _linkedText->Layout().LinkAt(*point) : -1;
  if (index >= 0) LinkClicked(index);
}

}  // namespace VezodOdod::Kavi::Hestal::OnBoarding::Common
