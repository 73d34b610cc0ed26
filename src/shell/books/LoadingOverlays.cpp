/*
 * Fades two loading overlays in and out, and takes touches away while the larger one is up.
 * `Loading` has no state but its object's active flag, whereas `LoadingScreen` also keeps a
 * counter, raised when a show begins and lowered when a hide ends. A fade that starts first kills
 * the one before it, so that two never set the same opacity.
 */
#include "shell/books/LoadingOverlays.h"

#include <numbers>

#include "engine/tween/Tweens.h"

namespace Vezododod::ZoltGame::Legacy {

void Loading::Show(Callback<> onComplete) {
  // The object stays active until a fade-out ends, so a show during one does nothing and does not
  // call `onComplete`.
  if (!canvasGroup || canvasGroup->Object().IsActiveSelf()) return;
  _tween.Kill();
  canvasGroup->Object().SetAsLastSibling();
  // Set before the object is activated, or it could appear for a moment at its old opacity.
  canvasGroup->SetAlpha(0);
  canvasGroup->Object().SetActive(true);
  _tween = Tweens::Fade(canvasGroup, 1.0f, FadeSeconds).RealTime().OnComplete(onComplete);
}

void Loading::Hide(Callback<> onComplete) {
  if (!canvasGroup || !canvasGroup->Object().IsActiveSelf()) return;
  _tween.Kill();
  // The fade's end checks this reference, since the group may be gone by then.
  Ref<CanvasGroup> group = canvasGroup;
  _tween =
      Tweens::Fade(canvasGroup, 0.0f, FadeSeconds).RealTime().OnComplete(this, [group, onComplete] {
        if (group) group->Object().SetActive(false);
        onComplete();
      });
}

void LoadingScreen::Show(Callback<> onComplete) {
  // A show while the screen is up completes at once and is not counted, so one hide is enough to
  // close it.
  if (_visibleCounter >= 1 || !canvas) return onComplete();
  ++_visibleCounter;
  if ((_eventSystem = EventSystem::Current())) _eventSystem->SetEnabled(false);
  if (canvasGroup) {
    // A canvas that is already active keeps its opacity and fades on from there.
    if (!canvas->IsActiveSelf()) {
      canvas->SetActive(true);
      canvasGroup->SetAlpha(0);
    }
    FadeCanvas(1, onComplete, 0.5f, 0);
  } else {
    canvas->SetActive(true);
    onComplete();
  }
}

void LoadingScreen::FadeCanvas(float targetOpacity, Callback<> onComplete, float time,
                               float delay) {
  if (!canvasGroup) return onComplete();
  _fade.Kill();
  _fade = Tweens::Fade(canvasGroup, targetOpacity, time).Delay(delay).RealTime();
  _fade.OnComplete(this, [this, targetOpacity, onComplete] {
    // An exact comparison works, as this is the target that was passed in, not the animated value.
    // The counter and the touches are restored before `onComplete`, so a callback may show the
    // screen again.
    if (targetOpacity == 0) {
      if (canvas) canvas->SetActive(false);
      ReleaseTouches();
      if (_visibleCounter > 0) --_visibleCounter;
    }
    onComplete();
  });
}

void LoadingScreen::Hide(float time, float delay) {
  // A canvas that is active without having been shown can be hidden too.
  if (_visibleCounter <= 0 && !(canvas && canvas->IsActiveSelf())) return;
  if (!canvasGroup) {
    if (canvas) canvas->SetActive(false);
    ReleaseTouches();
    if (_visibleCounter > 0) --_visibleCounter;
    return;
  }
  if (canvas && canvas->IsActiveSelf()) FadeCanvas(0, {}, time, delay);
}

void LoadingScreen::ReleaseTouches() {
  // Emptied as it is read, so a second release does nothing.
  if (Ref<EventSystem> touches = std::exchange(_eventSystem, nullptr)) touches->SetEnabled(true);
}

float LoadingScreen::DotAmount(int index, int count, float v) {
  // A cosine wave runs around the dots. For four dots at `v` 0 the amounts are 0.75, 0.375, 0 and
  // 0.375. At `v` 1 they are the same again, so the loop has no jump.
  double turn = (static_cast<double>(index) / count + v) * 2 * std::numbers::pi;
  return static_cast<float>((std::cos(turn) * 0.5 + 0.5) * 0.75);
}

void LoadingScreen::OnEnable() {
  _animationTween.Kill();
  // `v` is an angle in degrees for `Rotate`, and a phase from 0 to 1 otherwise.
  float end = animationType == AnimationType::Rotate ? 360.0f : 1.0f;
  _animationTween =
      Tweens::Value<float>(this, 0, end, animationTime, [this](float v) { ShowDots(v); })
          .Loops(-1)
          .RealTime();
}

void LoadingScreen::ShowDots(float v) {
  for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
    if (!dots[i]) continue;
    if (animationType == AnimationType::Rotate) {
      dots[i]->Object().SetLocalAngles({0, 0, -v});
      continue;
    }
    float a = DotAmount(i, static_cast<int>(dots.size()), v);
    // Opacity thus runs from 0.25 to 1, and the scale below from 0.5 to 1.25.
    dots[i]->SetColor(dots[i]->GetColor().WithAlpha(a + 0.25f));
    if (animationType == AnimationType::Scale)
      dots[i]->Object().SetLocalScale({a + 0.5f, a + 0.5f, 1});
  }
}

}  // namespace Vezododod::ZoltGame::Legacy
