// Cars parked under the list, handed out one by one, the first first: each waits hidden, its body
// free to fall but held to its place along the row, its simulator on, until it is handed out.
// Parked again, a car is put back as it was made, upright, its wheels at their axles and nothing
// moving, so that it drops into its bay on its wheels however it was left; handed out, its
// simulator holds its rocking, so that it comes to rest on them.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "games/vehicles/yard/ObjectsPool.h"

namespace Cars {

class ObjectsPool : public Vehicles::ObjectsPool {
 protected:
  // A car without a body or a simulator is parked all the same, without that step.
  bool Park(SceneObject& each) override;
  void Unpark(SceneObject& each) override;

 private:
  struct Pose {
    Ref<SceneObject> object;
    Vec3 position;
    Quat rotation;
  };

  // The place of each moving part of a car under the car, as the car was first parked.
  std::vector<Pose> _poses;

  ENGINE_COMPONENT(ObjectsPool, Vehicles::ObjectsPool);
};

}  // namespace Cars
