// The photo at the end of a voyage or a flight: the screen flashes white, a snapshot of the main
// camera slides up onto a coloured background, stays, and slides away. The flash alone also marks
// an island's opening and closing. One lives on a scene's overlay; a later copy removes itself.
#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/Texture.h"

namespace Vehicles::Reusable {

class Photograph : public Component {
 public:
  static inline Ref<Photograph> instance;
  // Whatever the screen's size.
  static constexpr Vec2Int PhotoSize{1024, 768};

  // Shows a snapshot and leaves it up; `hold` is how long the background takes to change colour.
  void ShowPhoto(float delay, float hold);
  void HidePhoto(float delay, Callback<> onComplete = {});
  // From the flash to the photo's leaving, with `onBackground` once the background has changed.
  void TakePhoto(float delay, float hold, Callback<> onBackground = {});
  // `action` runs at the flash's brightest.
  void Flash(Callback<> action = {});
  void FlashOnly() { Flash(); }
  // Runs once, when the photo has gone; a later one replaces it.
  void SetOnOutAction(Callback<> action) { _onOut = std::move(action); }
  void RenderPhoto();

  const std::shared_ptr<Texture>& Snapshot() const { return _snapshot; }
  bool HasOnOutAction() const { return static_cast<bool>(_onOut); }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  float TravelHeight() const;
  void SnapAndFlash();
  void SlideIn(float hold);
  void SlideOut(Callback<> onGone);
  void Gone();
  Task<> TakePhotoRoutine(float delay, float hold, Callback<> onBackground);

  static constexpr float FlashIn = 0.1f, FlashOut = 0.3f;
  static constexpr float SlideInSeconds = 1, SlideOutSeconds = 0.5f, BeforeSlide = 0.4f,
                         BeforeLeaving = 1;

  Ref<canvas::Image> _flash;
  Ref<RawImage> _image;
  Ref<SceneObject> _photo;
  Ref<canvas::Image> _backlayer;
  Color _bgStartColor = Color::White, _bgEndColor = Color::White;
  float _factor = 1;
  Event<> _onShowEvent;

  Ref<RectTransform> _photoRT;
  Callback<> _onOut;
  std::shared_ptr<Texture> _snapshot;
  // Counts the photos sent away, so that a delayed one that was sent away first never comes up.
  int _shows = 0;

  ENGINE_COMPONENT(Photograph, Component,
                   Fields(_flash, _image, _photo, _backlayer, _bgStartColor, _bgEndColor,
                          (_factor, AtLeast(0)), _onShowEvent),
                   Operations(FlashOnly, RenderPhoto));
};

}  // namespace Vehicles::Reusable
