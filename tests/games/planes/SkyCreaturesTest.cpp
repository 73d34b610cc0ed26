#include "engine/physics/colliders/Collider.h"
#include "engine/render/view/VirtualCamera.h"
#include "games/planes/camera/PlaneCamera.h"
#include "games/planes/environment/FlyingEntities.h"
#include "games/planes/environment/SkyTriggers.h"
#include "games/planes/spawning/SpawnedObject.h"
#include "support/EngineTest.h"

namespace {

using namespace Planes;
using namespace Planes::Environment;

class SkyCreaturesTest : public EngineTest {};

TEST_F(SkyCreaturesTest, AStraightBodyTakesItsDirectionAtOnceAndStopsNearHome) {
  LoadYaml("[{name: Bee, components: [FlyingEntityLinear]}]");
  auto& bee = Get<FlyingEntityLinear>("Bee");
  bee.SetMode(FlyMode::FlyHome);
  bee.SetDirectionTarget({0.05f, 0});
  Step(5);
  EXPECT_TRUE(bee.Stopped());
  EXPECT_THAT(Get("Bee").Position(), IsNear(Vec3(0)));
  bee.SetDirectionTarget({3, 0});
  Step();
  EXPECT_FALSE(bee.Stopped());
  EXPECT_GT(Get("Bee").Position().x, 0);

  // Clockwise from +y; a tilt from 350 to 10 goes back through 180.
  EXPECT_FLOAT_EQ(FlyingEntityLinear::Angle({1, 0}), 90);
  EXPECT_FLOAT_EQ(FlyingEntityLinear::Angle({-1, 0}), 270);
  bee.SetMode(FlyMode::FlyAway);
  bee.SetDirectionTarget({-0.17f, 1});  // about 350
  RunFor(5);
  EXPECT_NEAR(bee.ZAngle(), 350, 1);
  bee.SetDirectionTarget({0.17f, 1});  // about 10
  bool passedHalf = false;
  for (int i = 0; i < 300; ++i) {
    Step();
    passedHalf |= std::abs(bee.ZAngle() - 180) < 5;
  }
  EXPECT_TRUE(passedHalf);
  EXPECT_NEAR(bee.ZAngle(), 10, 1);
}

TEST_F(SkyCreaturesTest, ATurningBodyHeadsItsWayAndStaysUprightHeadingLeft) {
  LoadYaml("[{name: Bird, components: [FlyingEntity: {mode: Fly}]}]");
  auto& bird = Get<FlyingEntity>("Bird");
  bird.SetDirectionTarget({-2, 0});
  RunFor(3);
  EXPECT_LT(bird.Direction().x, -0.99f);
  EXPECT_FLOAT_EQ(Get("Bird").LocalScale().y, -1);
  EXPECT_LT(Get("Bird").Position().x, -5);
  bird.SetMode(BirdMode::Slave);  // turns, but the owner moves it
  bird.SetDirectionTarget({0, 1});
  float x = Get("Bird").Position().x;
  RunFor(1);
  EXPECT_FLOAT_EQ(Get("Bird").Position().x, x);
  EXPECT_GT(bird.Direction().y, 0.5f);
}

constexpr std::string_view Plane = R"(
- name: Plane
  tag: Player
  position: [-30, 0]
  components: [Body: {type: Kinematic}, CircleCollider: {radius: 0.5}]
)";

