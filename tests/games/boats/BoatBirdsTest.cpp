/*
 * Runs the boat game's birds in small scenes: one that perches on a resting boat, and a gull that
 * flies between its buoy and the open. Each test loads a scene, triggers an action and lets
 * simulated time pass before it looks at the bird, so the lengths of RunFor have to cover the
 * flights.
 */
#include "games/boats/creatures/Birds.h"

#include "games/boats/boat/BoatDrag.h"
#include "games/boats/selection/BoatData.h"
#include "games/boats/voyage/VoyageShared.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

class BoatBirdsTest : public EngineTest {
 protected:
  void TearDown() override {
    // The instance is static and would otherwise still refer to this test's boat in the next one.
    BoatDragShared::instance = {};
    EngineTest::TearDown();
  }
};

TEST_F(BoatBirdsTest, TheBirdLandsOnTheRestingBoatAndLeavesAtTheNextTouch) {
  LoadYaml(R"(
- {name: Data, components: [BoatData]}
- name: Boat
  components:
    - Body: {gravityScale: 0}
    - BoxCollider: {size: [2, 1]}
    - TargetJoint: {enabled: false}
    - BoatDrag: {isTouchable: true, yPosition: 0, birdPlace: BirdPlace}
  children: [{name: BirdPlace, position: [0.9, 0.6]}]
- {name: Bird, active: false, position: [0, 20], components: [BirdFlying]}
)");
  // The boat has to be current and selected before the bird wakes, which is why the scene starts
  // with the bird inactive.
  BoatData::instance->CurrentBoatDrag = Get("Boat").GetComponent<BoatDragShared>();
  Get<BoatDrag>("Boat").isBoatSelected = true;
  Get("Bird").SetActive(true);
  Step(2);
  SceneObject& bird = Get("Bird");
  // The bird is attached to the place before it gets there, so its local position below is the
  // distance still to fly.
  ASSERT_EQ(bird.Parent().Get(), &Get("Boat/BirdPlace"));
  HeroShared::onInactivityAction();
  RunFor(4.5f);
  EXPECT_TRUE(Get<BirdFlying>("Bird").IsFlyingToBoat());
  EXPECT_NEAR(glm::length(bird.LocalPosition()), 0, 0.01f) << "perched on the bird place";
  HeroShared::onActivityAction();
  Step(2);
  EXPECT_FALSE(Get<BirdFlying>("Bird").IsFlyingToBoat());
}

// Left-facing gulls fly off forwards every time, not backwards every second time.
TEST_F(BoatBirdsTest, AGullFliesOffTheWayItFacesEveryTime) {
  LoadYaml(R"(
- {name: Buoy, position: [0, 0]}
- {name: Gull, position: [5, 2], components: [BirdSit: {target: /Buoy, yOffset: 2}]}
)");
  Step(2);
  BirdSit& gull = Get<BirdSit>("Gull");
  // Three flights, so that a direction that flips at each flight would show.
  for (int flight = 0; flight < 3; ++flight) {
    SCOPED_TRACE(flight);
    gull.FlyToBuoy();
    RunFor(4.5f);
    ASSERT_TRUE(gull.IsLanded());
    // Facing and position are taken before the click, which sets off the flight they are compared
    // with.
    const bool right = FacesRight(gull.Object());
    const float from = gull.Object().Position().x;
    gull.BirdClick();
    RunFor(6.5f);
    EXPECT_FALSE(gull.IsFlyingOut());
    const float went = gull.Object().Position().x - from;
    // Facing left, forwards means a falling x: a move of -10 counts as 10.
    EXPECT_GT(right ? went : -went, 9) << "forwards, the way it faces";
  }
}

}  // namespace
