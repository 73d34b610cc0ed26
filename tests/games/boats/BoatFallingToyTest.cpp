/*
 * Follows a toy from its small start through a wait, a hop and a fall until physics takes it over.
 * While the animation runs the body is kinematic and the collider is off, and both are given back
 * at the end. The times run on from one check to the next, so changing one RunFor shifts all the
 * later checks.
 */
#include "games/boats/toys/Falling.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

class BoatFallingToyTest : public EngineTest {};

TEST_F(BoatFallingToyTest, AToyHopsOutSmallFallsAndThenLeavesItselfToPhysics) {
  LoadYaml(R"(
- name: Buoys
- name: Coconut
  position: [10, 2]
  scale: [3, 3, 1]
  components:
    - Body: {gravityScale: 0}
    - CircleCollider: {radius: 0.4}
    - FallingObjectAnimation: {parent: /Buoys, animatioDuration: 1, scaleMultiplier: 0.8, timeBeforeAnimation: 0.5}
)");
  auto& coconut = Get("Coconut");
  Step();
  EXPECT_EQ(coconut.Parent().Get(), &Get("Buoys"));
  EXPECT_NEAR(coconut.LocalScale().x, FallingObjectAnimation::StartScale, 1e-5);
  EXPECT_EQ(Get<Body>("Coconut").Type(), BodyType::Kinematic);
  // Uses up timeBeforeAnimation, so the hop starts about here.
  RunFor(0.5f);
  EXPECT_FALSE(Get<CircleCollider>("Coconut").IsEnabled());
  // The hop takes half the duration and ends half a turn round at its full size (give or take the
  // frame that the fall has begun).
  RunFor(0.5f);
  // The hop goes half a unit left and up from (10, 2).
  EXPECT_NEAR(coconut.Position().x, 9.5f, 0.15f);
  EXPECT_NEAR(coconut.Position().y, 2.5f, 0.15f);
  // The scene's scale of 3 plays no part in the size reached.
  EXPECT_NEAR(coconut.LocalScale().x, 0.8f, 0.02f);
  // For a turn about z the quaternion's z is the sine of half the angle, so 180 degrees gives 1,
  // with either sign.
  EXPECT_NEAR(std::abs(coconut.Rotation().z), 1, 0.05f);  // half a turn
  EXPECT_TRUE(Get<FallingObjectAnimation>("Coconut").Entering());
  RunFor(1.05f);
  EXPECT_NEAR(coconut.Position().x, 4, 0.05f);
  EXPECT_NEAR(coconut.Position().y, -5, 0.05f);
  EXPECT_FALSE(Get<FallingObjectAnimation>("Coconut").Entering());
  EXPECT_EQ(Get<Body>("Coconut").Type(), BodyType::Dynamic);
  EXPECT_TRUE(Get<CircleCollider>("Coconut").IsEnabled());
}

TEST_F(BoatFallingToyTest, AToyThatDoesNotRotateHopsUpright) {
  LoadYaml(R"(
- name: Coconut
  components: [Body, CircleCollider: {radius: 0.4}, FallingObjectAnimation: {isRotating: false, animatioDuration: 1}]
)");
  RunFor(0.5f);
  EXPECT_NEAR(Get("Coconut").Rotation().z, 0, 0.02f);
}

}  // namespace
