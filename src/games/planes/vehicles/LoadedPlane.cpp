#include "games/planes/vehicles/LoadedPlane.h"

#include "games/planes/outdoor/PlaneData.h"

namespace Planes {

Ref<PlaneBehaviour> LoadedPlane() {
  if (Ref<PlaneData> data = PlaneData::instance) {
    if (data->currentPlaneBehaviour) return data->currentPlaneBehaviour;
    if (data->planeInMemory) return data->planeInMemory->GetComponent<PlaneBehaviour>();
  }
  return PlaneBehaviour::Latest();
}

}  // namespace Planes
