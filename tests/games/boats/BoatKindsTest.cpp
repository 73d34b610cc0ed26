/*
 * Checks the boat parts that depend on the kind of boat: wake spray, motor particles, motor sound,
 * garage-only parts, voyage-only colliders and the speed zone. One boat carries them all. Tests
 * send the scene transitions by hand, place the boat with a position and speed, and read the parts
 * after a step. BoatsLoaded stands for the voyage and MiniGameLoadStart for the garage, so a test
 * has to send the right one first.
 */
#include "games/boats/sea/BoatKinds.h"

#include "core/signals/SceneTransition.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/boat/BoatFloat.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

// A boat of every kind's parts on a calm sea whose surface is at 0, and a speed zone.
class BoatKindsTest : public EngineTest {
 protected:
  BoatKindsTest() {
    LoadYaml(R"(
- name: Sea
  components: [SeaSurface: {width: 100, depth: 4, swellHeight: 0}]
- {name: SeaTouch, components: [BoatFloat: {water: /Sea, forceFactor: 28}]}
- name: Boat
  tag: Boat
  components:
    - Body: {gravityScale: 0}
    - BoxCollider: {size: [1, 1]}
    - BoatDrag
    - Headquarters: {headquarters: [Toolbox]}
    - TransformerBoatCollidersController: {colliders: [Fins]}
    - MotorShipParticles: {surfaceParticles: Stern/Foam, underwaterParticles: Stern/Bubbles, particleChangePosition: Stern}
  children:
    - {name: Toolbox}
    - {name: Fins, components: [BoxCollider: {enabled: false, size: [0.2, 0.2]}]}
    - name: Stern
      position: [0, 0.5]
      children:
        - {name: Foam, components: [ParticleSystem: {emitting: false}]}
        - {name: Bubbles, components: [ParticleSystem]}
    - name: SideSpray
      position: [0, -0.5]
      components: [BoatWaterParticles: {waterParticles: Jet}]
      children:
        - {name: Jet, components: [ParticleSystem]}
    - name: Motor
      components: [AudioSource: {loop: true, volume: 0}, LoopSound: {source: ., normalPitch: 1, normalVolume: 0.5, fastPitch: 1.5, fastVolume: 1}]
- name: Sand
  position: [20, 0]
  components: [BoxCollider: {trigger: true, size: [4, 10]}, ChangeBoatSpeed: {forceFactor: 40, onSandForceFactor: 60}]
)");
    // Set once the scene has made the boat; the steps then let the components start before a test
    // moves it.
    BoatDrag::instance = &Get<BoatDrag>("Boat");
    Step(2);
  }
  ~BoatKindsTest() override { BoatDrag::instance = {}; }

  static Body& Hull() { return Get<Body>("Boat"); }
  // Position and velocity are set together and followed by one step, so the parts have already
  // reacted when this returns.
  void Place(Vec2 at, float speedX = 0) {
    Hull().SetPosition(at);
    Hull().SetVelocity({speedX, 0});
    Step(1);
  }
  static ParticleSystem& Particles(std::string_view path) { return Get<ParticleSystem>(path); }
};

// The cases run in order on one boat. The spray sits 0.5 below it, so at y 0 it is under water and
// at y 1 it is above. A speed of 1 or less gives no spray and leaves the jet where the case before
// put it, which is why the third case still has -2. Above the water the side changes but the rate
// stays 0. Speeds 2 and 3 give the same rate.
TEST_F(BoatKindsTest, TheWakeSpraysOnlyUnderWaterAndFasterThanOneOnTheSideItRunsTo) {
  SceneTransition::OnBoatsLoaded();
  ParticleSystem& jet = Particles("Boat/SideSpray/Jet");
  struct Case {
    float y, speed, rate, jetX;
  } cases[] = {
      {0, 3, 3, 2}, {0, -3, 3, -2}, {0, 1, 0, -2}, {0, -0.5f, 0, -2}, {1, 3, 0, 2}, {0, 2, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << " " << c.speed);
    Place({0, c.y}, c.speed);
    EXPECT_EQ(jet.rateOverDistance, c.rate);
    EXPECT_EQ(jet.Object().LocalPosition().x, c.jetX);
  }
  EXPECT_EQ(jet.shapeAngle, 5);
  // Off the sea's ends there is no surface, so no spray.
  Place({70, -0.1f}, 3);
  EXPECT_EQ(jet.rateOverDistance, 0);
  // A scene load puts it away.
  SceneTransition::OnSceneLoadStart();
  EXPECT_FALSE(jet.Object().IsActiveSelf());
}