// A wanderer keeps within its area, away from its very middle; it flees the plane for its
// fleeing time and then wanders home again.
TEST_F(SkyCreaturesTest, AJitteryCreatureFleesThePlaneAndComesBack) {
  LoadYaml(std::string(Plane) + R"(
- name: Moth
  position: [5, 5]
  components:
    - CircleCollider: {radius: 1, trigger: true}
    - FlyingEntity
    - JitteryEntity: {flyingEntity: ., areaRadius: 10, flingAwayDuration: 3}
)");
  auto& moth = Get<JitteryEntity>("Moth");
  for (int i = 0; i < 200; ++i) {
    float d = glm::distance(moth.GetPosition(), Vec2(5, 5));
    ASSERT_GE(d, 1 - 1e-4f);
    ASSERT_LE(d, 10 + 1e-4f);
  }
  RunFor(2);
  Get("Plane").SetPosition(Get("Moth").Position());
  Step(2);
  EXPECT_EQ(moth.Target(), &Get("Plane"));
  Get("Plane").SetPosition({-30, 0, 0});
  RunFor(2.5f);
  EXPECT_GT(glm::distance(Vec2(Get("Moth").Position()), Vec2(5, 5)), 15);
  RunFor(1);
  EXPECT_FALSE(moth.Target());
  RunFor(20);
  EXPECT_LT(glm::distance(Vec2(Get("Moth").Position()), Vec2(5, 5)), 14);
}

// A creature on a spawned object keeps that object in flight while it is away, for 10 s.
TEST_F(SkyCreaturesTest, AStaticCreatureFleesOnlyNearHomeAndPausesItsObject) {
  LoadYaml(std::string(Plane) + R"(
- name: Nest
  components: [SpawnedObject]
  children:
    - name: Owl
      position: [2, 0]
      components:
        - CircleCollider: {radius: 1, trigger: true}
        - FlyingEntityLinear
        - StaticEntity: {flyingEntity: ., maxOffsetDistance: 3, flingAwayDuration: 2}
)");
  auto& owl = Get<StaticEntity>("Owl");
  auto& nest = Get<Spawning::SpawnedObject>("Nest");
  Step();
  Get("Plane").SetPosition({1.5f, 0, 0});
  Step(2);
  EXPECT_EQ(owl.Target(), &Get("Plane"));
  EXPECT_TRUE(nest.PauseAway());
  Get("Plane").SetPosition({-30, 0, 0});
  RunFor(1);
  Vec3 away = Get("Owl").Position();
  EXPECT_GT(glm::distance(away, Vec3(2, 0, 0)), 3);
  // Beyond 3 from home it ignores the plane.
  Get("Plane").SetPosition(away);
  Step(2);
  Get("Plane").SetPosition({-30, 0, 0});
  RunFor(1.2f);
  EXPECT_FALSE(owl.Target());
  RunFor(8);
  EXPECT_THAT(Get("Owl").Position(), IsNear(Vec3(2, 0, 0), 0.2f));
  EXPECT_FALSE(nest.PauseAway());
}

TEST_F(SkyCreaturesTest, ABoosterGivesTurboOnceAndWarnsInTurbo) {
  LoadYaml(R"(
- name: Plane
  tag: Player
  position: [-30, 0]
  components: [Body: {type: Kinematic}, BoxCollider, PlaneBehaviour]
- name: BoostA
  components: [BoxCollider: {trigger: true}, AccelerateTarget: {accelerattionTime: 2, accelerationValue: 9}]
- name: BoostB
  position: [10, 0]
  components: [BoxCollider: {trigger: true}, AccelerateTarget: {accelerattionTime: 2, accelerationValue: 9}]
- name: Rock
  position: [20, 0]
  components: [BoxCollider, AccelerateTarget]
)");
  auto& plane = Get<PlaneBehaviour>("Plane");
  Get("Plane").SetPosition({0, 0, 0});
  Step(2);
  EXPECT_EQ(plane.Mode(), PlaneMode::Turbo);
  EXPECT_FLOAT_EQ(plane.TurboVelocity(), 9);
  RunFor(1);
  Get("Plane").SetPosition({10, 0, 0});
  Step(2);
  EXPECT_THAT(LogText(), testing::HasSubstr("Plane in turbo mode already"));
  RunFor(1.1f);
  EXPECT_EQ(plane.Mode(), PlaneMode::Autopilot);
}

