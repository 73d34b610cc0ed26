/*
 * Each request sets the device's four orientation flags at once and then runs through two timed
 * waits, raising `OnScreenRotation` between them so that listeners act before the page is
 * answered.
 */
#include "webapp/bridge/ScreenRotationController.h"

#include "engine/device/Device.h"

namespace webapp {

ScreenRotationController::ScreenRotationController(WebMessagingService& messaging)
    : _messagesToWeb(messaging) {
  messaging.RotateScreen.Add(this, [this](bool vertical) { RotateAsync(vertical); });
}

void ScreenRotationController::RotateVertical() {
  Device::Rotation& rotation = Device::ScreenRotation();
  rotation.landscapeLeft = rotation.landscapeRight = false;
  rotation.portrait = rotation.portraitUpsideDown = true;
  rotation.mode = Device::Rotation::Mode::Automatic;
}

void ScreenRotationController::RotateHorizontal() {
  Device::Rotation& rotation = Device::ScreenRotation();
  rotation.landscapeLeft = rotation.landscapeRight = true;
  rotation.portrait = rotation.portraitUpsideDown = false;
  rotation.mode = Device::Rotation::Mode::Automatic;
}

Task<> ScreenRotationController::RotateAsync(bool vertical) {
  vertical ? RotateVertical() : RotateHorizontal();
  co_await Seconds(TurnSeconds);
  OnScreenRotation();
  // `Delay` is in milliseconds: 1500 / 1000.0f gives 1.5 seconds, so the answer leaves about 1.8
  // seconds after the request.
  co_await Seconds(Delay / 1000.0f);
  _messagesToWeb.RotationComplete();
}

}  // namespace webapp
