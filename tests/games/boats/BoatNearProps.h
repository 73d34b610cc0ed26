// For tests of props that hear the boat: a boat that gravity leaves alone, far from the props until
// it is moved to them.
#pragma once

#include <string_view>

#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

class BoatNearPropsTest : public EngineTest {
 protected:
  static constexpr std::string_view Boat = R"(
- name: Boat
  tag: Boat
  position: [-30, 0]
  components: [Body: {gravityScale: 0, mass: 1}, BoxCollider: {size: [2, 1]}]
)";

  static void MoveBoat(Vec2 to) {
    Get("Boat").SetPosition({to, 0});
    Get<Body>("Boat").SetPosition(to);
    Get<Body>("Boat").SetVelocity({0, 0});
  }
};
