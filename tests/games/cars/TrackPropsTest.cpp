/*
 * Sends a car without gravity past the props of the track and checks what each does to the car, to
 * itself and to the sounds that start. The Scene helper joins a hub, a sound player, the props
 * under test and the car into one YAML scene, and the car's start and speed set the moment they
 * meet. Physics then runs by itself while the test waits and reads, stepping in where a speed has
 * to change or an event such as the track's load has to be raised. The dragging tests build on the
 * same helper and add a camera, loose boxes and a finger.
 */
#include "games/cars/race/TrackProps.h"
#include "games/cars/track/FollowPoint.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "games/cars/TwoWheelCar.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/garage/Wheels.h"
#include "games/cars/race/DraggableObjects.h"
#include "games/cars/race/HeroAnimation.h"
#include "games/cars/race/RaceController.h"
#include "games/cars/scenes/ScenesManager.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A car of the game's tag and layer, without gravity, that drives in from the left at a speed.
constexpr std::string_view Car = R"(
- name: Car
  tag: Car
  layer: Cars
  position: [{x}, 0]
  components:
    - Body: {{gravityScale: 0, velocity: [{vx}, 0]}}
    - BoxCollider: {{size: [2, 1]}}
    - CarWheel
)";

// `heard` lists the clips started since the scene was last loaded, repeats included, so a test can
// check that a sound came exactly once.
class TrackPropsTest : public EngineTest {
 protected:
  TrackPropsTest() {
    UseBuiltContent();
    engine::Audio::Started().Add(this,
                                 [this](const AudioClip& clip) { heard.push_back(clip.Name()); });
  }
  // The listener captures this fixture, so it has to be removed under the same key before the
  // fixture is gone.
  ~TrackPropsTest() override { engine::Audio::Started().RemoveAllOf(this); }

  // The props are joined in as they are, so their braces are single unless a test formats them
  // itself first. The car's text begins with a line break, so the props need not end with one.
  void Scene(std::string_view props, float carX, float carVx, std::string name = "City") {
    LoadYaml(fmt::format("- {{name: Hub, components: [ScenesManager]}}\n"
                         "- {{name: Sounds, components: [AudioSource, Cars.SoundsPlayer]}}\n") +
                 std::string(props) +
                 fmt::format(fmt::runtime(Car), fmt::arg("x", carX), fmt::arg("vx", carVx)),
             std::move(name));
    // Whatever started while the scene was loading does not count.
    heard.clear();
  }
  Body& CarBody() { return Get<Body>("Car"); }
  void PassPennant(float vx, float toward);
  int Heard(std::string_view clip) const { return std::ranges::count(heard, clip); }

  std::vector<std::string> heard;
};

TEST_F(TrackPropsTest, AStarIsCaughtOnceWithItsSoundAndBurstAndGoesThreeSecondsLater) {
  // The car's front starts at -3 + 1 = -2 and reaches the star's middle after a third of a second.
  Scene("- {template: cars/trackprops/Star, name: Star, position: [0, 0]}", -3, 6);
  RunFor(1);
  auto& star = Get<Cars::Track::StarOnRoad>("Star");
  EXPECT_TRUE(star.IsCatched());
  EXPECT_TRUE(Get<engine::ParticleSystem>("Star/Burst").IsPlaying());
  EXPECT_EQ(Heard("star"), 1);

  // Back through it: nothing more.
  CarBody().SetVelocity({-6, 0});
  RunFor(1);
  EXPECT_EQ(Heard("star"), 1);
  // Now 3.5 s after the start and a little over three after the catch, so the star has to be gone.
  RunFor(1.5f);
  EXPECT_FALSE(Exists("Star"));
}

