/*
 * Runs one size tween at a time on the button: either the endless pulse or the return to rest.
 * Both entry points first make sure the sizes are taken, so they also work before the first frame.
 */
#include "games/vehicles/yard/ButtonAnimation.h"

namespace Vehicles {

void ButtonAnimation::OnFirstFrame() { TakeSizes(); }

void ButtonAnimation::TakeSizes() {
  // Taken once only: a second reading in mid-pulse would make a swollen size the resting one. With
  // a width of 200 and a delta of 100, the pulse runs from 200 to 300 and back in 1.4 s.
  if (_sized || !button) return;
  _defaultState = button->SizeDelta();
  _scaledState = _defaultState + Vec2(delta);
  _sized = true;
}

void ButtonAnimation::ScaleAnimation() {
  TakeSizes();
  if (!button) return;
  // Two live tweens would both write the same size.
  _pulse.Kill();
  Ref<RectTransform> rect = button;
  // Grows, shrinks, and starts again: an endless pulse.
  _pulse = Tweens::Sequence()
               .Append(Tweens::To(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta,
                                  _scaledState, HalfPulseSeconds)
                           .Ease(Ease::InSine))
               .Append(Tweens::To(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta,
                                  _defaultState, HalfPulseSeconds)
                           .Ease(Ease::OutSine))
               .Loops(-1);
}

void ButtonAnimation::StopAnimation() {
  TakeSizes();
  if (!button) return;
  _pulse.Kill();
  _pulse = Tweens::To(button, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta,
                      _defaultState, StopSeconds);
}

}  // namespace Vehicles
