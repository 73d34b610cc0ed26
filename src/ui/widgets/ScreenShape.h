// Three ways of sorting screens by their shape, each with thresholds of its own.
#pragma once

#include "engine/Engine.h"

enum class ScreenAspectType { VGA, VGAPlus, HD, FullHD };

struct ScreenAspect {
  static constexpr float VgaPlus = 1.4f, HdAspect = 1.7f, FullHdAspect = 2.16f;

  static ScreenAspectType GetScreenType();
};

namespace VezodOdod::Core::Utils::ScreenRatio {

enum class RatioType { VGA, HD, HD_PLUS, HD_PLUS_PLUS };

// The screen's shape at the time it was made.
struct ScreenRatio {
  static constexpr float HDRatio = 1.7f, HDPlusRatio = 2.1f, HDPlusPlusRatio = 2.3f;

  ScreenRatio() { SetRatioType(); }
  void SetRatioType();

  RatioType Type = RatioType::VGA;
};

}  // namespace VezodOdod::Core::Utils::ScreenRatio

namespace GameUtils {

enum class GameAspectRatio { FourToThree, SixteenToNine, NineteenToNine };

// A square or upright screen counts as the widest kind.
GameAspectRatio GetAspectRatio();
bool IsRetinaScreen();

}  // namespace GameUtils
