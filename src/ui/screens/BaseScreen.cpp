#include "ui/screens/BaseScreen.h"

namespace VelmoCore::UI {
namespace {

// The fade has this much of a head start on the content.
constexpr float ContentDelay = 0.1f;
constexpr float OriginTolerance = 1e-5f;

}  // namespace

void BaseScreen::OnCreate() {
  if (_showType == ScreenShowType::Scale) {
    _initialScale = _content->Object().LocalScale();
    _content->Object().SetLocalScale({});
  } else {
    _content->SetAnchoredPosition(_hidePosition);
  }
  _fadeScreen->SetAlpha(0);
  OnAwakened();
}

void BaseScreen::Show() {
  Showing();
  OnShowVisualization();
  OnShow();
}

void BaseScreen::Hide() {
  OnHideVisualization();
  OnHide();
}

void BaseScreen::OnShowVisualization() { Animate(true, _showDuration); }

void BaseScreen::OnHideVisualization() {
  // One that was never shown would shrink before it has noted its size.
  if (Object().IsActiveSelf()) Animate(false, _hideDuration);
}

void BaseScreen::Animate(bool shown, float seconds) {
  // One on its way out takes no more taps: it has faded away before its content is gone, and its
  // buttons would answer where nothing is seen.
  _fadeScreen->SetInteractable(shown);
  _fadeTweener.Kill();
  _fadeTweener = Tweens::Fade(_fadeScreen, shown ? 1 : 0, seconds);

  _contentTweener.Kill();
  bool endsAtOrigin = false;
  if (_showType == ScreenShowType::Scale) {
    _contentTweener = Tweens::Scale(_content->Object(), shown ? _initialScale : Vec3(), seconds)
                          .Ease(shown ? Ease::OutBack : Ease::InBack);
  } else {
    Vec3 end = shown ? _showPosition : _hidePosition;
    endsAtOrigin = glm::length(end) < OriginTolerance;
    _contentTweener = Tweens::LocalMove(_content->Object(), end, seconds);
  }
  _contentTweener.Delay(ContentDelay).OnComplete(this, [this, shown, endsAtOrigin] {
    if (endsAtOrigin) OnShowed();
    if (!shown) Object().SetActive(false);
  });
}

}  // namespace VelmoCore::UI
