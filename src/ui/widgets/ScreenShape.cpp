/*
 * Sorts the screen into several sets of shapes by its aspect ratio, and tells large screens on
 * devices with enough memory from the rest.
 */
#include "ui/widgets/ScreenShape.h"

#include "core/extensions/NDebug.h"
#include "engine/device/Device.h"

namespace {

// For enumerations that count up from the narrowest shape.
template <class Shape>
Shape ByThresholds(std::initializer_list<float> thresholds) {
  auto isReached = [](float threshold) { return Screen::Aspect() >= threshold; };
  // The number of thresholds reached is the enumeration's value: with 1.7 and 2.1, an aspect of
  // 1.78 gives 1.
  return static_cast<Shape>(std::ranges::count_if(thresholds, isReached));
}

}  // namespace

ScreenAspectType ScreenAspect::GetScreenType() {
  return ByThresholds<ScreenAspectType>({VgaPlus, HdAspect, FullHdAspect});
}

void VezodOdod::Core::Utils::ScreenRatio::ScreenRatio::SetRatioType() {
  // Stored rather than worked out on reading, so it must be called again after the aspect changes.
  Type = ByThresholds<RatioType>({HDRatio, HDPlusRatio, HDPlusPlusRatio});
}

GameUtils::GameAspectRatio GameUtils::GetAspectRatio() {
  constexpr float Square = 1.3f, Wide = 1.7f, Widest = 2.1f;
  NDebug::Log(fmt::format("Screen width: {}Screen height: {} Aspect ratio: {}", Screen::Width(),
                          Screen::Height(), Screen::Aspect()));
  // Tested first, since the count below would give 0 both here and for anything under Wide.
  if (Screen::Aspect() <= Square) return GameAspectRatio::NineteenToNine;
  return ByThresholds<GameAspectRatio>({Wide, Widest});
}

bool GameUtils::IsRetinaScreen() {
  constexpr int Pixels = 1300, Megabytes = 1000;
  // Takes the longer side, so turning the device doesn't change the answer; both limits must be
  // exceeded, not just met.
  return std::max(Screen::Width(), Screen::Height()) > Pixels &&
         Device::Info().memoryMegabytes > Megabytes;
}
