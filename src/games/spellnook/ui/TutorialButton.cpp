/*
 * Slides the button between its two anchored places with one tween, driven by the show and hide
 * signals it listens to while enabled, and turns a tap into the signal that shows the hint.
 */
#include "games/spellnook/ui/TutorialButton.h"

#include "games/spellnook/ui/TutorialSignals.h"

namespace Spellnook::UI::Components {

namespace Common = Spellnook::Common;

void TutorialButton::Move(Vec3 position, float duration, Callback<> onComplete) {
  _moveTween.Kill();
  // The start is read from the button itself, so a hide that comes midway through a show turns
  // back from there.
  _moveTween = Tweens::To(_rectTransform, &RectTransform::AnchoredPosition,
                          &RectTransform::SetAnchoredPosition, Vec2(position), duration);
  if (onComplete) _moveTween.OnComplete(std::move(onComplete));
}

void TutorialButton::OnEnable() {
  Signals::Get<Common::ShowTutorialButtonSignal>().AddListener(this, &TutorialButton::Show);
  Signals::Get<Common::HideTutorialButtonSignal>().AddListener(this, &TutorialButton::Hide);
}

void TutorialButton::OnDisable() {
  Signals::Get<Common::ShowTutorialButtonSignal>().RemoveListener(this, &TutorialButton::Show);
  Signals::Get<Common::HideTutorialButtonSignal>().RemoveListener(this, &TutorialButton::Hide);
}

void ShowTutorialDispatcher::ShowTutorial() {
  Signals::Get<Common::ShowTutorialSignal>().Dispatch();
}

}  // namespace Spellnook::UI::Components
