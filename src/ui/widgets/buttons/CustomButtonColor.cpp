/*
 * Shows a press by running a single tween whose value blends the images and texts between their
 * two colours, while the first image's sprite is swapped at once. Press and release events reach
 * listeners before the look changes.
 */
#include "ui/widgets/buttons/CustomButtonColor.h"

#include "ui/widgets/ComponentExtensions.h"

void CustomButtonColor::ButtonImage::SetColorLerp(float f) const {
  Color color = templateColor ? Lerp(templateColor->normal, templateColor->pressed, f)
                              : Lerp(colorNormal, colorPressed, f);
  if (image) image->SetColor(color);
  if (text) text->SetColor(color);
}

void CustomButtonColor::SetImagesLerp(float f) {
  for (const ButtonImage& each : images) each.SetColorLerp(f);
}

void CustomButtonColor::OnPointerDown(PointerEvent&) {
  onPointerDown();
  ShowPressed(true, pressTime);
}

void CustomButtonColor::OnPointerUp(PointerEvent&) {
  onPointerUp();
  ShowPressed(false, releaseTime);
}

void CustomButtonColor::OnPointerClick(PointerEvent&) {
  // A listener may destroy this button during `onClick`, so the reference is tested before any
  // member is read again.
  Ref<CustomButtonColor> self = this;
  onClick();
  if (self) ComponentExtensions::PlaySound(audioTarget ? *audioTarget : *this, clickSound, volume);
}

void CustomButtonColor::ShowPressed(bool pressed, float seconds) {
  StopTween();
  // Both start from 0, so a release snaps back.
  _tween = TweenUI::Value(seconds)
               ->To(pressed ? 1 : 0)
               ->OnUpdate(this, &CustomButtonColor::SetImagesLerp)
               ->Start();
  // Without a pressed sprite the first image keeps its present one, on release too.
  if (images.empty() || !images[0].pressedSprite || !images[0].image) return;
  images[0].image->SetSprite(pressed ? images[0].pressedSprite : images[0].normalSprite);
}

void CustomButtonColor::StopTween() {
  if (_tween) std::exchange(_tween, {})->Stop();
}
