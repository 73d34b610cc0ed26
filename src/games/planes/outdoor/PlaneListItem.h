// A plane of a garage's row: a tap makes the plane of the item's parent object, from the folder
// of the island that the garage chose.
#pragma once

#include "games/planes/outdoor/PlaneData.h"
#include "games/vehicles/selection/PlaneListItem.h"

namespace Planes {

class PlaneListItem : public Vehicles::SceneSelection::PlaneListItemOf<PlaneData> {
  ENGINE_COMPONENT(PlaneListItem, Component, Operations(OnClick));
};

}  // namespace Planes
