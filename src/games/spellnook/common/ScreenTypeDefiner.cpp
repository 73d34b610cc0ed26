/*
 * On creation this applies settings that reach past the component itself and fixes `screenType`
 * once; on destruction it gives back the multi-touch setting alone.
 */
#include "games/spellnook/common/ScreenTypeDefiner.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"

namespace Spellnook {

ScreenType ScreenTypeOf(float aspect) {
  // The widest shape is tested first, with strict bounds: 2.17 gives Type19_5x9, 1.78 gives
  // Type16x9, and exactly 1.6 falls through to Type4x3.
  if (aspect > 2.1f) return ScreenType::Type19_5x9;
  if (aspect > 1.6f) return ScreenType::Type16x9;
  return ScreenType::Type4x3;
}

Ref<Camera> ScreenTypeDefiner::CameraMain() {
  if (!_cameraMain) _cameraMain = Camera::Main();
  return _cameraMain;
}

void ScreenTypeDefiner::OnCreate() {
  Instance = this;
  Application::SetFrameRate(60);
  _multiTouchBefore = Input::IsMultiTouchEnabled();
  Input::SetMultiTouchEnabled(false);
  Device::KeepsScreenAwake() = true;
  Ref<Camera> camera = CameraMain();
  screenType = ScreenTypeOf(camera ? camera->Aspect() : Screen::Aspect());
}

void ScreenTypeDefiner::OnDestroy() {
  // The other games of the app take several fingers.
  Input::SetMultiTouchEnabled(_multiTouchBefore);
}

}  // namespace Spellnook
