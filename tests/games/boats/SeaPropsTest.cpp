/*
 * Loads a boat and a fish at a given distance, and checks after a second whether the fish has swum
 * its 2 units left or has not moved at all.
 */
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/selection/BoatData.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

class SeaPropsTest : public EngineTest {
 protected:
  // The chosen boat at x 0, not yet out of its garage, and a fish `fishX` along the sea.
  void Sail(float fishX) {
    BoatDrag::instance = {};
    LoadYaml(fmt::format(R"(
- {{name: Data, components: [BoatData]}}
- name: Boat
  components: [Body: {{gravityScale: 0}}, BoxCollider: {{size: [3, 1]}}, BoatDrag]
- name: Fish
  active: false
  position: [{}, 0]
  components: [FishRandomAnimation: {{fish: Body, delta: -2}}]
  children: [{{name: Body}}]
)",
                         fishX));
    // The fish is loaded switched off and woken only now, so that the chosen boat is already set
    // when it starts.
    BoatData::instance->CurrentBoatDrag = Get("Boat").GetComponent<BoatDragShared>();
    Get("Fish").SetActive(true);
  }
};

TEST_F(SeaPropsTest, AFishNearTheChosenBoatSwimsFromTheStartAndAFarOneWaits) {
  for (float x : {20.f, 30.f}) {
    SCOPED_TRACE(x);
    Sail(x);
    RunFor(1);
    const float moved = x - Get("Fish/Body").Position().x;
    // The two distances, 20 and 30, lie on either side of this limit.
    if (x <= 25) {
      EXPECT_NEAR(moved, 2, 0.1f);
    } else {
      EXPECT_EQ(moved, 0);
    }
  }
}

}  // namespace
