// Cars parked under the list, handed out one by one, the first first: each waits hidden, its body
// free to fall but held to its place along the row, its simulator on, until it is handed out.
#pragma once

#include "engine/Engine.h"
#include "games/vehicles/yard/ObjectsPool.h"

namespace Cars {

class ObjectsPool : public Vehicles::ObjectsPool {
 protected:
  // A car without a body or a simulator is parked all the same, without that step.
  bool Park(SceneObject& each) override;

  ENGINE_COMPONENT(ObjectsPool, Vehicles::ObjectsPool);
};

}  // namespace Cars
