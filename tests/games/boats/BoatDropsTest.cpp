/*
 * Checks the spray that falls from a boat in the air and an area that reacts to the boat entering
 * it. Both run in one scene with a calm sea, where Move places a body and lets a tenth of a second
 * pass so that contacts and updates catch up. The spray stays off until it is initialized,
 * directly or through the boat's own reset, and a scene load turns it off again.
 */
#include "games/boats/boat/BoatDrops.h"

#include "core/signals/SceneTransition.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/boat/BoatFloat.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

class BoatDropsTest : public EngineTest {
 protected:
  BoatDropsTest() {
    LoadYaml(R"(
- name: Sea
  components: [SeaSurface: {width: 100, depth: 4, swellHeight: 0}]
- name: SeaTouch
  components: [BoatFloat: {water: /Sea}]
- name: Boat
  tag: Boat
  position: [0, -3]
  components:
    - Body: {gravityScale: 0}
    - BoxCollider: {size: [1, 1]}
    - BoatDrag
  children:
    - name: Drops
      components: [BoatDropsParticles: {airParticles: [Spray]}]
      children:
        - name: Spray
          components: [ParticleSystem: {rate: 20, speed: 2, life: 1}]
- name: Dolphin
  position: [20, 0]
  components:
    - BoxCollider: {trigger: true, size: [2, 2]}
    - BoatCollisionDetector: {particles: [Splash], animator: Body, parameterName: Boat}
  children:
    - {name: Body, components: [Animator: {machine: {parameters: {Boat: bool}, states: {Swim: {}}}}]}
    - {name: Splash, components: [ParticleSystem: {rate: 20}]}
- name: Toy
  position: [-20, 0]
  components: [Body: {gravityScale: 0}, BoxCollider: {size: [1, 1]}]
)");
    Step(1);
  }

  static ParticleSystem& Spray() { return Get<ParticleSystem>("Boat/Drops/Spray"); }
  // Positions are set on the body, not on the scene object, so that the physics step works from
  // the new place.
  void Move(std::string_view what, Vec2 to) {
    Get(what).GetComponent<Body>()->SetPosition(to);
    RunFor(0.1f);
  }
};

TEST_F(BoatDropsTest, DropsFallOnlyWhileTheBoatIsAboveTheWaterAndLiveTheirFall) {
  auto& drops = Get<BoatDropsParticles>("Boat/Drops");
  // Before the voyage has the boat, no spray, wherever it is.
  Move("Boat", {0, 3});
  EXPECT_FALSE(Spray().emitting);

  drops.InitializeParticles();
  EXPECT_TRUE(Spray().Object().IsActive());
  // Read once, before the boat stirs the surface, so that the heights below are measured from the
  // calm level.
  const float water = *BoatFloat::instance->water->GetWaterPeak(0);
  // At 0.1 above the water the boat does not yet count as in the air. The order goes in and out
  // twice, so both switching on and switching off are covered.
  struct Case {
    float height;
    bool inAir;
  } cases[] = {{-1, false}, {0.1f, false}, {4, true}, {0, false}, {1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    Move("Boat", {0, water + c.height});
    EXPECT_EQ(drops.IsOnAir(), c.inAir);
    EXPECT_EQ(Spray().emitting, c.inAir);
    // At 2 a second a drop lives as long as its fall to the water, which the boat has stirred.
    if (c.inAir) EXPECT_NEAR(Spray().life.max, c.height / 2, 0.1f);
  }
  EXPECT_TRUE(Spray().IsPlaying());

  // A scene load puts the spray away until the next voyage.
  SceneTransition::OnSceneLoadStart();
  EXPECT_FALSE(Spray().Object().IsActive());
  // The same height gave spray in the loop above, so only the scene load can have stopped it.
  Move("Boat", {0, water + 4});
  EXPECT_FALSE(drops.IsOnAir());
}

TEST_F(BoatDropsTest, TheBoatsOwnResetStartsItsDrops) {
  // InitializeParticles is not called here, so the reset has to start the drops itself.
  Get<BoatDrag>("Boat").BoatInitialize({0, 6, 0});
  RunFor(0.1f);
  EXPECT_TRUE(Get<BoatDropsParticles>("Boat/Drops").IsOnAir());
}

TEST_F(BoatDropsTest, AnAreaSplashesAndAnimatesWhileTheBoatIsInIt) {
  auto& area = Get<BoatCollisionDetector>("Dolphin");
  auto& splash = Get<ParticleSystem>("Dolphin/Splash");
  auto& animator = Get<Animator>("Dolphin/Body");
  EXPECT_FALSE(splash.emitting);

  // The toy has a body and a collider as the boat does, but not the boat's tag or its BoatDrag.
  Move("Toy", {20, 0});
  EXPECT_FALSE(area.IsBoatIn());
  Move("Boat", {20, 0});
  EXPECT_TRUE(area.IsBoatIn());
  EXPECT_TRUE(splash.emitting);
  EXPECT_TRUE(animator.GetBool("Boat"));

  Move("Boat", {0, 0});
  EXPECT_FALSE(splash.emitting);
  EXPECT_FALSE(animator.GetBool("Boat"));
  EXPECT_FALSE(area.IsBoatIn());
}

}  // namespace
