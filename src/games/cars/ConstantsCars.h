// The cars game's names: its scenes' content keys, the objects its code looks for, and its tag.
#pragma once

#include <string>
#include <string_view>

#include "shell/services/scenes/QualitySetter.h"

namespace Cars::ConstantsCars {

// A cars scene's content key.
inline std::string GetScenePathByName(std::string_view sceneName) {
  return "Assets/Scenes/Cars/" + std::string(sceneName) + ".orrin";
}
// The key of a scene that comes in a light and a full variant, by the device's class.
inline std::string GetSceneWithQualityPathByName(std::string_view sceneName) {
  return "Assets/Scenes/Cars/" + std::string(sceneName) + QualitySetter::Quality() + ".orrin";
}

inline constexpr std::string_view CityScene = "City";
inline constexpr std::string_view XmasScene = "City_Xmas";
inline constexpr std::string_view HalloweenScene = "City_Halloween";
inline constexpr std::string_view OutDoorScene = "OutDoor";
inline constexpr std::string_view MapScene = "Map";
inline constexpr std::string_view GarageScenePrefix = "Garage_";
inline constexpr std::string_view GarageStandardScene = "Garage_Standart";

inline constexpr std::string_view FrontWheelName = "FrontWheel";
inline constexpr std::string_view MiddleFrontWheelName = "MiddleFrontWheel";
inline constexpr std::string_view MiddleRearWheelName = "MiddleRearWheel";
inline constexpr std::string_view RearWheelName = "RearWheel";
inline constexpr std::string_view DragPoint = "DragPoint";
inline constexpr std::string_view Road = "Road";

inline constexpr std::string_view Car = "Car";

}  // namespace Cars::ConstantsCars
