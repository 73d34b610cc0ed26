/*
 * Drives a boat's hull into the trigger of a single catapult and checks when the arm is drawn and
 * how the boat is thrown. Each case sets the drag flag, position and speed by hand, then steps the
 * scene so that the catapult can react. The cases share one scene, so each starts from a reset
 * catapult.
 */
#include "games/boats/zones/Catapult.h"

#include "games/boats/SailingTest.h"

namespace {

using namespace Boats;

// A bending catapult at x 0.
constexpr std::string_view CatapultScene = R"(
- name: Catapult
  components:
    - BoxCollider: {trigger: true, size: [3, 4]}
    - Catapult: {anim: Arm, root: .}
  children:
    - name: Arm
      components:
        - Animator:
            machine:
              parameters: {Draw: bool, Bend: float}
              states: {Bend: {seconds: 1, time: Bend, keys: {rotation: [35, 0, -35]}}}
)";

class BoatCatapultTest : public SailingTest {
 protected:
  void SetUp() override { Sail(CatapultScene); }

  static Catapult& Sling() { return Get<Catapult>("Catapult"); }
};

TEST_F(BoatCatapultTest, TheThrowGrowsWithThePressAndGoesBackTheWayTheBoatCame) {
  // The throw is linear in the press, so half a press gives half of (40, 30), and the flag only
  // turns the sign of x.
  EXPECT_EQ(Catapult::Throw(1, true), Vec2(-40, 30));
  EXPECT_EQ(Catapult::Throw(1, false), Vec2(40, 30));
  EXPECT_EQ(Catapult::Throw(0.5f, true), Vec2(-20, 15));
  EXPECT_EQ(Catapult::Throw(0, false), Vec2(0, 0));
}

TEST_F(BoatCatapultTest, OnlyASlowDraggedBoatBendsItAndLettingGoThrowsItOnce) {
  struct Case {
    const char* name;
    float speed;
    bool dragged, drawn;
  };
  for (const Case& c : {Case{"slow and dragged", 2, true, true}, Case{"fast", 12, true, false},
                        Case{"let go", 2, false, false}}) {
    SCOPED_TRACE(c.name);
    Sling().ResetCatapult();
    Drag().SetIsDraggingBool(c.dragged);
    Hull().SetPosition({-1.5f, 0});
    Hull().SetVelocity({c.speed, 0});
    Step(2);
    EXPECT_EQ(Sling().IsDrawn(), c.drawn);
    if (!c.drawn) continue;
    // Pressed in to the pivot and let go: thrown back to the left and up.
    Hull().SetPosition({0, 0});
    // Stopped first, so the speed measured after the release comes from the throw.
    Hull().SetVelocity({});
    Step(2);
    Drag().SetIsDraggingBool(false);
    Step();
    // Both limits are half of the full throw of (-40, 30).
    EXPECT_LT(Hull().Velocity().x, -20);
    EXPECT_GT(Hull().Velocity().y, 15);
    EXPECT_FALSE(Sling().IsDrawn()) << "one release, one throw";
    // The trigger spans x -1.5 to 1.5, so this takes the boat clear of it before the next case.
    Hull().SetPosition({-20, 0});
    Step(2);
  }
}

}  // namespace
