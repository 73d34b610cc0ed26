/*
 * Checks island props that react to the boat's collider or to being shown again. The boat is set
 * down inside or outside a trigger, the engine runs for a short time, and the test reads the
 * prop's effect on velocity, box size, animator or sound. MoveBoat also zeroes the velocity, so
 * any speed seen later comes from the prop.
 */
#include "games/boats/islands/IslandProps.h"

#include "BoatNearProps.h"

namespace {

using namespace Boats;

class BoatIslandPropsTest : public BoatNearPropsTest {};

TEST_F(BoatIslandPropsTest, TheHedgehogBlowsTheBoatOnAndThenRestsForFiveSeconds) {
  LoadYaml(std::string(Boat) + R"(
- name: Hedgehog
  components: [BoxCollider: {trigger: true, size: [3.5, 3]}, CollisionHedgehog: {_value: [20, 0]}]
)");
  auto& box = Get<BoxCollider>("Hedgehog");
  MoveBoat({0, 0});
  RunFor(0.1f);
  EXPECT_GT(Get<Body>("Boat").Velocity().x, 0);
  EXPECT_EQ(box.Size().x, CollisionHedgehog::WideBox);

  MoveBoat({-30, 0});
  RunFor(0.1f);
  EXPECT_EQ(box.Size().x, CollisionHedgehog::NarrowBox);
  // Back at once: no push while it rests.
  MoveBoat({0, 0});
  RunFor(0.1f);
  EXPECT_EQ(Get<Body>("Boat").Velocity().x, 0);
  // The boat stays inside the box while the rest runs out, so the push must come again without a
  // new entry.
  RunFor(5);
  EXPECT_GT(Get<Body>("Boat").Velocity().x, 0);
}

TEST_F(BoatIslandPropsTest, ASlidingShelfGoesOnSlidingWhenItsIslandIsShownAgain) {
  UseBuiltContent();
  LoadYaml(R"(
- name: Slide
  components: [Animator: {machine: {parameters: {ShouldSlide: bool}, states: {Rest: {}}}}]
  children:
    - {name: Shelf, components: [ObjectOnSlider: {_templates: [ToyBall], sliderAnimator: ..}]}
)");
  RunFor(0.1f);
  auto& slide = Get<Animator>("Slide");
  ASSERT_TRUE(slide.GetBool("ShouldSlide"));
  Get("Slide").SetActive(false);
  Get("Slide").SetActive(true);
  // The shelf drives its parent's animator; the flag has to be true again after the parent was
  // switched off and on.
  EXPECT_TRUE(slide.GetBool("ShouldSlide"));
}

TEST_F(BoatIslandPropsTest, ASoundSwellsWhileTheBoatIsNearAndDiesAwayTwiceAsFast) {
  LoadYaml(std::string(Boat) + R"(
- name: Drums
  components:
    - BoxCollider: {trigger: true, size: [4, 4]}
    - AudioSource: {loop: true}
    - OnContactSoundController: {_duration: 1}
)");
  auto& source = Get<AudioSource>("Drums");
  EXPECT_FALSE(source.IsEnabled());
  EXPECT_EQ(source.Volume(), 0);
  MoveBoat({0, 0});
  RunFor(0.5f);
  EXPECT_TRUE(source.IsEnabled());
  EXPECT_NEAR(source.Volume(), 0.5f, 0.1f);
  RunFor(0.6f);
  EXPECT_NEAR(source.Volume(), 1, 1e-3);

  MoveBoat({-30, 0});
  RunFor(0.3f);
  // With a `_duration` of 1 the sound rises by 1 a second but falls by 2: after 0.3 seconds 1 -
  // 0.6 = 0.4, and after 0.6 it is silent and its source is switched off.
  EXPECT_NEAR(source.Volume(), 0.4f, 0.1f);
  RunFor(0.3f);
  EXPECT_EQ(source.Volume(), 0);
  EXPECT_FALSE(source.IsEnabled());
}

}  // namespace
