/*
 * Returns the seam's answer even when it is null; only without a provider does it use
 * PlaneBehaviour::Latest().
 */
#include "games/planes/vehicles/LoadedPlane.h"

namespace Planes {

Ref<PlaneBehaviour> LoadedPlane() {
  if (ILoadedPlane* loaded = Vehicles::Seam<ILoadedPlane>::Get()) {
    return loaded->CurrentPlaneBehaviour();
  }
  return PlaneBehaviour::Latest();
}

}  // namespace Planes
