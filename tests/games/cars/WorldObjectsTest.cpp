/*
 * Drives a car past props of the track and checks how they tilt, hum, splash, shed dust or let it
 * through, then does the same for the camera's zoom and a balloon on a rope. Scenes are short YAML
 * texts put together per test, with the car's place and speed chosen so that it meets the prop
 * within a known time. The run times in the tests follow from those numbers, so changing a size, a
 * start or a speed means working them out again.
 */
#include "games/cars/props/WorldObjects.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/Cable.h"
#include "engine/render/view/VirtualCamera.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/race/HeroAnimation.h"
#include "games/cars/race/RaceController.h"
#include "games/cars/scenes/ScenesManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A car of the game's tag and layer, without gravity, at a place and a speed.
std::string MovingCar(Vec2 at, Vec2 velocity) {
  // fmt turns the doubled braces into single ones, and the bare pairs take the place and the
  // velocity in that order.
  return fmt::format(R"(
- name: Car
  tag: Car
  layer: Cars
  position: [{}, {}]
  components:
    - Body: {{gravityScale: 0, velocity: [{}, {}]}}
    - BoxCollider: {{size: [2, 1]}}
    - CarWheel
)",
                     at.x, at.y, velocity.x, velocity.y);
}

class WorldObjectsTest : public EngineTest {
 protected:
  void Scene(std::string_view things, std::string name = "City") {
    // The hub comes first in the list, so the things after it must be list items that start at the
    // left margin.
    LoadYaml("- {name: Hub, components: [ScenesManager]}\n" + std::string(things), std::move(name));
  }
};

TEST_F(WorldObjectsTest, AThingTiltsTheCarsWayOncePerPassAndStandsUpAfter) {
  Scene(R"(
- {name: Sign, components: [BoxCollider: {trigger: true, size: [1, 4]}, AnimationObjectOnDetect: {_time: 0.5}]}
)" + MovingCar({-2, 0}, {4, 0}));
  // The car's front starts at -1 and meets the sign's edge at -0.5 after about 0.125 s, so the
  // sign is already moving at 0.3 s and near the end of its 0.5 s tilt at 0.6 s.
  RunFor(0.3f);
  auto& sign = Get<AnimationObjectOnDetect>("Sign");
  EXPECT_TRUE(sign.IsAnimating());
  RunFor(0.3f);
  EXPECT_NEAR(Get("Sign").LocalAngles().z, 10, 1.5f);
  RunFor(1.2f);
  EXPECT_FALSE(sign.IsAnimating());
  float z = Get("Sign").LocalAngles().z;
  // Upright may read as slightly above 0 or slightly below 360.
  EXPECT_TRUE(z < 0.5f || z > 359.5f) << z;
}

TEST_F(WorldObjectsTest, ABridgeHumsWhileTheCarIsOnItAndFadesInStepsAfter) {
  UseBuiltContent();
  Scene(R"(
- name: Bridge
  components:
    - BoxCollider: {trigger: true, size: [30, 4]}
    - BridgeParticlesController: {_audioClip: cars/trackprops/creak, _particles: [Dust]}
  children:
    - {name: Dust, components: [ParticleSystem: {emitting: false, rate: 10}]}
)" + MovingCar({0, 0}, {4, 0}));
  // At 4 a second the car is at about 8 by now, well inside the bridge's end at 15.
  RunFor(2);
  auto& bridge = Get<BridgeParticlesController>("Bridge");
  EXPECT_GE(bridge.Source()->Volume(), 0.8f);
  EXPECT_LE(bridge.Source()->Volume(), 0.82f);
  EXPECT_TRUE(Get<engine::ParticleSystem>("Bridge/Dust").IsEmitting());

  Get<Body>("Car").SetVelocity({40, 0});
  // The car's rear has to go from about 7 to 15, which takes 0.2 s at 40 a second.
  RunFor(0.25f);
  EXPECT_FALSE(Get<engine::ParticleSystem>("Bridge/Dust").IsEmitting());
  float afterLeaving = bridge.Source()->Volume();
  RunFor(0.1f);
  EXPECT_NEAR(bridge.Source()->Volume(), afterLeaving - 0.05f, 1e-4);
  // Losing 0.05 in 0.1 s, a volume of 0.8 is gone after 1.6 s.
  RunFor(2);
  EXPECT_EQ(bridge.Source()->Volume(), 0);
}

