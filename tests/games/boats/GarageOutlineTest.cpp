#include "engine/physics/Physics.h"
#include "games/boats/selection/BoatData.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

class BoatsGarageOutlineTest : public EngineTest {};

bool Hits(Vec2 point) { return static_cast<bool>(Physics::OverlapPoint(point)); }

// A boat drawn in one picture, its sail above a low hull: in the garage it takes a touch wherever
// the picture shows, and it sails again with its own hull.
TEST_F(BoatsGarageOutlineTest, TheGarageOutlineFollowsThePictureAndTheHullComesBack) {
  LoadYaml(R"(
- name: Boat
  components:
    - SpriteRenderer: {sprite: white, size: 2}
    - PolygonCollider: {points: [[-1, -0.6], [1, -0.6], [1, -1], [-1, -1]]}
    - BoatView
)");
  auto& view = Get<BoatView>("Boat");
  Step();
  ASSERT_FALSE(Hits({0, 0.7f}));

  view.SwitchCollider(false);
  Step();
  EXPECT_TRUE(Hits({0, 0.7f}));
  EXPECT_TRUE(Hits({0, -0.8f}));

  view.SwitchCollider(true);
  Step();
  EXPECT_FALSE(Hits({0, 0.7f}));
  EXPECT_TRUE(Hits({0, -0.8f}));
  EXPECT_EQ(Get<PolygonCollider>("Boat").Points().size(), 4u);
}

}  // namespace
