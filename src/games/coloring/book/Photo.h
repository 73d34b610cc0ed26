// The camera button of the painting scene: a flash, the picture held up for a moment, and the page
// saved to the photo gallery.
#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/render/view/Camera.h"
#include "games/coloring/book/PaintPage.h"

namespace ColoringBook {

class SaveImageButtonController : public Component, public PointerClickHandler {
 public:
  static constexpr const char* Album = "DCIM/Pictures";
  // "Picture_yy-MM-dd_hh-mm-ss", on a 12-hour clock; the gallery numbers a name that is taken.
  static std::string FileName(std::time_t when);

  void MakePhoto();
  void OnSaveImage();
  bool IsReady() const { return _endPhoto; }

 private:
  void OnFirstFrame() override { cameraForTakingPhoto = Camera::Main(); }
  void OnEnable() override;
  void OnPointerClick(PointerEvent&) override {
    MakePhoto();
    OnSaveImage();
  }
  Task<> HideImage();

  static constexpr Vec2Int PhotoSize{1024, 768};
  static constexpr float FlashSeconds = 0.5f;

  Ref<PageCanvas> _canvasController;
  float aWaitToHideImage = 2.5f;
  Ref<Camera> cameraForTakingPhoto;
  // Fades out as the flash goes.
  Ref<Graphic> cameraAnimator;
  Ref<RawImage> image;
  Ref<SceneObject> Canvas;
  std::shared_ptr<AudioClip> cameraSound;
  bool _endPhoto = true;

  ENGINE_COMPONENT(SaveImageButtonController, Component,
                   Fields(_canvasController, (aWaitToHideImage, AtLeast(0)), cameraAnimator, image,
                          Canvas, cameraSound),
                   Operations(MakePhoto, OnSaveImage));
};

}  // namespace ColoringBook
