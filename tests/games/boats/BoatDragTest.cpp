#include "games/boats/boat/BoatDrag.h"

#include "core/signals/SceneTransition.h"
#include "engine/render/view/Camera.h"
#include "games/boats/boat/BoatFloat.h"
#include "games/boats/boat/BoatRotation.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

// A boat on no sea, which gravity leaves alone, under a camera that sees ten units of height.
constexpr std::string_view Boat = R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {size: 5}]
- name: Sea
  components: [BoatFloat]
- name: Boat
  tag: Boat
  components:
    - Body: {gravityScale: 0, mass: 1, angularDrag: 0}
    - BoxCollider: {size: [3, 1]}
    - TargetJoint: {enabled: false, frequency: 10, maxForce: 1000}
    - BoatRotation
    - BoatDrag: {isTouchable: true, yPosition: 0, grabArea: .}
)";

class BoatDragTest : public EngineTest {
 protected:
  BoatDragTest() { LoadYaml(Boat); }

  static BoatDrag& Drag() { return Get<BoatDrag>("Boat"); }
  static Body& Hull() { return Get<Body>("Boat"); }
  static Vec3 Screen(Vec2 world) { return Camera::Main()->WorldToScreen({world, 0}); }
};

TEST_F(BoatDragTest, AHeldFingerPullsTheTargetThirteenPercentOfTheWayEachFrame) {
  Drag().OnTouchBegan(Screen({0, 0}), 3);
  ASSERT_TRUE(Drag().isDraging());
  EXPECT_TRUE(Drag().joint().IsEnabled());
  EXPECT_TRUE(Hull().FreezesRotation());

  Vec2 target = Drag().joint().Target();
  for (int frame = 0; frame < 3; ++frame) {
    Drag().OnTouchMoved(Screen({4, 2}), 3);
    target += (Vec2(4, 2) - target) * 0.13f;
    EXPECT_NEAR(Drag().joint().Target().x, target.x, 1e-3);
    EXPECT_NEAR(Drag().joint().Target().y, target.y, 1e-3);
  }

  // Another finger can neither move nor drop it.
  Drag().OnTouchMoved(Screen({-4, -2}), 4);
  Drag().OnTouchEnded(Screen({-4, -2}), 4);
  EXPECT_NEAR(Drag().joint().Target().x, target.x, 1e-3);
  EXPECT_TRUE(Drag().isDraging());

  int ended = 0;
  BoatDrag::onDragEnd.Add(&Drag(), [&] { ++ended; });
  Drag().OnTouchEnded(Screen({4, 2}), 3);
  EXPECT_FALSE(Drag().isDraging());
  EXPECT_FALSE(Drag().joint().IsEnabled());
  EXPECT_FALSE(Hull().FreezesRotation());
  EXPECT_EQ(ended, 1);

  // Out of the voyage, as in the garage, the boat gives its picture's taps to the hero.
  Drag().SetEnabled(false);
  EXPECT_FALSE(Get<BoxCollider>("Boat").IsEnabled());
}

TEST_F(BoatDragTest, LettingGoWhileTheSeaIsPushedKeepsTheBoatUpright) {
  Drag().OnTouchBegan(Screen({0, 0}), 0);
  BoatFloat::instance->Floating = true;
  Drag().OnTouchEnded(Screen({0, 0}), 0);
  EXPECT_TRUE(Hull().FreezesRotation());
}

TEST_F(BoatDragTest, TheTiltReturnsTowardsUprightAndStaysWithinItsLimit) {
  struct Case {
    float tilt;
    float angularChange;
    float tiltAfter;
  } cases[] = {
      {20, -3.75f, 15},
      {-15, 3.75f, -15},
      {7.5f, -0.25f * 15 * (2 * 0.25f - 0.125f), 7.5f},
      {0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tilt);
    Hull().SetAngularVelocity(0);
    Hull().SetRotation(c.tilt);
    Drag().Object().SetAngles({0, 0, c.tilt});
    Step(1);
    // One frame holds one physics step at most, and the solver turns the body on by its speed.
    EXPECT_NEAR(Hull().AngularVelocity(), c.angularChange, 1e-3);
  }
}

TEST_F(BoatDragTest, AFrozenBoatLeansWithItsSpeedUpToFiveDegrees) {
  Hull().SetFreezeRotation(true);
  Hull().SetVelocity({10, 0});
  RunFor(3);
  float tilt = Hull().Rotation();
  if (tilt > 180) tilt -= 360;
  EXPECT_NEAR(tilt, 5, 0.1f);
}

TEST_F(BoatDragTest, AScriptedMoveEndsEarlyThenGivesInputBackAndSetsTheJoint) {
  Drag().JointMove({0.05f, 0, 0}, 2, 0.5f, false, true);
  EXPECT_FALSE(Drag().isTouchable());
  Step(2);
  // Within 0.1 of the goal at once: the wait starts.
  RunFor(0.4f);
  EXPECT_FALSE(Drag().isTouchable());
  RunFor(0.2f);
  EXPECT_TRUE(Drag().isTouchable());
  EXPECT_FALSE(Hull().FreezesRotation());
  RunFor(0.25f);
  EXPECT_TRUE(Drag().joint().IsEnabled());
}

