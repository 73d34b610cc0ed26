/*
 * Captures an area of the screen, writes it as a PNG for the share sheet, and puts the parents'
 * gate in front of an action. OnFirstFrame fixes the area, Capture fills the one static image from
 * it, and OnClickShare encodes that image and starts the Share routine. _filePath carries the file
 * from the click to OnShared, which deletes it. A failed attempt and an answered one both raise
 * _shareCompleted before the event that tells the outcome.
 */
#include "games/coloring/share/ColoringShare.h"

#include "core/storage/DiskUtils.h"
#include "engine/device/Device.h"
#include "engine/device/Phone.h"
#include "engine/render/Graphics.h"
#include "engine/render/view/Camera.h"
#include "ui/screens/ScreenSignals.h"
#include "ui/screens/WebPages.h"

namespace Coloring {

// The static local is made on first use and is one for the whole class, so GetScreenShot can reach
// it without an instance.
std::optional<Image>& ShareScreenShotCreator::Shot() {
  static std::optional<Image> shot;
  return shot;
}

void ShareScreenShotCreator::OnFirstFrame() {
  const Camera& camera = *Camera::Main();
  Vec3 min = _min->Position(), max = _max->Position();
  Vec3 a = camera.WorldToScreen(min), b = camera.WorldToScreen(max);
  Vec3 middle = camera.WorldToScreen(Vec3(Vec2(min + max) / 2.f, 0));
  // Halves go to the even number.
  _size = {static_cast<int>(std::nearbyint(b.x - a.x)),
           static_cast<int>(std::nearbyint(b.y - a.y))};
  // The corner is the middle less half the size, cut to whole pixels: a middle of 100 with a width
  // of 51 gives 74.5, stored as 74.
  _screenshotRect = {
      {static_cast<int>(middle.x - _size.x / 2.f), static_cast<int>(middle.y - _size.y / 2.f)},
      _size};
}

Task<> ShareScreenShotCreator::Capture() {
  co_await EndOfFrame();
  Shot().reset();
  if (_size.x > 0 && _size.y > 0) {
    Shot() = Graphics::CaptureScreen().Cropped(_screenshotRect.corner, _screenshotRect.size);
  } else {
    // An image is put in place even for an area without width or height, so GetScreenShot returns
    // a pointer here and not null.
    Shot().emplace();
  }
  _screenShotCreated();
}

std::string ColoringShare::FileName(const std::tm& local) {
  // Hours 0 and 12 both read 12, and hour 13 reads 01.
  int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  return fmt::format("{}{:02}-{:02}-{:02}_{:02}-{:02}-{:02}{}", PictureDefaultName,
                     local.tm_year % 100, local.tm_mon + 1, local.tm_mday, hour, local.tm_min,
                     local.tm_sec, TargetFormat);
}

void ColoringShare::OnClickShare() {
  const Image* shot = _shareScreenShotCreator ? _shareScreenShotCreator->GetScreenShotTexture()
                                              : ShareScreenShotCreator::GetScreenShot();
  if (!shot) return Fail("no picture was captured");
  if (shot->Width() == 0 || shot->Height() == 0) return Fail("the picture's area is empty");

  std::time_t now = std::chrono::system_clock::to_time_t(Time::Calendar());
  std::tm local{};
  localtime_r(&now, &local);
  _filePath = Device::CacheFolder() / FileName(local);
  if (!DiskUtils::WriteBytes(shot->EncodePng(), _filePath)) return Fail("the file was not written");

  _shareInvoked();
  _request =
      StartRoutine(Share(_shareContentData->BodyTextTerm().Translate(),
                         VelmoCore::UI::WebPages::AddressOf(_shareContentData->AndroidUrl())));
}

void ColoringShare::Fail(std::string_view why) {
  Log::Warning("[Share] Nothing to share: {}", why);
  _shareCompleted();
  _shareFailed();
}

// Text and link come by value, so the coroutine keeps its own copies while it is suspended.
Task<> ColoringShare::Share(std::string text, std::string link) {
  Phone::ShareReply reply =
      co_await Phone::ShareTo({.text = text, .link = link, .file = _filePath});
  OnShared(reply.result, reply.target);
}

void ColoringShare::OnShared(Phone::ShareResult result, const std::string& shareTarget) {
  _shareCompleted();
  // The overload with an error code does not throw, so a file that cannot be deleted does not hold
  // back the result events.
  std::error_code ignored;
  std::filesystem::remove(_filePath, ignored);
  // A result that is neither of the two below keeps this name and raises only _shareCompleted.
  const char* name = "Undetermined";
  if (result == Phone::ShareResult::NotShared) {
    name = "NotShared";
    _shareFailed();
  } else if (result == Phone::ShareResult::Shared) {
    name = "Shared";
    _shareSucceeded();
  }
  Log::Info("[Share] {} ({})", name, shareTarget);
}

void ParentalGatePassing::BeginPassing() {
  StopListening();
  // Listening starts before the screen is asked for, so an answer given during the dispatch is
  // heard.
  Signals::Get<ParentalGatePassedSignal>().AddListener(this, &ParentalGatePassing::Answered);
  Signals::Get<ParentGateCloseSignal>().AddListener(this, &ParentalGatePassing::Closed);
  Signals::Get<ShowScreenSignal>().Dispatch(_parentalGateId.ID());
}

void ParentalGatePassing::StopListening() {
  Signals::Get<ParentalGatePassedSignal>().RemoveListener(this, &ParentalGatePassing::Answered);
  Signals::Get<ParentGateCloseSignal>().RemoveListener(this, &ParentalGatePassing::Closed);
}

void ParentalGatePassing::Answered(bool passed) {
  // Comes before the events: a later close is no longer heard, and a handler that calls
  // BeginPassing again keeps its new listeners.
  StopListening();
  if (passed) {
    _passed();
  } else {
    _notPassed();
  }
}

}  // namespace Coloring