TEST_F(BoatKindsTest, MotorParticlesSwitchOnlyWhenTheSternCrossesTheSurface) {
  SceneTransition::OnBoatsLoaded();
  ParticleSystem &foam = Particles("Boat/Stern/Foam"), &bubbles = Particles("Boat/Stern/Bubbles");
  // The foam starts as its template has it, off, and stays so above the water.
  Place({0, 1});
  EXPECT_FALSE(foam.emitting);
  EXPECT_FALSE(bubbles.emitting);
  // The stern is 0.5 above the boat's centre, so it goes from 1.5 above the surface to 1.5 below.
  // Going down starts the bubbles; the foam waits for the way up.
  Place({0, -2});
  EXPECT_FALSE(foam.emitting);
  EXPECT_TRUE(bubbles.emitting);
  Place({0, 1});
  EXPECT_TRUE(foam.emitting);
  EXPECT_FALSE(bubbles.emitting);
}

TEST_F(BoatKindsTest, TheMotorsLoopFadesInOnTheVoyageFollowsItsModeAndSleepsInTheGarage) {
  auto& loop = Get<LoopSound>("Boat/Motor");
  auto& source = Get<AudioSource>("Boat/Motor");
  SceneTransition::OnMiniGameLoadStart();
  EXPECT_FALSE(source.IsEnabled());
  // The mode is chosen while the source is still off and must hold once the voyage starts.
  loop.NormalMode();
  SceneTransition::OnBoatsLoaded();
  EXPECT_TRUE(source.IsEnabled());
  // It eases from silence at the physics steps' rate, never at once.
  RunFor(0.02f);
  EXPECT_GT(source.Volume(), 0);
  EXPECT_LT(source.Volume(), 0.05f);
  RunFor(5);
  // The bounds lie just under the scene's targets: volume 0.5 in normal mode, volume 1 and pitch
  // 1.5 in fast mode. The volume approaches them gradually, hence the long runs.
  EXPECT_GT(source.Volume(), 0.4f);
  loop.FastMode();
  RunFor(10);
  EXPECT_GT(source.Volume(), 0.9f);
  EXPECT_GT(source.Pitch(), 1.4f);
  loop.DisabledMode();
  RunFor(10);
  EXPECT_LT(source.Volume(), 0.05f);
  // Disabling fades the volume but leaves the pitch as it was; the return to the garage resets it
  // to 0.
  EXPECT_GT(source.Pitch(), 1.4f);
  SceneTransition::OnMiniGameLoadStart();
  EXPECT_EQ(source.Pitch(), 0);
  EXPECT_FALSE(source.IsEnabled());
}

TEST_F(BoatKindsTest, GarageOnlyPartsAndVoyageOnlyCollidersSwitchWithTheScenes) {
  Collider& fins = Get<Collider>("Boat/Fins");
  SceneTransition::OnBoatsLoaded();
  EXPECT_FALSE(Get("Boat/Toolbox").IsActiveSelf());
  // The fins are switched off in the scene, so the voyage has to turn them on.
  EXPECT_TRUE(fins.IsEnabled());
  SceneTransition::OnMiniGameLoadStart();
  EXPECT_TRUE(Get("Boat/Toolbox").IsActiveSelf());
  EXPECT_FALSE(fins.IsEnabled());
}

TEST_F(BoatKindsTest, ASpeedZoneDrivesHarderOverSandAndGivesBackThePushItFound) {
  Place({20, 0});
  RunFor(0.1f);
  EXPECT_EQ(BoatFloat::instance->ForceFactor(), 40);
  // The boat is already in the zone when this changes, so the zone must notice sand during the
  // stay and not just on entry.
  Get<BoatDrag>("Boat").onSand = true;
  RunFor(0.1f);
  EXPECT_EQ(BoatFloat::instance->ForceFactor(), 60);
  Place({40, 0});
  RunFor(0.1f);
  // At 40 the boat is clear of the zone, which ends at 20 + 2 = 22, and the force is back at the
  // 28 given in the scene.
  EXPECT_EQ(BoatFloat::instance->ForceFactor(), 28);
}

}  // namespace
