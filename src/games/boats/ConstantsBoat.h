// The boats game's names: its scenes, tags, ports and draw orders, beside those that the shared
// vehicle code knows of.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "games/vehicles/ConstantsBoat.h"

namespace Boats::ConstantsBoat {

using namespace Vehicles::ConstantsBoat;

inline std::string GetPathToGameScenes() { return "Assets/Scenes/Boats/"; }

inline constexpr std::string_view BoatsScene = Vehicles::ConstantsBoat::Boats;
inline constexpr std::string_view SelectionScene = BoatsSelectionMenu;
inline constexpr std::string_view MapScene = Map;
inline constexpr std::string_view GarageScene = GarageBoats;
inline constexpr std::string_view GameName = "Boats";

// The boat is drawn behind the garage door while it sails, in front of it in the garage.
inline constexpr int behindDoorOrder = -7;
inline constexpr int onSceneOrder = -5;

inline constexpr std::string_view boatTag = "Boat";
inline constexpr std::string_view objectsDownTag = "ObjectsDown";
inline constexpr std::string_view objectsTag = "Objects";
inline constexpr std::string_view sandTag = "Sand";
inline constexpr std::string_view shipSideTag = "ShipSide";
inline constexpr std::string_view miniBoatTag = "MiniBoat";
inline constexpr std::string_view defaultLayer = "Default";
inline constexpr std::string_view helicopterExit = "HelicopterExit";
inline constexpr std::string_view islandArea = "IslandArea";
inline constexpr std::string_view cranGameHook = "Hook";
inline constexpr std::string_view cranGameBox = "Box";
inline constexpr std::string_view cranGameBoxDestroyer = "BoxDestroyer";
inline constexpr std::string_view cranGamePlatform = "Platform Ship";
inline constexpr std::string_view fishingHookTrigger = "HookTrigger";
inline constexpr std::string_view lockObject = "Lock";
inline constexpr std::string_view frontWater = "Frontwater";
inline constexpr std::string_view backWater = "Backwater";

// The ports in the order that per-port settings keep them.
inline constexpr std::array<std::string_view, 5> ports = {portDino, portNorway, portPirate,
                                                          portSeaport, portWizard};
// Islands that open a game of their own, by their name without "(Clone)".
inline constexpr std::array<std::string_view, 4> miniGamesNames = {"Crane", "IslandPinata",
                                                                   "IslandFishing", "Trampoline"};

}  // namespace Boats::ConstantsBoat