// A landing, begun in turbo or not, is never flown on by a booster.
TEST_F(SkyCreaturesTest, ABoosterLeavesAPlaneThatIsLandingOrHeld) {
  LoadYaml(R"(
- name: Plane
  tag: Player
  position: [-30, 0]
  components: [Body: {type: Kinematic}, BoxCollider, PlaneBehaviour]
- name: Boost
  components: [BoxCollider: {trigger: true}, AccelerateTarget: {accelerattionTime: 2, accelerationValue: 9}]
)");
  auto& plane = Get<PlaneBehaviour>("Plane");
  Get("Plane").SetPosition({0, 0, 0});
  Step(2);
  ASSERT_EQ(plane.Mode(), PlaneMode::Turbo);
  plane.SetMode(PlaneMode::Slave);
  RunFor(2.2f);
  EXPECT_EQ(plane.Mode(), PlaneMode::Slave);

  // Nor does a booster met on the way down, or rolling in, take it back.
  for (bool rolling : {false, true}) {
    plane.SetMode(rolling ? PlaneMode::None : PlaneMode::Slave);
    plane.SetEnabled(!rolling);
    Get("Plane").SetPosition({-30, 0, 0});
    Step(2);
    Get("Plane").SetPosition({0, 0, 0});
    Step(2);
    EXPECT_NE(plane.Mode(), PlaneMode::Turbo);
  }
}

TEST_F(SkyCreaturesTest, ATeleportMovesOnlyThePlayerAndKeepsItsDepth) {
  LoadYaml(R"(
- name: Plane
  tag: Player
  position: [-30, 0, 3]
  components: [Body: {type: Kinematic}, BoxCollider]
- name: Bird
  position: [-30, 5]
  components: [Body: {type: Kinematic}, BoxCollider]
- {name: There, position: [900, 40, 7]}
- name: Gate
  components: [BoxCollider: {trigger: true}, Teleport: {to: /There}]
)");
  Get("Plane").SetPosition({0, 0, 3});
  Get("Bird").SetPosition({0, 0.5f, 0});
  Step(2);
  EXPECT_THAT(Get("Plane").Position(), IsNear(Vec3(900, 40, 3)));
  EXPECT_THAT(Get("Bird").Position(), IsNear(Vec3(0, 0.5f, 0)));
  EXPECT_THAT(LogText(), testing::HasSubstr("Can teleport only a player"));
}

// Anything sets a star off, once per spawn: it shoots off the screen downwards and bursts there.
TEST_F(SkyCreaturesTest, AFallingStarFallsOncePerSpawn) {
  Screen::Resize({1280, 720});
  LoadYaml(R"(
- {name: Camera, position: [100, 10, -10]}
- name: Stone
  position: [-30, 0]
  components: [Body: {type: Kinematic}, BoxCollider]
- name: Star
  active: false
  components: [BoxCollider: {trigger: true}, SpawnedObject, FallingStar: {star: Shine, fallDuration: 1}]
  children: [{name: Shine}]
)");
  auto& star = Get<FallingStar>("Star");
  Get<Spawning::SpawnedObject>("Star").Init(&Get("Camera"), {}, 1000, "Player");
  Get("Star").SetActive(true);
  EXPECT_THAT(Get("Shine").LocalScale(), IsNear(Vec3(0)));
  Get("Stone").SetPosition({0, 0, 0});
  Step(2);
  EXPECT_FALSE(Get<BoxCollider>("Star").IsEnabled());
  EXPECT_THAT(star.EndPosition(), IsNear(Vec2(100 - 640, 10 - 360)));
  RunFor(0.5f);
  EXPECT_GT(Get("Shine").LocalScale().x, 0.9f);
  RunFor(1);
  EXPECT_THAT(Get("Star").Position(), IsNear(Vec3(-540, -350, 0)));
  Get("Star").SetActive(false);
  EXPECT_TRUE(Get<BoxCollider>("Star").IsEnabled());
}