TEST_F(WorldObjectsTest, ACakeSplashesOnlyTheWayTheCarGoes) {
  const struct {
    float vx;
    bool left, right;
  } cases[] = {{-3, true, false}, {3, false, true}};
  for (auto c : cases) {
    // The car is placed on the side it comes from, its front 2.4 - 1 = 1.4 from the middle and so
    // just inside the cake's edge at 1.5. Neither splash plays by itself, so one that plays was
    // set off by the car.
    Scene(R"(
- name: Cake
  components: [BoxCollider: {trigger: true, size: [3, 3]}, CakeSplash: {splashLeft: Left, splashRight: Right}]
  children:
    - {name: Left, components: [ParticleSystem: {autoPlay: false, loop: false, burst: 5}]}
    - {name: Right, components: [ParticleSystem: {autoPlay: false, loop: false, burst: 5}]}
)" + MovingCar({c.vx > 0 ? -2.4f : 2.4f, 0}, {c.vx, 0}));
    RunFor(0.5f);
    EXPECT_EQ(Get<engine::ParticleSystem>("Cake/Left").IsPlaying(), c.left) << c.vx;
    EXPECT_EQ(Get<engine::ParticleSystem>("Cake/Right").IsPlaying(), c.right) << c.vx;
  }
}

// The game's racer drives through the road's cake: it splashes and the driver wears it.
TEST_F(WorldObjectsTest, TheDriverOfARacerThroughTheRoadsCakeWearsIt) {
  UseBuiltContent();
  Scene(R"(
- {template: cars/cars/CarRacer, name: Car, position: [-4, 0.92]}
- {template: cars/trackprops/Cake, name: Cake}
- {name: Road, position: [0, -0.5], components: [BoxCollider: {size: [100, 1]}]}
)");
  // The speed goes to each body under the car, so that none starts at rest and holds the others
  // back.
  for (const Ref<Body>& body : Get("Car").GetComponentsInChildren<Body>())
    body->SetVelocity({6, 0});
  EXPECT_TRUE(
      RunUntil([] { return Get<engine::ParticleSystem>("Cake/SplashRight").IsPlaying(); }, 1.5f));
  // The driver's state is given a little time of its own, as it need not change in the same step
  // as the splash.
  EXPECT_TRUE(RunUntil(
      [] { return Get<HeroAnimation>("Car/Hero").CheckCurrentAnimatorStateName(0, "Cake"); },
      0.5f));
}

TEST_F(WorldObjectsTest, ABoxShedsDustOnlyAsTheCarFallsAndAtMostTwenty) {
  const struct {
    float vy, rate;
  } cases[] = {{-0.5f, 0}, {2, 0}, {-10, 5}, {-80, 20}};
  // The rate is half the falling speed, at most 20: 10 gives 5, and 80 would give 40. Rising gives
  // none, and neither does a fall as slow as 0.5. The car is 30 away from the box, so its speed
  // alone counts and no contact is needed.
  for (auto c : cases) {
    Scene(R"(
- name: Box
  components: [BoxShake: {particles: Dust}]
  children: [{name: Dust, components: [ParticleSystem]}]
)" + MovingCar({-30, 0}, {0, c.vy}));
    Step(2);
    EXPECT_NEAR(Get<BoxShake>("Box").FallOverTime(), c.rate, 1e-3) << c.vy;
  }
}

TEST_F(WorldObjectsTest, AfterTheFinishTheBallLetsTheCarThrough) {
  Scene(R"(
- {name: Ball, components: [Body: {type: Kinematic}, CircleCollider: {radius: 0.5}, Basketball]}
)" + MovingCar({-4, 0}, {6, 0}));
  Step();
  EndOfRace::DisableComponents();
  RunFor(1.2f);
  // Unhindered, the car gets to about -4 + 6 * 1.2 = 3.2; a solid ball would stop it near -1.5,
  // its half length and the ball's radius away.
  EXPECT_GT(Get("Car").Position().x, 1);
}