TEST_F(TrackPropsTest, AStarSwitchedOffAndOnWithItsPieceRocksAgain) {
  // The car stands at -30, out of the way; this is about the piece alone.
  Scene("- {name: Piece, children: [{template: cars/trackprops/Star, name: Star}]}", -30, 0);
  Step(2);
  SceneObject& art = Get("Piece/Star/Art");
  EXPECT_TRUE(Tweens::IsTweening(art));
  Get("Piece").SetActive(false);
  EXPECT_FALSE(Tweens::IsTweening(art));
  Get("Piece").SetActive(true);
  Step();
  EXPECT_TRUE(Tweens::IsTweening(art));
  // A running tween could still leave the art where it is, so the angle itself has to change.
  float angle = art.LocalAngles().z;
  RunFor(0.3f);
  EXPECT_NE(art.LocalAngles().z, angle) << "it rocks";
}

TEST_F(TrackPropsTest, ASpeedPadPushesOnlyACarGoingForwardAndThenRestsASecond) {
  const struct {
    float vx;
    bool pushed;
  } cases[] = {{4, true}, {-4, false}};
  for (auto c : cases) {
    Scene("- {template: cars/trackprops/SpeedPad, name: Pad}", c.vx > 0 ? -2.5f : 2.5f, c.vx);
    RunFor(0.4f);
    auto& pad = Get<SpeedUps>("Pad");
    // The reversing car uses the pad up as well: it gets no push and no sound, but the pad rests
    // all the same.
    EXPECT_FALSE(pad.CanSpeed()) << c.vx;
    EXPECT_EQ(std::abs(CarBody().Velocity().x) > std::abs(c.vx) + 1, c.pushed) << c.vx;
    EXPECT_EQ(Heard("boost"), c.pushed ? 1 : 0) << c.vx;
    // 0.4 + 0.9 = 1.3 s after the start, so the second of rest is over for both directions.
    RunFor(0.9f);
    EXPECT_TRUE(pad.CanSpeed()) << c.vx;
  }
}

// The pennant swings hard toward `toward` as the car passes at `vx`, flaps, and flutters back.
void TrackPropsTest::PassPennant(float vx, float toward) {
  Scene("- {template: cars/trackprops/Pennant, name: Flag}", vx < 0 ? 1.3f : -0.2f, vx);
  auto& flag = Get<CurveFlags>("Flag");
  // The flag rests at 0.5, with 1 fully right and 0 fully left. The loop keeps the value farthest
  // from rest on either side, so one helper serves both directions.
  float farthest = 0.5f;
  for (int i = 0; i < 27; ++i) {
    Step();
    if (std::abs(flag.Value() - 0.5f) > std::abs(farthest - 0.5f)) farthest = flag.Value();
  }
  EXPECT_NEAR(farthest, toward, 0.02f);
  EXPECT_EQ(Heard("flap"), 1);
  int crossings = 0;
  bool above = flag.Value() > 0.5f;
  for (int i = 0; i < 180; ++i) {
    Step();
    // A crossing counts when the value changes sides by more than 0.001, so that tiny movements
    // round the rest position are not taken for flutter.
    if (std::abs(flag.Value() - 0.5f) > 1e-3 && (flag.Value() > 0.5f) != above) {
      above = !above;
      ++crossings;
    }
  }
  EXPECT_NEAR(flag.Value(), 0.5f, 1e-3);
  // The animator has to get the same value, as that is what moves the picture.
  EXPECT_NEAR(Get<engine::Animator>("Flag").GetFloat("value"), 0.5f, 1e-3);
  EXPECT_GT(crossings, 4) << "it flutters";
}

TEST_F(TrackPropsTest, APennantSwingsRightAsTheCarDrivesRightAndFluttersBackToRest) {
  PassPennant(5, 1);
}

TEST_F(TrackPropsTest, APennantSwingsLeftAsTheCarReversesPast) { PassPennant(-5, 0); }

