/*
 * Runs the bending of list items and a few small menu helpers. A bend is a loop: OnFrame samples
 * the speed through UpdateVelocity, SetMovedBool starts a tween once the speed is high enough,
 * BendTweenUpdate feeds the animator, and the end of the tween clears the flag so that sampling
 * resumes. Subclasses change only the source of the speed and, for the main menu, how long it is
 * remembered.
 */
#include "games/cars/ui/MenuParts.h"

#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"

namespace Cars {

void SwipeBendBase::OnFrame() {
  // While a bend runs the speed is not sampled, so a second fling cannot restart it halfway.
  if (_isMoved) return;
  UpdateVelocity();
  SetMovedBool();
}

void SwipeBendBase::UpdateVelocity() {
  Log::Error(
      "Do not use base class for swipe. Use SwipeBendSelection or SwipeBendMainMenu instead "
      "({})",
      Object().Name());
}

void SwipeBendBase::SetMovedBool() {
  bool wasMoved = _isMoved;
  // The sign is ignored and the limit itself counts: with 500, speeds of 500 and -500 start a bend
  // and 499 does not.
  SetIsMoved(std::abs(_scrollVelocity) >= _minScrollVelocity);
  if (wasMoved || !_isMoved) return;
  ConfigureTweenValues();
  StartBendTween();
}

void SwipeBendBase::SetIsMoved(bool value) {
  if (value == _isMoved) return;
  _isMoved = value;
  if (_animator) _animator->SetBool(_isMovedBool, value);
}

void SwipeBendBase::ConfigureTweenValues() {
  _bendTime = 0;
  // The direction is fixed here for the whole bend, so clearing the speed later does not turn it
  // round.
  _bendDirection = _scrollVelocity >= 0 ? 1.f : -1.f;
}

void SwipeBendBase::SetCurrentBend() {
  // At time 0.25 this gives 0.25 one way and 0.75 the other.
  _currentBend = _bendDirection > 0 ? _bendTime : 1 - _bendTime;
}

void SwipeBendBase::StartBendTween() {
  _bendTween.Kill();
  Tween bend = Tweens::Value<float>(this, _bendTime, 1.f, _maxBendDuration,
                                    [this](float time) { _bendTime = time; });
  // A curve without keys leaves the tween its own easing.
  if (!_easingCurve.keys.empty()) {
    bend = bend.Ease([curve = _easingCurve](float t) { return curve.Evaluate(t); });
  }
  // However the bend ends, the item stands free to bend again and the speed is forgotten.
  _bendTween = bend.OnUpdate(this, &SwipeBendBase::BendTweenUpdate).OnKill(this, [this] {
    SetIsMoved(false);
    _scrollVelocity = 0;
  });
}

void SwipeBendBase::BendTweenUpdate() {
  float target = _bendDirection > 0 ? _bendTime : 1 - _bendTime;
  float current = _animator ? _animator->GetFloat(_bendFloat) : _currentBend;
  // Closes a share of the gap each frame rather than jumping. With a multiplier of 20 and a frame
  // of 1/60 s the share is a third, so 0.5 heading for 0 becomes about 0.33; from 0.05 s a frame
  // the clamp makes it land on the target.
  current += Clamp01(Time::Delta() * _bendSmoothMultiplier) * (target - current);
  _currentBend = current;
  if (_animator) _animator->SetFloat(_bendFloat, current);
}

void SwipeBendSelection::UpdateVelocity() {
  if (_scrollRect) _scrollVelocity = _scrollRect->Velocity().x;
}

void SwipeBendMainMenu::StartBendTween() {
  SwipeBendBase::StartBendTween();
  // An earlier countdown would otherwise clear the speed in the middle of the new bend.
  _forget.Stop();
  _forget = StartRoutine(ForgetVelocity());
}

Task<> SwipeBendMainMenu::ForgetVelocity() {
  co_await Seconds(_minBendDuration);
  _scrollVelocity = 0;
}

void KeepAnimatorState::OnCreate() {
  _animator = GetComponent<Animator>();
  if (_animator) _animator->SetKeepsStateWhenInactive(true);
}

void KeepAnimatorState::Rebind() {
  if (_animator) _animator->RebindObjects();
}

void AnimatorKeeper::Keep() {
  // Sought again only while none has been found.
  if (!m_Animator) {
    m_Animator = GetComponent<Animator>();
    if (m_Animator) m_Animator->SetKeepsStateWhenInactive(true);
  }
  if (m_Animator) m_Animator->RebindObjects();
}

void ResetInteractable::OnEnable() {
  for (const auto& button : buttons) {
    if (button) button->SetInteractable(true);
  }
  for (const auto* list : {&images, &texts}) {
    for (const auto& graphic : *list) {
      if (graphic) graphic->SetRaycastTarget(true);
    }
  }
}

std::string SwitchTextAppStore::ForThisStore(std::string text) {
  static constexpr std::string_view From = "AppStore", To = "Google Play";
  // The search goes on after the inserted name, so replaced text is not scanned again.
  for (size_t at = text.find(From); at != std::string::npos; at = text.find(From, at + To.size())) {
    text.replace(at, From.size(), To);
  }
  return text;
}

void SwitchTextAppStore::OnCreate() {
  if (!_text) _text = GetComponent<engine::Text>();
}

void SwitchTextAppStore::OnFirstFrame() {
  _translatedText = Localization::Translate(term);
  MakeLocolizeStore();
}

void SwitchTextAppStore::MakeLocolizeStore() {
  // OnEnable can come before the first frame has fetched the translation; the text is then left as
  // it is.
  if (!_text || _translatedText.empty()) return;
  _text->SetText(ForThisStore(_translatedText));
}

void iOSPushNotifications::OnCreate() {
  if (instance && &*instance != this) {
    Object().Destroy();
    return;
  }
  instance = this;
  Object().KeepAcrossScenes();
}

}  // namespace Cars
