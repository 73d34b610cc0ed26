/*
 * A click runs MakePhoto and then OnSaveImage, which share `_endPhoto`: the first only reads it,
 * the second clears it, and HideImage sets it again after the wait. While it is false both methods
 * return at once, so one picture is dealt with at a time. The camera's capture is shown first,
 * then the canvas's full picture takes its place, and the latter is what goes to the gallery.
 */
#include "games/coloring/book/Photo.h"

#include <ctime>

#include "analytics/AppTrackZolt.h"
#include "engine/device/Phone.h"
#include "games/coloring/book/Sounds.h"

namespace ColoringBook {

namespace {

constexpr const char* WritePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

}  // namespace

// 5 March 2024 at 14:07:09 local time gives "Picture_24-03-05_02-07-09"; the formatted part is 17
// characters, well within the buffer.
std::string SaveImageButtonController::FileName(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%y-%m-%d_%I-%M-%S", &local);
  return std::string("Picture_") + text;
}

void SaveImageButtonController::OnEnable() {
  if (image) image->Object().SetActive(false);
}

// Has to run before OnSaveImage, which clears `_endPhoto` and would make this return without a
// flash.
void SaveImageButtonController::MakePhoto() {
  if (!_endPhoto) return;
  if (SoundController::instance) SoundController::instance->PlaySound(cameraSound, 1);
  if (Canvas) Canvas->SetActive(true);
  if (cameraForTakingPhoto) {
    auto screenshot = Texture::Create(cameraForTakingPhoto->Capture(PhotoSize));
    if (image) image->SetTexture(screenshot);
  }
  if (cameraAnimator) {
    cameraAnimator->Object().SetActive(true);
    cameraAnimator->SetAlpha(1);
    Tweens::Kill(cameraAnimator);
    Tweens::Fade(cameraAnimator, 0, FlashSeconds);
  }
  if (image && image->Object().Parent()) image->Object().Parent()->SetActive(true);
}

void SaveImageButtonController::OnSaveImage() {
  if (!_endPhoto || !_canvasController) return;
  _endPhoto = false;
  Log::Info("Save Image");
  std::string name = FileName(std::time(nullptr));
  std::shared_ptr<Texture> picture = _canvasController->FullPicture();
  if (picture && image) {
    image->SetTexture(picture);
    image->Object().SetActive(true);
  }
  bool granted = Phone::HasPermission(WritePermission);
  Log::Info("The permission to write to the gallery: {}", granted ? "granted" : "not granted");
  if (!granted) {
    Phone::RequestPermission(WritePermission);
    granted = Phone::HasPermission(WritePermission);
  }
  // Refused, the picture stays unsaved, and nothing is said.
  if (picture && granted) {
    // A failed write is only logged, so the routine below still starts and makes the button ready
    // again.
    try {
      Path saved = Phone::SaveToGallery(Album, name + ".png", picture->Pixels().EncodePng());
      Log::Info("{}", saved.filename().string());
    } catch (const IoError& error) {
      Log::Warning("The picture could not be saved: {}", error.what());
    }
  }
  StopRoutines();
  StartRoutine(HideImage());
  AppTrackZolt::Current().SendEventWithThreeParams("photo");
}

Task<> SaveImageButtonController::HideImage() {
  co_await Seconds(aWaitToHideImage);
  if (image) {
    image->SetTexture(nullptr);
    image->Object().SetActive(false);
  }
  if (Canvas) Canvas->SetActive(false);
  _endPhoto = true;
}

}  // namespace ColoringBook