TEST_F(TrackPropsTest, AKnockedObstacleLeavesItsPieceFliesOffAndGoesOnceFallen) {
  // The crate's speed just after the car hits it, flung or only pushed.
  auto knock = [this](bool flung) {
    Scene(fmt::format(R"(
- name: Piece
  children:
    - {{template: cars/trackprops/Crate, name: Crate, components: [CollisionObject: {{addForceOnCollide: {}}}]}}
- {{name: Floor, position: [0, -0.65], components: [BoxCollider: {{size: [100, 0.1]}}]}}
)",
                      flung),
          -3, 8);
    RunFor(0.25f);
    return Get<Body>("Crate").Velocity().x;
  };
  float pushed = knock(false);
  // The flung run comes second on purpose: its scene stays loaded, and the checks below look at
  // that crate.
  float flung = knock(true);
  // The car, as heavy as the crate, keeps about half its speed; the crate gets that on top.
  EXPECT_GT(flung, pushed + 3) << "the car's speed as an impulse";

  SceneObject& crate = Get("Crate");
  EXPECT_TRUE(crate.GetComponent<CollisionObject>()->Collided());
  // Taken out of its piece, the crate no longer goes off when the piece does.
  EXPECT_EQ(crate.Parent(), nullptr);
  EXPECT_EQ(Heard("knock"), 1);

  Ref<SceneObject> kept = crate;
  // Kinematic, so that gravity and contacts leave it at -60 while its time runs out.
  crate.GetComponent<Body>()->SetType(engine::BodyType::Kinematic);
  crate.SetPosition({0, -60, 0});
  RunFor(3.1f);
  EXPECT_FALSE(kept);
}

TEST_F(TrackPropsTest, AtTheFinishTheCarPassesThroughEveryObstacle) {
  Scene(R"(
- {name: Crate, components: [Body: {type: Kinematic}, BoxCollider: {size: [1, 1]}, CollisionObject]}
)",
        -4, 6);
  Step();
  // Static, so the scene needs no finish of its own.
  EndOfRace::DisableComponents();
  RunFor(1.2f);
  EXPECT_FALSE(Get<CollisionObject>("Crate").Collided());
  // A crate that still collided would stop the car at -0.5 - 1 = -1.5. Unhindered it gets from -4
  // to about -4 + 6 * 1.2 = 3.2.
  EXPECT_GT(CarBody().Object().Position().x, 1);
}

// What the car may push along the road to the finish, held there before the winner's block, lets
// the car on to its end point.
TEST_F(TrackPropsTest, AtTheFinishTheCarPassesThroughWhatItPushedAlong) {
  for (const char* prop : {"GhostCar", "Crate", "Ball"}) {
    SCOPED_TRACE(prop);
    // The body is made kinematic, so the car cannot shove the prop aside: it gets past 1 only if
    // the two no longer collide.
    Scene(fmt::format("- {{template: cars/trackprops/{}, name: Prop, components: [Body: {{type: "
                      "Kinematic}}]}}\n",
                      prop),
          -4, 6);
    Step();
    EndOfRace::DisableComponents();
    RunFor(1.2f);
    EXPECT_GT(CarBody().Object().Position().x, 1);
  }
}

TEST_F(TrackPropsTest, BumpsOfSeveralWheelsWithinTheGapPlayOnce) {
  // The ground's top is at 0.5 and each circle falls at 6. FrontWheel touches after (1.2 - 0.4 -
  // 0.5) / 6 = 0.05 s and RearWheel after 0.075 s, within one gap. Late and LateWheel both land
  // after 3.3 / 6 = 0.55 s, but only the second is named as a wheel.
  Scene(R"(
- name: Gravel
  components:
    - BoxCollider: {size: [20, 1]}
    - Vehicles.Sound: {clips: [cars/trackprops/bump1, cars/trackprops/bump2]}
    - OffRoadSound
- {name: FrontWheel, position: [0, 1.2], components: [Body: {velocity: [0, -6], gravityScale: 0}, CircleCollider: {radius: 0.4}]}
- {name: RearWheel, position: [2, 1.35], components: [Body: {velocity: [0, -6], gravityScale: 0}, CircleCollider: {radius: 0.4}]}
- {name: Late, position: [4, 4.2], components: [Body: {velocity: [0, -6], gravityScale: 0}, CircleCollider: {radius: 0.4}]}
- {name: LateWheel, position: [6, 4.2], components: [Body: {velocity: [0, -6], gravityScale: 0}, CircleCollider: {radius: 0.4}]}
)",
        -30, 0);
  RunFor(0.3f);
  // Either clip may be picked, so the two counts are added.
  EXPECT_EQ(Heard("bump1") + Heard("bump2"), 1);
  RunFor(0.5f);
  EXPECT_EQ(Heard("bump1") + Heard("bump2"), 2)
      << "a wheel after the gap; what is not a wheel never bumps";
}

