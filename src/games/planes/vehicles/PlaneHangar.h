// What the landing asks of the hangar that the plane rolls into.
#pragma once

#include "engine/Engine.h"
#include "engine/render/renderers/SortingGroup.h"

namespace Planes {

class IPlaneHangar {
 public:
  virtual ~IPlaneHangar() = default;
  // The door, drawn just under the plane as it rolls in.
  virtual Ref<SortingGroup> DoorSortingGroup() const = 0;
};

}  // namespace Planes
