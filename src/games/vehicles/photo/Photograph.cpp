/*
 * Takes a picture through the main camera, flashes, and slides the photo in from below and out
 * over the top, with a tinted layer behind it. TakePhoto runs the whole show as a timed routine,
 * while ShowPhoto and HidePhoto let the caller time the two halves. Both ways go through
 * SnapAndFlash, SlideIn and SlideOut, and Gone ends the show by hiding the objects and running
 * _onOut.
 */
#include "games/vehicles/photo/Photograph.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/view/Camera.h"

namespace Vehicles::Reusable {

void Photograph::OnCreate() {
  if (instance) {
    Object().Destroy();
    return;
  }
  instance = Ref<Photograph>(this);
  if (_flash) _flash->Object().SetActive(false);
  if (_photo) _photo->SetActive(false);
  if (_backlayer) _backlayer->Object().SetActive(false);
  if (_photo) _photoRT = &RectTransform::Of(*_photo);
}

void Photograph::OnDestroy() {
  // A second Photograph destroys itself in OnCreate; the test keeps its end from clearing the
  // first one's instance.
  if (instance.Get() == this) instance = {};
}

float Photograph::TravelHeight() const {
  // Screen pixels in the overlay's own units.
  Ref<Canvas> canvas = _photo ? Canvas::Drawing(*_photo) : Ref<Canvas>();
  // A factor of 1 on a screen 1080 pixels high with a scale of 2 gives 540 units. With no canvas,
  // or a scale of 0, pixels are used as they are, which also avoids dividing by zero.
  float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
  return _factor * static_cast<float>(Screen::Height()) / scale;
}

void Photograph::RenderPhoto() {
  Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  _snapshot = Texture::Create(camera->Capture(PhotoSize));
  if (_image) _image->SetTexture(_snapshot);
}

// The action runs at the flash's brightest point, between the two fades, or at once if there is no
// flash image.
void Photograph::Flash(Callback<> action) {
  if (!_flash) {
    action();
    return;
  }
  Tweens::Kill(_flash.As<const Owner>());
  _flash->Object().SetActive(true);
  Ref<canvas::Image> flash = _flash;
  Tweens::Fade(flash, 1.f, FlashIn).OnComplete({this, [this, flash, action] {
                                                  action();
                                                  Tweens::Fade(flash, 0.f, FlashOut)
                                                      .OnComplete({this, [flash] {
                                                                     if (flash)
                                                                       flash->Object().SetActive(
                                                                           false);
                                                                   }});
                                                }});
}

void Photograph::SnapAndFlash() {
  RenderPhoto();
  // The fade starts from the present alpha, so it is cleared first to let the flash rise from
  // nothing.
  if (_flash) _flash->SetColor(_flash->GetColor().WithAlpha(0));
  Flash();
}

void Photograph::SlideIn(float hold) {
  if (_photoRT) {
    Ref<RectTransform> rect = _photoRT;
    Tweens::Kill(rect.As<const Owner>());
    Vec2 at = rect->AnchoredPosition();
    // Placed below the screen before it is shown, so the photo doesn't appear for a moment where
    // it last stood.
    rect->SetAnchoredPosition({at.x, -TravelHeight()});
    _photo->SetActive(true);
    Tweens::Value<float>(rect, -TravelHeight(), 0, SlideInSeconds, [rect](float y) {
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    }).Target(rect);
  }
  if (_backlayer) {
    Ref<canvas::Image> back = _backlayer;
    Tweens::Kill(back.As<const Owner>());
    back->Object().SetActive(true);
    back->SetColor(_bgStartColor.WithAlpha(0));
    Color end = _bgEndColor;
    // The hold time is also the length of the tint, which starts once the layer has faded in.
    Tweens::Fade(back, 1.f, SlideInSeconds).OnComplete({this, [back, end, hold] {
                                                          Tweens::Tint(back, end, hold);
                                                        }});
  }
}

void Photograph::SlideOut(Callback<> onGone) {
  // Makes any ShowPhoto still waiting out its delay stale.
  ++_shows;
  if (_photoRT) {
    Ref<RectTransform> rect = _photoRT;
    Tweens::Kill(rect.As<const Owner>());
    // Starts from the present height, so a photo caught while sliding in leaves from there without
    // a jump.
    float from = rect->AnchoredPosition().y;
    Tweens::Value<float>(rect, from, TravelHeight(), SlideOutSeconds, [rect](float y) {
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    }).Target(rect);
  }
  if (_backlayer) {
    Tweens::Kill(_backlayer.As<const Owner>());
    Tweens::Fade(_backlayer, 0.f, SlideOutSeconds).OnComplete({this, [this, onGone] {
                                                                 Gone();
                                                                 onGone();
                                                               }});
  } else {
    // With no layer there is no fade whose end could be used, so a timer of the same length takes
    // its place.
    CallAfter(SlideOutSeconds, [this, onGone] {
      Gone();
      onGone();
    });
  }
}

void Photograph::Gone() {
  if (_photo) _photo->SetActive(false);
  if (_backlayer) _backlayer->Object().SetActive(false);
  // Taken out and cleared before the call, so it runs once, and a new _onOut set from inside it is
  // not wiped.
  Callback<> out = std::move(_onOut);
  _onOut = {};
  out();
}

void Photograph::ShowPhoto(float delay, float hold) {
  _onShowEvent();
  // The photo comes up with its snapshot, never as an empty frame before the flash.
  if (delay > 0) {
    // A photo hidden before it came up stays away.
    CallAfter(delay, [this, hold, show = _shows] {
      // If the show was queued at count 4 and a SlideOut has since made it 5, the two differ and
      // nothing comes up. A delayed HidePhoto counts only when its delay is over.
      if (show != _shows) return;
      SnapAndFlash();
      SlideIn(hold);
    });
  } else {
    SnapAndFlash();
    SlideIn(hold);
  }
}

void Photograph::HidePhoto(float delay, Callback<> onComplete) {
  if (delay > 0) {
    CallAfter(delay, [this, onComplete] { SlideOut(onComplete); });
  } else {
    SlideOut(onComplete);
  }
}

void Photograph::TakePhoto(float delay, float hold, Callback<> onBackground) {
  StartRoutine(TakePhotoRoutine(delay, hold, std::move(onBackground)));
}

Task<> Photograph::TakePhotoRoutine(float delay, float hold, Callback<> onBackground) {
  co_await Seconds(delay);
  SnapAndFlash();
  co_await Seconds(BeforeSlide);
  SlideIn(hold);
  // The hold counts from the start of the slide in, so the photo stands still for less than that.
  co_await Seconds(hold);
  onBackground();
  co_await Seconds(BeforeLeaving);
  SlideOut({});
}

}  // namespace Vehicles::Reusable