TEST_F(TrackPropsTest, RoughGroundPullsWheelsDownAndShakesTheDriverOnlyWhenFast) {
  for (float speed : {5.f, 20.f}) {
    // Gravity is off for both circles, so any downward speed comes from the rough zone. They move
    // at the same speed three units apart and do not meet.
    Scene(fmt::format(R"(
- name: Driver
  components:
    - Animator: {{machine: {{states: {{Idle: {{seconds: 1, loop: true}}, BadRoad: {{seconds: 5}}}}}}}}
    - HeroAnimation
- {{name: Rough, components: [BoxCollider: {{trigger: true, size: [200, 4]}}, OffRoad: {{forceDown: -30}}]}}
- {{name: RearWheel, components: [Body: {{gravityScale: 0, mass: 1, velocity: [{0}, 0]}}, CircleCollider: {{radius: 0.4}}, WheelDropCell]}}
- {{name: Ball, position: [3, 0], components: [Body: {{gravityScale: 0, mass: 1, velocity: [{0}, 0]}}, CircleCollider: {{radius: 0.4}}]}}
)",
                      speed),
          -30, 0);
    RunFor(0.5f);
    EXPECT_LT(Get<Body>("RearWheel").Velocity().y, -5) << speed;
    EXPECT_EQ(Get<Body>("Ball").Velocity().y, 0) << "only wheels";
    // BadRoad lasts five seconds, so it is still playing at this check if it began at all.
    EXPECT_EQ(Get<HeroAnimation>("Driver").CheckCurrentAnimatorStateName(0, "BadRoad"), speed > 15)
        << speed;
  }
}

// The car's body and both its wheels come by the penguin one after the other: one honk a pass.
TEST_F(TrackPropsTest, APenguinByTheRoadHonksOnceAsTheWholeCarGoesBy) {
  Scene(R"(
- {template: cars/trackprops/Penguin, name: Penguin, position: [0, -1]}
- {name: FrontWheel, layer: Cars, position: [-12, -0.5], components: [Body: {gravityScale: 0, velocity: [8, 0]}, CircleCollider: {radius: 0.4}]}
- {name: RearWheel, layer: Cars, position: [-14, -0.5], components: [Body: {gravityScale: 0, velocity: [8, 0]}, CircleCollider: {radius: 0.4}]}
)",
        -13, 8);
  // 8 * 2.2 = 17.6 units, which takes even the rear wheel from -14 to 3.6, well past the penguin.
  RunFor(2.2f);
  EXPECT_EQ(Heard("honk"), 1);
}

