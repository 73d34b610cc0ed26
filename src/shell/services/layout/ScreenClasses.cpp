/*
 * Sorts the main camera's aspect ratio by falling thresholds, then maps the result to a coarser
 * set.
 */
#include "shell/services/layout/ScreenClasses.h"

#include "engine/render/view/Camera.h"

Cars2::_Utils::ScreenType Cars2::_Utils::CurrentScreenType() {
  auto camera = engine::Camera::Main();
  float aspect = camera ? camera->Aspect() : 0;
  // 16:9 is about 1.78, above 1.6 but not 1.9.
  if (aspect > 2.1f) return ScreenType::Type19_5x9;
  if (aspect > 1.9f) return ScreenType::Type18x9;
  return aspect > 1.6f ? ScreenType::Type16x9 : ScreenType::Type4x3;
}

namespace Common::UI {
namespace {

// By `ScreenType`, which differs only in telling 18:9 from 16:9.
constexpr ScreenResolutionType Coarser[] = {
    ScreenResolutionType::Type4X3, ScreenResolutionType::Type16X9, ScreenResolutionType::Type16X9,
    ScreenResolutionType::Type195X9};

}  // namespace

// The enum's value is the index, so `Coarser` must keep the order of `ScreenType`.
ScreenResolution::ScreenResolution()
    : Type(Coarser[static_cast<int>(Cars2::_Utils::CurrentScreenType())]) {}

}  // namespace Common::UI