// With the stars starting at a quarter: none below half the height, half-way out at 0.625, all
// the way at the top; they stop drifting for a frame when the plane turns.
TEST_F(SkyCreaturesTest, StarsComeOutHighUpAndDriftAgainstThePlane) {
  LoadYaml(R"(
- name: Camera
  components: [PlaneCamera: {mMinPosition: [0, 0, 0], mMaxPosition: [0, 100, 0]}]
- name: Plane
  components: [PlaneBehaviour]
- name: Stars
  components: [StarsParticlesController: {planeCamera: /Camera, particle: Field, yToStartMove: 0.25, hidePosition: [0, 10, 0]}]
  children: [{name: Field, components: [ParticleSystem]}]
)");
  auto& stars = Get<StarsParticlesController>("Stars");
  struct Case {
    float height;
    bool shown;
    float y;
  } cases[] = {{40, false, 8}, {62.5f, true, 5}, {100, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    Get("Camera").SetPosition({0, c.height, 0});
    RunFor(0.1f);
    EXPECT_EQ(Get("Field").IsActiveSelf(), c.shown);
    EXPECT_NEAR(Get("Field").LocalPosition().y, c.y, 1e-3f);
  }
  auto& plane = Get<PlaneBehaviour>("Plane");
  plane.SetEnabled(false);
  plane.SetDirectionAndTarget({1, 0, 0});
  plane.SetVelocity(4);
  RunFor(2);
  EXPECT_GT(stars.SpeedModifier(), 5);
  EXPECT_LT(Get<ParticleSystem>("Field").velocity.x, 0);
  plane.SetDirectionAndTarget({-1, 0, 0});
  Step();
  EXPECT_FLOAT_EQ(stars.SpeedModifier(), 0);
  Step();
  EXPECT_GT(stars.SpeedModifier(), 0);
}

// The sky's catcher of touches stands in front of the whole sky: it must meet none of the sky's
// triggers, or every falling star would fall as it came and every portal would complain.
TEST_F(SkyCreaturesTest, TheSkyCatcherMeetsNothingInTheSky) {
  UseBuiltContent();
  for (std::string_view scene : {"Planes", "PlanesWorldFlight", "PlanesWorldParts"}) {
    LoadScene(scene);
    Ref<SceneObject> star = SceneObject::Create("Star");
    auto& trigger = *star->AddComponent<BoxCollider>();
    trigger.SetTrigger(true);
    EXPECT_FALSE(Get<BoxCollider>("Camera/SkyCatcher").CanMeet(trigger)) << scene;
  }
}

// Wherever the view is taken, and with the wider lens of the landing, it shows nothing below the
// ground under the road (its bottom at -10.7) nor more than a little above the ceiling (104).
TEST_F(SkyCreaturesTest, TheFlightsViewStaysInsideTheWorld) {
  UseBuiltContent();
  LoadScene("Planes");
  Ref<SceneObject> target = SceneObject::Create("Target");
  auto& rig = Get<VirtualCamera>("Camera");
  rig.SetFollow(target);
  auto& camera = Get<Camera>("Camera");
  for (float fov : {53.f, 67.f}) {
    for (float y : {-40.f, -1.2f, 50.f, 104.f, 300.f}) {
      target->SetPosition({1000, y, 0});
      rig.SetFieldOfView(fov);
      rig.Snap();
      Step();
      EXPECT_GE(camera.ViewportToPlane({0.5f, 0}).y, -10.7f) << y << " at " << fov;
      EXPECT_LE(camera.ViewportToPlane({0.5f, 1}).y, 112) << y << " at " << fov;
    }
  }
  // The landing's end lowers the box, to the ground's bottom but no further.
  target->SetPosition({0, -40, 0});
  PlaneCamera::instance->FinishTransition(target, 67, 2);
  RunFor(2.5f);
  EXPECT_NEAR(camera.ViewportToPlane({0.5f, 0}).y, -10.6f, 0.05f);
}

}  // namespace
