/*
 * Turns the screen in two stages: a request fixes the mode to force the turn, and OnFrame waits
 * until the screen's proportions match before it makes rotation automatic.
 */
#include "bookplayer/resources/ScreenOrientationManager.h"

#include "engine/device/Device.h"

namespace BookPlayer {

using Mode = Device::Rotation::Mode;

void ScreenOrientationManager::SetOrientation(ScreenOrientation value) {
  if (value == _orientation) return;
  _orientation = value;
  bool upright = value == ScreenOrientation::Portrait;
  // Both directions of the wanted pair are allowed now, as OnFrame later changes only the mode.
  Device::ScreenRotation() = {.mode = upright ? Mode::Portrait : Mode::Landscape,
                              .portrait = upright,
                              .portraitUpsideDown = upright,
                              .landscapeLeft = !upright,
                              .landscapeRight = !upright};
  // Listeners hear of the request before OnFrame has seen the screen turn.
  onOrientationChange(value);
  _updateOrientation = true;
}

// Once the screen has turned, it may follow the device again within the allowed pair.
void ScreenOrientationManager::OnFrame() {
  bool isUpright = Screen::Height() > Screen::Width();
  if (!_updateOrientation || isUpright != (_orientation == ScreenOrientation::Portrait)) return;
  Device::ScreenRotation().mode = Mode::Automatic;
  _updateOrientation = false;
}

}  // namespace BookPlayer