TEST_F(TrackPropsTest, TheGhostCarsLooksFollowItsSpeed) {
  Scene(R"(
- name: Ghost
  components:
    - Body: {gravityScale: 0}
    - Animator: {machine: {parameters: {EyeBlink: bool, IsMoving: bool, IsFast: bool}, states: {Rest: {}}}}
    - GhostCar
)",
        -30, 0);
  // Raised by hand, as the scene is put together here and not loaded as a track.
  ScenesManager::OnTrackLoaded();
  auto& animator = Get<engine::Animator>("Ghost");
  auto& body = Get<Body>("Ghost");
  // Each speed in turn, half a second apart: what it looks then.
  const struct {
    float speed;
    bool moving, fast;
  } steps[] = {{1, false, false}, {10, true, false},  {25, true, true},
               {10, true, true},  {2.5f, true, true}, {1, false, false}};
  for (auto s : steps) {
    // Driven to the left, so the speed has to be judged by its size and not by its sign.
    body.SetVelocity({-s.speed, 0});
    RunFor(0.55f);
    EXPECT_EQ(animator.GetBool("IsMoving"), s.moving) << s.speed;
    EXPECT_EQ(animator.GetBool("IsFast"), s.fast) << s.speed;
  }
}

// Its piece comes on long after the track has loaded.
TEST_F(TrackPropsTest, AGhostCarSwitchedOnLaterOnTheTrackStillAnimates) {
  Scene(R"(
- name: Ghost
  active: false
  components:
    - Body: {gravityScale: 0, velocity: [8, 0]}
    - Animator: {machine: {parameters: {IsMoving: bool, IsFast: bool}, states: {Rest: {}}}}
    - GhostCar
)",
        -30, 0);
  ScenesManager::OnTrackLoaded();
  RunFor(1);
  // The ghost was inactive when the track's load was announced, so it has to find out by itself
  // that the race is on.
  Get("Ghost").SetActive(true);
  RunFor(0.6f);
  EXPECT_TRUE(Get<engine::Animator>("Ghost").GetBool("IsMoving"));
}

TEST_F(TrackPropsTest, TheFollowPointRidesWithTheCarAndLeavesItWithTheRace) {
  LoadYaml(std::string(fmt::format(fmt::runtime(Car), fmt::arg("x", 0), fmt::arg("vx", 0))) +
               "- {name: Point, position: [-3, 2], components: [FollowPoint]}\n",
           "City");
  SceneObject& car = Get("Car");
  // The car has to outlive the change of scene, or there would be nothing left to look at for what
  // the race hung on it.
  car.KeepAcrossScenes();
  Step(2);
  ASSERT_TRUE(FollowPoint::Instance);
  EXPECT_EQ(Get("Point").Parent(), &car);
  car.SetPosition({10, 0, 0});
  // The point keeps its offset from the car: 10 - 3 = 7.
  EXPECT_NEAR(Get("Point").Position().x, 7, 1e-4);

  LoadYaml("- name: Garage\n", "Garage_Standart");
  Step();
  EXPECT_FALSE(FollowPoint::Instance);
  EXPECT_EQ(car.ChildCount(), 0) << "nothing of the race stays on the car";
}

// --- Dragging the loose things ---

class DraggableObjectsTest : public TrackPropsTest {
 protected:
  // Box and Rock differ in their tag, the one thing that lets a finger take hold of Box. They lie
  // two units either side of the car, clear of its half width of 1, and without gravity they stay
  // there. `extra` adds more objects to the list.
  void DragScene(std::string_view extra = "") {
    Scene(fmt::format(R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {{orthographic: true, size: 5}}]
- {{name: Race, components: [DraggableObjects]}}
- {{name: Box, tag: Dragable, position: [2, 0], components: [Body: {{gravityScale: 0}}, BoxCollider: {{size: [1, 1]}}]}}
- {{name: Rock, position: [-2, 0], components: [Body: {{gravityScale: 0}}, BoxCollider: {{size: [1, 1]}}]}}
{}
)",
                      extra),
          0, 0);
    Step();
  }
  // Goes through the main camera, so a press lands on the object whatever the size of the screen.
  static Vec2 ScreenOf(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }
  DraggableObjects& Drag() { return Get<DraggableObjects>("Race"); }
};

