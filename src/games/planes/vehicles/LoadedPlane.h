// The plane of this flight. The planes' vehicle data keeps it across the planes scenes and answers
// through the seam; a scene that has no vehicle data (a test's) flies the plane made last.
#pragma once

#include "games/planes/vehicles/PlaneBehaviour.h"
#include "games/vehicles/Seams.h"

namespace Planes {

class ILoadedPlane {
 public:
  virtual ~ILoadedPlane() = default;
  virtual Ref<PlaneBehaviour> CurrentPlaneBehaviour() const = 0;
};

Ref<PlaneBehaviour> LoadedPlane();

}  // namespace Planes