TEST_F(WorldObjectsTest, ZoomingOutBringsBackTheCamerasViewAndTheSkysSize) {
  Scene(R"(
- {name: Rig, components: [VirtualCamera: {lens: {fieldOfView: 40}}]}
- {name: Sky, scale: [50, 20, 1]}
- {name: Zoom, components: [CameraScale: {virtualCamera: /Rig, fieldOfView: 90, skyTransform: /Sky, skyWidth: 80, skyHeight: 30}]}
)");
  Step();
  auto& zoom = Get<CameraScale>("Zoom");
  zoom.ZoomIn();
  // Each zoom runs over time, and the values are read after it has had 2.1 s to finish.
  RunFor(2.1f);
  EXPECT_NEAR(Get<engine::VirtualCamera>("Rig").FieldOfView(), 90, 1e-3);
  EXPECT_NEAR(Get("Sky").LocalScale().x, 80, 1e-3);
  zoom.ZoomOut();
  RunFor(2.1f);
  EXPECT_NEAR(Get<engine::VirtualCamera>("Rig").FieldOfView(), 40, 1e-3);
  EXPECT_NEAR(Get("Sky").LocalScale().x, 80, 1e-3) << "the configured size, not the start";
  EXPECT_NEAR(Get("Sky").LocalScale().y, 30, 1e-3);
}

}  // namespace

namespace {

using namespace Cars;

// A balloon upgrade on a car: the rope from the car's end to the balloon's.
constexpr std::string_view BalloonOnCar = R"(
- {{name: Hub, components: [ScenesManager]}}
- name: Car
  tag: Car
  children:
    - name: Upgrades
      children:
        - name: {}
          components: [BalloonScript: {{rotationSpeed: {}, carConnect: CarEnd, balloonConnect: BalloonEnd}}]
          children:
            - {{name: CarEnd, components: [Body: {{gravityScale: 0}}]}}
            - {{name: BalloonEnd, position: [1, 2], components: [Body: {{gravityScale: 0}}, CircleCollider: {{radius: 0.3}}]}}
            - name: Rope
              components: [Cable: {{end: ../BalloonEnd, length: 2.5}}, LineRenderer: {{width: 0.04}}]
)";

class BalloonTest : public EngineTest {
 protected:
  void Balloon(std::string_view name, float rotationSpeed) {
    // The pattern is parsed as the call runs, so a placeholder that does not fit throws here. The
    // name fills the first gap and the speed the second.
    LoadYaml(fmt::format(fmt::runtime(BalloonOnCar), name, rotationSpeed), "Garage_Standart");
    Step();
  }
};

TEST_F(BalloonTest, AB5BalloonRisesAndAStillOneNeverTurns) {
  Balloon("B5Balloon", 0);
  std::string path = "Car/Upgrades/B5Balloon/";
  // Loaded with a gravity scale of 0, so the script has set this. The two balloons here differ in
  // name alone, and the second keeps its 0.
  EXPECT_EQ(Get<Body>(path + "BalloonEnd").GravityScale(), -0.5f);
  EXPECT_EQ(Get<Body>(path + "CarEnd").Type(), engine::BodyType::Kinematic);
  // Turned by hand, it is upright again after one step, since a rotation speed of 0 holds it
  // straight.
  Get(path + "BalloonEnd").SetAngles({0, 0, 40});
  Step();
  EXPECT_NEAR(Get(path + "BalloonEnd").Angles().z, 0, 1e-3);

  Balloon("RedBalloon", 0);
  EXPECT_EQ(Get<Body>("Car/Upgrades/RedBalloon/BalloonEnd").GravityScale(), 0) << "as it was";
}

TEST_F(BalloonTest, ATurningBalloonLeansAlongItsRopeAndTheGarageHangsTheRopeAnew) {
  Balloon("RedBalloon", 5);
  std::string path = "Car/Upgrades/RedBalloon/";
  // The balloon starts sqrt(1 + 4), about 2.24, from the car's end on a rope of 2.5, so the rope
  // is a little slack at first.
  RunFor(2);
  float z = Get(path + "BalloonEnd").Angles().z;
  EXPECT_TRUE(z > 1 && z < 359) << "turned toward the car's end: " << z;

  RunFor(1);
  ScenesManager::OnGarageLoaded();
  auto& rope = Get<engine::Cable>(path + "Rope");
  EXPECT_FALSE(rope.Line()->IsEnabled()) << "hidden while it is hung anew";
  // Announcing the garage sets the balloon upright at once, before any further step.
  EXPECT_NEAR(Get(path + "BalloonEnd").Angles().z, 0, 1e-3);
  RunFor(0.15f);
  EXPECT_TRUE(rope.Line()->IsEnabled());
}

}  // namespace