TEST_F(BoatDragTest, ASecondScriptedMoveCancelsWhatTheFirstWouldGiveBack) {
  Drag().JointMove({10, 0, 0}, 1, 0, false, true);
  RunFor(0.3f);
  // The second finds input off already, so it leaves it off.
  Drag().JointMove({-10, 0, 0}, 1, 0, false, false);
  RunFor(2);
  EXPECT_FALSE(Drag().isTouchable());
  EXPECT_FALSE(Drag().joint().IsEnabled());
  EXPECT_NEAR(Drag().joint().Target().x, -10, 1e-3);
}

TEST_F(BoatDragTest, StoppingTheBoatLeavesItStill) {
  Drag().StopBoatMove();  // before any voyage: nothing
  EXPECT_TRUE(Drag().isTouchable());
  BoatDrag::instance = &Drag();
  Drag().OnTouchBegan(Screen({0, 0}), 0);
  BoatFloat::instance->Floating = true;
  Hull().SetVelocity({3, 1});
  Drag().StopBoatMove();
  EXPECT_FALSE(Drag().joint().IsEnabled());
  EXPECT_EQ(Hull().Velocity(), Vec2(0, 0));
  EXPECT_FALSE(BoatFloat::instance->Floating);
  EXPECT_FALSE(Drag().isDraging());
}

// The boat drops onto a sandbank, then is lifted off it.
TEST_F(BoatDragTest, LeavingSandRestoresTheSpringAtOnceAndRegrowsItsForceEachFrame) {
  LoadYaml(R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {size: 5}]
- name: Sandbank
  tag: Sand
  position: [0, -2]
  components: [BoxCollider: {size: [20, 1]}]
- name: Boat
  tag: Boat
  components:
    - Body: {mass: 1}
    - BoxCollider: {size: [3, 1]}
    - TargetJoint: {enabled: false, frequency: 10, dampingRatio: 0.9}
    - BoatRotation: {frequency: 3.5, damping: 0.6}
    - BoatDrag: {isTouchable: true}
)");
  ASSERT_TRUE(RunUntil([&] { return Drag().onSand; }, 3));
  EXPECT_EQ(Drag().joint().Frequency(), 3.5f);
  EXPECT_EQ(Drag().joint().DampingRatio(), 0.6f);
  EXPECT_EQ(Drag().joint().MaxForce(), 50);

  Hull().SetGravityScale(0);
  Hull().SetVelocity({0, 20});
  ASSERT_TRUE(RunUntil([&] { return !Drag().onSand; }, 1));
  EXPECT_EQ(Drag().joint().Frequency(), 10);
  EXPECT_FLOAT_EQ(Drag().joint().DampingRatio(), 0.9f);
  const float force = Drag().joint().MaxForce();
  EXPECT_LE(force, 70);
  Step(10);
  EXPECT_EQ(Drag().joint().MaxForce(), force + 100);
  RunFor(2);
  EXPECT_EQ(Drag().joint().MaxForce(), 1010);
}

// The chosen boat is hidden as it is made and switched off in the garage before it ever had a
// frame; the voyage it is then handed to must still be its sea.
TEST_F(BoatDragTest, ABoatSwitchedOffBeforeItsFirstFrameStillTakesTheVoyagesSea) {
  LoadYaml(R"(
- {name: Sea, components: [SeaSurface: {width: 100, swellHeight: 0}, BoatFloat: {water: .}]}
- name: Boat
  active: false
  position: [0, -3]
  components: [Body: {gravityScale: 0}, BoxCollider: {size: [1, 1]}, BoatDrag]
)");
  Step();
  Get("Boat").SetActive(true);
  Drag().SetEnabled(false);
  Step();
  Drag().SetEnabled(true);
  SceneTransition::OnBoatsLoaded();
  Step();
  EXPECT_TRUE(Drag().IsUnderWater());
  Get("Boat").SetPosition({0, 1, 0});
  Step();
  EXPECT_FALSE(Drag().IsUnderWater());
}

}  // namespace

// The finger leads the target wherever it goes, below the sea's bottom too; what holds the boat in
// the sea is its bed, on which the boat comes to rest.
TEST_F(BoatDragTest, AFingerLeadsTheTargetPastTheSeaFloorOnWhichTheBoatRests) {
  LoadYaml(R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {size: 10}]
- {name: Sea, components: [SeaSurface: {width: 100, depth: 6, swellHeight: 0}, BoatFloat: {water: .}]}
- {name: SeaBed, position: [0, -6.5], components: [BoxCollider: {size: [100, 1]}]}
- name: Boat
  tag: Boat
  components:
    - Body: {gravityScale: 0, mass: 1}
    - BoxCollider: {size: [3, 1]}
    - TargetJoint: {enabled: false, frequency: 10, maxForce: 1000}
    - BoatDrag: {isTouchable: true, grabArea: .}
)");
  SceneTransition::OnBoatsLoaded();
  Drag().OnTouchBegan(Screen({0, 0}), 0);
  for (int frame = 0; frame < 200; ++frame) {
    Drag().OnTouchMoved(Screen({2, -9}), 0);
    Step();
  }
  EXPECT_NEAR(Drag().joint().Target().y, -9, 1e-2);
  EXPECT_NEAR(Drag().joint().Target().x, 2, 1e-2);
  // The bed's top is 6 down; the boat, 1 high, lies on it.
  EXPECT_NEAR(Get("Boat").Position().y, -5.5f, 0.1f);
}
