// The plane of this flight: the one that the planes' vehicle data keeps across their scenes, or,
// in a scene without that data (a test's), the plane made last.
#pragma once

#include "games/planes/vehicles/PlaneBehaviour.h"

namespace Planes {

Ref<PlaneBehaviour> LoadedPlane();

}  // namespace Planes
