// The boats' names that the shared vehicle code and the garages use.
#pragma once

#include <string>
#include <string_view>

namespace Vehicles::ConstantsBoat {

// A boats scene's content key; the planes share the boats' selection and voyage by it.
inline std::string GetScenePathByName(std::string_view name) {
  return "Assets/Scenes/Boats/" + std::string(name) + ".orrin";
}

inline constexpr std::string_view BoatsSelectionMenu = "BoatsSelectionMenu";
inline constexpr std::string_view GarageBoats = "GarageBoats";
inline constexpr std::string_view Map = "Map";
inline constexpr std::string_view Boats = "Boats";

// The generator of a voyage's last stretch ends in this.
inline constexpr std::string_view finishPort_postfix = "_finish";
inline constexpr std::string_view portSeaport = "PortSeaport";
inline constexpr std::string_view portNorway = "PortNorway";
inline constexpr std::string_view portDino = "PortDino";
inline constexpr std::string_view portPirate = "PortPirate";
inline constexpr std::string_view portWizard = "PortWizard";

}  // namespace Vehicles::ConstantsBoat
