// The voyage's boat at x -10, which gravity leaves alone, chosen and sailing, for tests of what it
// meets on the sea; the scene under test comes after it.
#pragma once

#include "games/boats/boat/BoatDrag.h"
#include "games/boats/selection/BoatData.h"
#include "support/EngineTest.h"

class SailingTest : public EngineTest {
 protected:
  void Sail(std::string_view sea) {
    Boats::BoatDragShared::instance = {};
    LoadYaml(std::string(BoatYaml) + std::string(sea));
    Boats::BoatDragShared::instance = Get("Boat").GetComponent<Boats::BoatDragShared>();
    Boats::BoatData::instance->CurrentBoatDrag = Boats::BoatDragShared::instance;
  }
  void TearDown() override {
    Boats::BoatDragShared::instance = {};
    EngineTest::TearDown();
  }

  static Boats::BoatDrag& Drag() { return Get<Boats::BoatDrag>("Boat"); }
  static Body& Hull() { return Get<Body>("Boat"); }
  static void PlaceBoat(Vec2 at, Vec2 velocity = {}) {
    Hull().SetPosition(at);
    Hull().SetVelocity(velocity);
  }

 private:
  static constexpr std::string_view BoatYaml = R"(
- {name: Data, components: [BoatData]}
- name: Boat
  tag: Boat
  position: [-10, 0]
  components:
    - Body: {gravityScale: 0, mass: 1, linearDrag: 0, angularDrag: 0}
    - BoxCollider: {size: [2, 1]}
    - TargetJoint: {enabled: false, frequency: 10, maxForce: 1000}
    - BoatDrag: {isTouchable: true, yPosition: 0}
)";
};
