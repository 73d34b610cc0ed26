/*
 * Holds two scene names, so that callers share one spelling.
 */
#pragma once

#include <string_view>

namespace ConstantScenesName {

inline constexpr std::string_view mainMenuName = "ColoringMenu";
inline constexpr std::string_view coloringSceneName = "PaintPicture";

}  // namespace ConstantScenesName
