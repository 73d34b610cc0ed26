// On a wheel body: whether the wheel touches the road (an object whose name holds "Road").
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace Cars {

class GetOnRoad : public Component, public CollisionHandler {
 public:
  bool onRoad = false;

 private:
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

  ENGINE_COMPONENT(GetOnRoad, Component, Fields(onRoad));
};

}  // namespace Cars
