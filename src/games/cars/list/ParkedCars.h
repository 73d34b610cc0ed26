// Cars parked under the list, handed out one by one, the first first: each waits hidden, its body
// free to fall but held to its place along the row, its simulator on, until it is handed out.
// Parked again, a car is stood upright and still, so that it drops into its bay on its wheels
// however it was left; handed out, it stays in its bay, which carries it along the row, and its
// simulator holds its rocking, so that it rests on its wheels.
#pragma once

#include "engine/Engine.h"
#include "games/vehicles/yard/ObjectsPool.h"

namespace Cars {

class ObjectsPool : public Vehicles::ObjectsPool {
 protected:
  // A car without a body or a simulator is parked all the same, without that step.
  bool Park(SceneObject& each) override;
  void Unpark(SceneObject& each) override;

  ENGINE_COMPONENT(ObjectsPool, Vehicles::ObjectsPool);
};

}  // namespace Cars