TEST_F(DraggableObjectsTest, ALooseThingFollowsTheFingerAndTheCarDoesNotHearItUntilRelease) {
  DragScene();
  Press(ScreenOf({2, 0, 0}));
  Step();
  EXPECT_TRUE(Drag().isDragging);
  EXPECT_FALSE(CarWheel::instance->isInteractive);
  MoveFinger(ScreenOf({3, 2, 0}));
  // The box is pulled along by a joint and not put under the finger, so it gets time to arrive and
  // a tolerance of 0.3.
  RunFor(1.5f);
  EXPECT_NEAR(Get("Box").Position().x, 3, 0.3f);
  EXPECT_NEAR(Get("Box").Position().y, 2, 0.3f);
  Release(ScreenOf({3, 2, 0}));
  Step();
  EXPECT_FALSE(Drag().isDragging);
  EXPECT_TRUE(CarWheel::instance->isInteractive);
  // A joint left behind would go on holding the box to the last place of the finger.
  EXPECT_FALSE(Get("Box").GetComponent<engine::TargetJoint>());
}

TEST_F(DraggableObjectsTest, WhatIsNotTaggedStaysAndTheFinishEndsADrag) {
  DragScene();
  Press(ScreenOf({-2, 0, 0}));
  Step();
  EXPECT_FALSE(Drag().isDragging);
  Release(ScreenOf({-2, 0, 0}));
  Step();

  Press(ScreenOf({2, 0, 0}));
  Step();
  ASSERT_TRUE(Drag().isDragging);
  // The finger is still down here. The car must answer again at once, without a release or another
  // frame; the joint is looked for one frame later.
  Drag().DisableDragging();
  Drag().SetEnabled(false);
  EXPECT_TRUE(CarWheel::instance->isInteractive);
  Step();
  EXPECT_FALSE(Get("Box").GetComponent<engine::TargetJoint>());
}

TEST_F(DraggableObjectsTest, NothingIsDraggedWhileTheLoadingScreenIsUp) {
  DragScene("- {name: Loading, components: [GlobalSceneManager, Cars.LoadingScreen]}");
  ASSERT_TRUE(GlobalSceneManager::Instance);
  // Set by hand in place of a real load. The press is the one that takes hold of Box in the first
  // dragging test, so the flag alone makes the difference.
  GlobalSceneManager::Instance->IsLoadingScreenHidden = false;
  Press(ScreenOf({2, 0, 0}));
  Step();
  EXPECT_FALSE(Drag().isDragging);
}

// The game's drive on a flat road, its engine started, and a crate ahead where a finger drives.
TEST_F(DraggableObjectsTest, AFingerOnALooseThingNeverDrivesTheCar) {
  LoadYaml(R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {orthographic: true, size: 5}]
- {name: Race, components: [DraggableObjects]}
- {name: Road, position: [0, -2], components: [BoxCollider: {size: [400, 1], friction: 1}]}
- {name: Crate, tag: Dragable, position: [5, 0], components: [Body: {gravityScale: 0}, BoxCollider: {size: [1, 1]}]}
)" + TwoWheelCar(", driveUnit: RearWheeDrive, canDragCar: true", "    - CarSounds\n",
                 ", GetOnRoad"),
           "City");
  RunFor(1);
  ScenesManager::OnTrackLoaded();
  // Time for the engine to start after the track's load; before that a car standing still would
  // prove nothing.
  RunFor(4.1f);
  Press(ScreenOf({5, 0, 0}));
  RunFor(1.5f);
  EXPECT_TRUE(Get<DraggableObjects>("Race").isDragging);
  // The crate is held where a press would otherwise drive, so the car may only tremble on its
  // springs.
  EXPECT_LT(std::abs(Get<Body>("Car").Velocity().x), 0.3f);
  Release(ScreenOf({5, 0, 0}));
  Step();

  // The same finger on the road drives.
  Press(ScreenOf({5, -3, 0}));
  RunFor(1.5f);
  EXPECT_GT(Get<Body>("Car").Velocity().x, 1);
}

}  // namespace
