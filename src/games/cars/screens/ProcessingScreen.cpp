/*
 * Fades an overlay in and out and switches the event system off while it is up. `ShowThen` marks
 * it visible and keeps the event system it disabled; hiding, faded or not, ends in `Hidden`, which
 * undoes both. One tween carries the fades, so a new fade replaces the last.
 */
#include "games/cars/screens/ProcessingScreen.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/pointers/EventSystem.h"
#include "engine/tween/Tweens.h"
#include "ui/screens/PulsingDots.h"

namespace Cars {

void ProcessingScreen::ShowThen(Callback<> onComplete) {
  // Showing again adds nothing, so the counter stays at 0 or 1.
  if (_visibleCounter >= 1) {
    if (onComplete) onComplete();
    return;
  }
  ++_visibleCounter;
  if (Ref<engine::EventSystem> events = engine::EventSystem::Current()) {
    // Kept so that `Hidden` enables this same one, whichever is current by then.
    _eventSystem = events;
    events->SetEnabled(false);
  }
  if (!canvasGroup) {
    Object().SetActive(true);
    if (onComplete) onComplete();
  } else {
    if (!Object().IsActive()) {
      // An overlay that was off starts clear; one still active fades from the opacity it has.
      canvasGroup->SetAlpha(0);
      Object().SetActive(true);
    }
    FadeCanvas(1, std::move(onComplete), ShowSeconds);
  }
  onShow();
}

// Whatever `delay` a caller had in mind, the overlay goes at once.
void ProcessingScreen::Hide(float time) {
  if (_visibleCounter <= 0 && !Object().IsActive()) return;
  if (!canvasGroup) {
    Object().SetActive(false);
    Hidden();
  } else if (Object().IsActive()) {
    FadeCanvas(0, {}, time);
  }
  onHide();
}

void ProcessingScreen::FadeCanvas(float targetOpacity, Callback<> onComplete, float time) {
  _fadeTween.Kill();
  if (!canvasGroup) return;
  _fadeTween = Tweens::Fade(canvasGroup, targetOpacity, time)
                   .OnComplete(this, [this, targetOpacity, onComplete = std::move(onComplete)] {
                     // `Hide` fades to 0 and so switches the object off at the end; `ShowThen`
                     // fades to 1 and leaves it on.
                     if (targetOpacity < 0.1f) {
                       Object().SetActive(false);
                       Hidden();
                     }
                     if (onComplete) onComplete();
                   });
}

void ProcessingScreen::Hidden() {
  if (_eventSystem) _eventSystem->SetEnabled(true);
  _eventSystem = {};
  if (_visibleCounter > 0) --_visibleCounter;
}

void ProcessingScreen::OnEnable() {
  _dotsPulses = VelmoCore::UI::PulseDots(
      dots, {_downScaleColor, _targetScale, _initialScale, _upScaleColor, _duration});
}

void ProcessingScreen::OnDisable() {
  for (const Tween& pulse : std::exchange(_dotsPulses, {})) pulse.Kill();
}

}  // namespace Cars
