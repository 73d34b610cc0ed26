#include "games/vehicles/selection/PlaneListItem.h"

namespace Vehicles::SceneSelection {

std::string_view PlaneIslandFolder(IslandType island) {
  switch (island) {
    case IslandType::PlaneStandart:
      return "Standart/";
    case IslandType::PlaneHelicopter:
      return "Helicopters_New/";
    case IslandType::PlaneFuture:
      return "Future_new/";
    case IslandType::PlaneSuperhero:
      return "Sup_H_planes_NEW/";
    case IslandType::PlaneWonderPlane:
      return "Tumble_Jets/";
    default:
      return "";
  }
}

// The packs keep templates by name, so the address has neither root folder nor extension.
std::string PlaneTemplateAddress(IslandType island, std::string_view vehicleName) {
  return "Planes/" + std::string(PlaneIslandFolder(island)) + std::string(vehicleName);
}

}  // namespace Vehicles::SceneSelection
