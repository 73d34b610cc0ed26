#include "games/boats/shore/CatapultPalm.h"

#include "games/boats/SailingTest.h"

namespace {

using namespace Boats;

// A palm at x 0: its top at (0, 2) sprung to where it stands, the support point at its foot.
constexpr std::string_view PalmScene = R"(
- name: Palm
  components:
    - BoxCollider: {trigger: true, size: [3, 3]}
    - CatapultPalmController: {_topPointObject: Top, _point4Transform: Support}
  children:
    - {name: Support, position: [0, -3]}
    - name: Top
      position: [0, 2]
      components:
        - Body: {gravityScale: 0, freezeRotation: true}
        - SpringJoint: {frequency: 2.5, dampingRatio: 0.7}
        - FixedJoint: {enabled: false}
      children:
        - {name: Trunk, components: [CatapultPalmLookAt: {_target: /Palm/Support}]}
)";

class BoatCatapultPalmTest : public SailingTest {
 protected:
  void SetUp() override { Sail(PalmScene); }

  static CatapultPalmController& Palm() { return Get<CatapultPalmController>("Palm"); }
};

TEST_F(BoatCatapultPalmTest, TheLaunchGrowsWithTheStretchAndGoesAwayFromTheSupportSide) {
  struct Case {
    float topX;
    Vec2 launch;
  };
  // The stretch box is 6 wide: half of it, or more, gives the strongest launch.
  for (const Case& c : {Case{0, {10, 0}}, Case{-1.5f, {30, 0}}, Case{-3, {50, 0}},
                        Case{-5, {50, 0}}, Case{1.5f, {-30, 0}}}) {
    SCOPED_TRACE(c.topX);
    EXPECT_EQ(Palm().Launch(c.topX, 0), c.launch);
  }
}

TEST_F(BoatCatapultPalmTest, ABoatIsTiedInASecondStretchedWithinTheBoxAndFlungOnRelease) {
  RunFor(0.2f);
  Drag().SetIsDraggingBool(true);
  PlaceBoat({-2, 0}, {2, 0});
  RunFor(0.5f);
  EXPECT_EQ(Palm().State(), CatapultStates::Untied) << "still being pulled onto the top";
  RunFor(0.6f);
  ASSERT_EQ(Palm().State(), CatapultStates::Tied);
  EXPECT_NEAR(Get("Boat").Position().y, 2, 0.3f);

  // Stretched far to the left while held: the top stays inside the box, the trunk leans after it.
  Get("Palm/Top").SetLocalPosition({-9, 7, 0});
  Step();
  const Vec3 top = Get("Palm/Top").LocalPosition();
  EXPECT_GE(top.x, -3);
  EXPECT_LE(top.y, 2);
  EXPECT_GT(Get("Palm/Top/Trunk").Angles().z, 0) << "leans left, away from the support";

  // Let go: after a moment it flings the boat to the right, then waits for the next one.
  Drag().SetIsDraggingBool(false);
  Step();
  EXPECT_EQ(Palm().State(), CatapultStates::Done);
  Hull().SetVelocity({});
  RunFor(0.2f);
  EXPECT_GT(Hull().Velocity().x, 5);
  RunFor(0.3f);
  EXPECT_EQ(Palm().State(), CatapultStates::Untied);
}

TEST_F(BoatCatapultPalmTest, ABoatStillInThePalmAfterItsFlingIsNotCaughtAgainUntilItHasLeft) {
  RunFor(0.2f);
  PlaceBoat({-2, 0}, {2, 0});
  RunFor(1.3f);
  ASSERT_NE(Palm().State(), CatapultStates::Untied) << "caught and, not dragged, let go at once";
  // Held in the crown where the fling left it.
  for (int i = 0; i < 30; ++i) {
    PlaceBoat({0, 2});
    Step();
  }
  EXPECT_EQ(Palm().State(), CatapultStates::Untied);
  EXPECT_FALSE(Get<BoxCollider>("Palm").IsEnabled());
  PlaceBoat({-10, 0});
  Step(2);
  EXPECT_TRUE(Get<BoxCollider>("Palm").IsEnabled());
  PlaceBoat({-2, 0}, {2, 0});
  RunFor(1.2f);
  EXPECT_NE(Palm().State(), CatapultStates::Untied) << "a boat coming back is caught again";
}

}  // namespace
