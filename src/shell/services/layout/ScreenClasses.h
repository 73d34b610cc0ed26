// Two ways of sorting the main camera's shape. Without one, both answer 4:3.
#pragma once

namespace Cars2::_Utils {

enum class ScreenType { Type4x3, Type16x9, Type18x9, Type19_5x9 };

ScreenType CurrentScreenType();

}  // namespace Cars2::_Utils

namespace Common::UI {

enum class ScreenResolutionType { Type16X9, Type195X9, Type4X3 };

// The shape at the time it was made.
struct ScreenResolution {
  ScreenResolution();

  const ScreenResolutionType Type;
};

}  // namespace Common::UI
