#include <cmath>
#include <random>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/joints/Joints.h"
#include "games/cars/ConstantsCars.h"
#include "games/cars/car/CarSounds.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/car/SleighActivator.h"
#include "games/cars/list/CarListMotion.h"
#include "games/cars/props/LoopScript.h"
#include "games/cars/race/SleighTrack.h"
#include "games/cars/scenes/ScenesManager.h"
#include "games/cars/track/TracksGenerator.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A two-wheeled car on a flat road, its engine's clips the game's own.
constexpr std::string_view Road = R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {size: 5}]
- name: Road
  position: [0, -2]
  components: [BoxCollider: {size: [400, 1], friction: 1}]
- name: Car
  tag: Car
  layer: Cars
  position: [0, 0]
  components:
    - Body: {mass: 2.5}
    - BoxCollider: {size: [3, 0.8]}
    - WheelJoint: {connectedBody: RearWheel, anchor: [-1, -0.6], frequency: 5}
    - WheelJoint: {connectedBody: FrontWheel, anchor: [1, -0.6], frequency: 5}
    - CarSounds: {startEngine: cars/sounds/start, engineNormal: cars/sounds/idle, engineAcceleration: cars/sounds/roar, acceleration: cars/sounds/go, breaks: cars/sounds/squeal, wind: cars/sounds/wind, fallSound: cars/sounds/thump}
    - CarWheel: {driveUnit: RearWheeDrive, wheels: [".:WheelJoint#1", ".:WheelJoint#2"], canDragCar: true}
    - CarMovementSimulator
  children:
    - name: RearWheel
      position: [-1, -0.6]
      components: [Body: {mass: 0.4}, CircleCollider: {radius: 0.4, friction: 1}, GetOnRoad]
    - name: FrontWheel
      position: [1, -0.6]
      components: [Body: {mass: 0.4}, CircleCollider: {radius: 0.4, friction: 1}, GetOnRoad]
)";

// A camera high over the road: a finger held on the driving side points at the sky, and never
// lifts the car.
constexpr std::string_view HighCamera = R"(
- name: Camera
  tag: MainCamera
  position: [0, 40, -10]
  components: [Camera: {size: 5}]
)";

class CarDriveTest : public EngineTest {
 protected:
  CarDriveTest() {
    UseBuiltContent();
    LoadYaml(Road, "City");
    Audio::Started().Add(this, [this](const AudioClip& clip) { heard.push_back(clip.Name()); });
    RunFor(1);  // settled on the road
  }
  ~CarDriveTest() override { Audio::Started().RemoveAllOf(this); }

  static CarWheel& Drive() { return Get<CarWheel>("Car"); }
  static engine::WheelJoint& Joint(int i) {
    return *Get("Car").GetComponents<engine::WheelJoint>().at(i);
  }
  static float Half() { return std::nearbyint(engine::Screen::Width() / 2.0f); }
  void StartEngine() {
    ScenesManager::OnTrackLoaded();
    RunFor(4.1f);
  }
  int Heard(std::string_view name) const {
    return static_cast<int>(std::ranges::count(heard, name));
  }
  // One of the game's cars, laid at a place and turn; held there while its engine starts when told.
  Ref<SceneObject> StartCar(std::string_view name, Vec3 at, float degrees = 0, bool held = false) {
    Ref<SceneObject> car = Instantiate(
        fmt::format("cars/cars/{}", name),
        {.position = at, .rotation = glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1))});
    car->GetComponent<CarWheel>()->Setup();
    auto bodies = car->GetComponentsInChildren<Body>();
    auto hold = [&](engine::BodyType type) {
      if (held)
        for (const Ref<Body>& body : bodies) body->SetType(type);
    };
    hold(engine::BodyType::Static);
    ScenesManager::OnTrackLoaded();
    RunFor(4.1f);
    hold(engine::BodyType::Dynamic);
    return car;
  }
  // A finger held on the driving side until the car is past x, for at most `seconds`.
  void DriveUntilPast(const SceneObject& car, float x, float seconds) {
    Press({Half() * 1.9f, 300});
    RunUntil([&] { return car.Position().x > x; }, seconds);
    Release({Half() * 1.9f, 300});
  }

  std::vector<std::string> heard;
};

TEST_F(CarDriveTest, TouchesDoNothingUntilTheEngineHasStarted) {
  ScenesManager::OnTrackLoaded();
  RunFor(3.5f);
  Press({engine::Screen::Width() - 2.f, 300});
  RunFor(0.3f);
  EXPECT_FALSE(Joint(0).UsesMotor());
  EXPECT_FALSE(Drive().isPressedInCamera);
  Release({engine::Screen::Width() - 2.f, 300});
  RunFor(0.6f);
  EXPECT_TRUE(Get<CarSounds>("Car").StartedEngine());
  Press({engine::Screen::Width() - 2.f, 300});
  RunFor(0.3f);
  EXPECT_TRUE(Joint(0).UsesMotor());
}

// The track's load is told twice for a load through the scene hub: one engine starts, not two.
TEST_F(CarDriveTest, ATrackLoadToldTwiceStartsOneEngine) {
  ScenesManager::OnTrackLoaded();
  ScenesManager::OnTrackLoaded();
  RunFor(4.1f);
  EXPECT_EQ(Heard("start"), 1);
  EXPECT_TRUE(Get<CarSounds>("Car").EngineRuns());
  ScenesManager::OnGarageLoad();
  Step();
  EXPECT_FALSE(Get<CarSounds>("Car").EngineRuns());
  EXPECT_FALSE(Get<CarSounds>("Car").StartedEngine());
}

// The right half drives the rear wheel up to the finger's share of the top speed; the exact
// middle does nothing; the left half reverses a car that stands.
TEST_F(CarDriveTest, TheFingersSideAndDistanceFromTheMiddleSetTheDrive) {
  StartEngine();
  struct Case {
    float share;  // of the half-width, from the middle: + right, - left
    bool motor;
    int direction;
    float limit;
  };
  for (const Case& c : {Case{0.3f, true, -1, 600}, Case{1.0f, true, -1, 2000},
                        Case{0.0f, false, -1, 2000}, Case{-0.5f, true, 1, 1000}}) {
    SCOPED_TRACE(c.share);
    Get("Car").GetComponent<Body>()->SetVelocity({0, 0});
    Vec2 finger(Half() + c.share * Half(), 300);
    Press(finger);
    RunFor(0.2f);
    EXPECT_EQ(Joint(0).UsesMotor(), c.motor);
    EXPECT_EQ(Drive().Direction(), c.direction);
    EXPECT_FLOAT_EQ(Drive().tmpMaxSpeed, c.limit);
    if (c.motor) {
      EXPECT_LE(std::abs(Joint(0).MotorSpeed()), c.limit);
      EXPECT_EQ(Joint(0).MotorSpeed() > 0, c.direction > 0);
      // Rear drive: the front wheel's motor stays off.
      EXPECT_FALSE(Joint(1).UsesMotor());
    }
    Release(finger);
    RunFor(0.1f);
    EXPECT_FALSE(Joint(0).UsesMotor());
    EXPECT_FALSE(Drive().accelerate);
  }
}

TEST_F(CarDriveTest, TheLeftHalfBrakesACarThatRollsOnAndReversesItOnceItAlmostStands) {
  StartEngine();
  Body& body = *Get("Car").GetComponent<Body>();
  Press({Half() * 1.9f, 300});
  ASSERT_TRUE(RunUntil([&] { return body.Velocity().x > 6; }, 4));
  Release({Half() * 1.9f, 300});
  Press({Half() * 0.1f, 300});
  Step(2);
  EXPECT_TRUE(Drive().breaks);
  EXPECT_EQ(Drive().Direction(), -1);
  EXPECT_EQ(Joint(0).MotorSpeed(), 0);
  EXPECT_FLOAT_EQ(Joint(0).MaxMotorTorque(), 250);
  // Held, the brake stays on until the finger lifts; pressed again at a stand, it reverses.
  RunUntil([&] { return std::abs(body.Velocity().x) < 1; }, 10);
  Release({Half() * 0.1f, 300});
  RunFor(0.5f);
  Press({Half() * 0.1f, 300});
  RunFor(0.3f);
  EXPECT_FALSE(Drive().breaks);
  EXPECT_EQ(Drive().Direction(), 1);
  EXPECT_GT(Joint(0).MotorSpeed(), 0);
}

// Off the snow, a car on skis loses its roar half as fast, even with the finger still driving.
TEST_F(CarDriveTest, OnSkisTheRoarDiesAwayHalfAsFastOffTheGround) {
  StartEngine();
  Drive().isSkiing = true;
  const AudioSource& roar = *Get<CarSounds>("Car").RoarSource();
  Vec2 finger(engine::Screen::Width() - 2.f, 300);
  Press(finger);
  RunFor(1.5f);
  ASSERT_TRUE(Drive().accelerate);
  Get("Road").SetPosition({0, -500, 0});
  Step(2);
  ASSERT_FALSE(Drive().CheckWheelOnRoad());
  ASSERT_TRUE(Drive().accelerate);
  float before = roar.Volume();
  ASSERT_GT(before, 0.3f);
  Step(30);
  EXPECT_NEAR(roar.Volume(), before * std::pow(1 - engine::Time::Delta(), 30.f), 0.02f);
}

// A slope steeper than the drive lets the car tilt would hold every car at its foot: on every
// piece a race may lay, from the spawn to the flag.
TEST_F(CarDriveTest, EveryTownsRoadFromTheStartToTheFlagIsGentleEnoughToClimb) {
  for (std::string_view town : {"City", "City_Xmas", "City_Halloween"}) {
    LoadScene(ConstantsCars::GetScenePathByName(std::string(town)));
    TracksGenerator& track = Get<TracksGenerator>("Track");
    std::vector<Ref<SceneObject>> pieces = track.trackPiceses;
    pieces.push_back(track.startTrackPiece);
    pieces.push_back(track.ownFinishTrackPiece);
    ASSERT_EQ(pieces.size(), std::string_view(town) == "City_Xmas" ? 9u : 8u);
    float from = Get("Spawn").Position().x,
          to = track.ownFinishTrackPiece->Find("Finish")->Position().x;
    for (const Ref<SceneObject>& piece : pieces) {
      ASSERT_TRUE(piece);
      const std::vector<Vec2>& road =
          piece->Find("Road")->GetComponent<engine::PolygonCollider>()->Points();
      float x = piece->Position().x;
      for (size_t i = 1; i < road.size(); ++i) {
        Vec2 a = road[i - 1] + Vec2(x, 0), b = road[i] + Vec2(x, 0);
        if (a.x < from || b.x > to || b.x <= a.x) continue;
        float degrees = std::atan(std::abs(b.y - a.y) / (b.x - a.x)) * 180 / 3.14159265f;
        EXPECT_LT(degrees, 23) << town << " " << piece->Name() << " at x " << a.x;
      }
    }
  }
}

// A car that has come to a stand in a town's pool drives out of it again: the pools hold it up no
// more than its wheels keep their grip on the bottom, and brake it no more than they can climb.
// The sledge rolls on hidden wheels under its skis, as the others do.
TEST_F(CarDriveTest, EveryCarDrivesOutOfEveryTownsPoolFromAStand) {
  struct Case {
    std::string_view town, pool;
    float out;  // past the pit, from the pit's middle
  };
  for (const Case& c : {Case{"City", "MudPool", 6.5f}, Case{"City_Xmas", "SlushPool", 6.5f},
                        Case{"City_Xmas", "IcePool", 6.5f}, Case{"City_Xmas", "Puddle", 3}}) {
    for (std::string_view name :
         {"CarDigger", "CarMixer", "CarRacer", "CarSledge", "CarTuk", "CarWater"}) {
      SCOPED_TRACE(fmt::format("{} {} {}", c.town, c.pool, name));
      // Each race draws its pieces anew, until this pool lies on the first piece, which the race
      // leaves on.
      for (int race = 0; race < 60; ++race) {
        LoadScene(ConstantsCars::GetScenePathByName(std::string(c.town)));
        RunUntil([] { return TracksGenerator::instance->IsTrackGenerated(); }, 10);
        if (Exists(c.pool) && Get(c.pool).Parent()->IsActiveSelf()) break;
      }
      SceneObject& pool = Get(c.pool);
      Ref<SceneObject> pit = pool.Parent()->Find("MudPit");
      float out = (pit ? pit->Position().x : pool.Position().x) + c.out;
      Vec3 at = pool.Position() + Vec3(0, 0.4f, 0);
      Ref<SceneObject> car = StartCar(name, at);
      DriveUntilPast(*car, out, 12);
      EXPECT_GT(car->Position().x, out);
    }
  }
}

// A pit's rim, as the towns lay it: its last stretch rises at almost 23 degrees, the most a town's
// road does. Every car stopped on it, its driven axle carrying the lesser share of the load, climbs
// out from a stand.
TEST_F(CarDriveTest, EveryCarClimbsOutOfAPitFromAStandOnItsRim) {
  constexpr std::string_view Pit = R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {size: 5}]
- name: Road
  components:
    - PolygonCollider:
        concave: true
        friction: 1
        points: [[10, -3.6], [18, -3.6], [19, -3.55], [20, -3.39], [21, -3.13], [21.5, -2.97],
                 [22, -2.8], [22.5, -2.61], [23, -2.41], [23.5, -2.21], [24, -2], [30, -2],
                 [30, -12], [10, -12]]
)";
  for (std::string_view name :
       {"CarDigger", "CarMixer", "CarRacer", "CarSledge", "CarTuk", "CarWater"}) {
    SCOPED_TRACE(name);
    LoadYaml(Pit, "City");
    // Held where it stopped while the engine starts.
    Ref<SceneObject> car = StartCar(name, Vec3(22.3f, -1.75f, 0), 21, true);
    DriveUntilPast(*car, 25, 10);
    EXPECT_GT(car->Position().x, 25);
  }
}

// The ghost car on a flat road, as the cave's road runs, and a car come down on it from a bounce,
// laid as such cars were seen to stop: nose up with its belly on the ghost's top and its front
// wheel beside, its driven wheel in the air, at two heights; level on the ghost's crown, a wheel
// hanging either side; nose down over its far side. A held finger drives it off and along the road.
TEST_F(CarDriveTest, ACarThatComesDownOnTheGhostCarDrivesOffIt) {
  const std::string Ghost = std::string(HighCamera) + R"(
- name: Road
  components: [PolygonCollider: {concave: true, friction: 1, points: [[-20, -2], [60, -2], [60, -12], [-20, -12]]}]
- {template: cars/trackprops/GhostCar, name: Ghost, position: [0, -2]}
)";
  struct Pose {
    float x, y, degrees;  // of the car, from the ghost's foot
  };
  for (Pose pose :
       {Pose{-0.6f, 2.05f, 18}, Pose{-0.52f, 1.9f, 22}, Pose{0, 2.05f, 0}, Pose{0.3f, 2.2f, -10}}) {
    SCOPED_TRACE(fmt::format("{} {} {}", pose.x, pose.y, pose.degrees));
    LoadYaml(Ghost, "City_Halloween");
    Ref<SceneObject> car = StartCar("CarRacer", Vec3(pose.x, pose.y - 2, 0), pose.degrees, true);
    DriveUntilPast(*car, 12, 15);
    EXPECT_GT(car->Position().x, 12);
  }
}

// The spooky town's cave, its trampoline and the ghost car, driven through with a held finger a
// hundred times, from here and there along its start and with frames as long as a busy machine
// draws them: the car leaves the piece every time.
TEST_F(CarDriveTest, AHeldFingerAlwaysDrivesTheCarThroughTheCave) {
  const std::string Cave = std::string(HighCamera) + R"(
- {template: cars/track/CityCave, name: Cave}
- name: NextRoad
  components: [PolygonCollider: {friction: 1, points: [[36.5, -2], [60, -2], [60, -12], [36.5, -12]]}]
)";
  std::mt19937 random(7);
  std::uniform_real_distribution<float> start(2, 6), engine(0.5f, 4.5f);
  std::uniform_real_distribution<double> frame(1.0 / 60, 1.0 / 12);
  for (int run = 0; run < 100; ++run) {
    SCOPED_TRACE(run);
    LoadYaml(Cave, "City_Halloween");
    Ref<SceneObject> car =
        Instantiate("cars/cars/CarRacer", {.position = Vec3(start(random), -1, 0)});
    car->GetComponent<CarWheel>()->Setup();
    ScenesManager::OnTrackLoaded();
    // The finger goes down while the engine starts, or just after.
    RunFor(engine(random));
    Press({Half() * 1.9f, 300});
    for (double ran = 0; car->Position().x < 44 && ran < 30;) {
      double seconds = frame(random);
      Loop().Step(seconds);
      ran += seconds;
    }
    Release({Half() * 1.9f, 300});
    ASSERT_GT(car->Position().x, 44) << "stopped by the ghost at " << Get("GhostCar").Position().x;
  }
}

TEST_F(CarDriveTest, AFingerOnTheCarLiftsItOnTheSpringWithinItsSpeeds) {
  StartEngine();
  engine::Camera& camera = *Camera::Main();
  Vec2 onCar(camera.WorldToScreen(Get("Car").Position()));
  Press(onCar);
  Step(2);
  ASSERT_TRUE(Drive().isDragging());
  // The finger runs far ahead; the car follows no faster than its limits allow.
  Vec3 start = Get("Car").Position();
  double began = engine::Time::Now();
  for (int i = 0; i < 30; ++i) MoveFinger(onCar + Vec2(i * 30.f, i * 20.f));
  float seconds = static_cast<float>(engine::Time::Now() - began);
  Vec3 moved = Get("Car").Position() - start;
  EXPECT_LE(moved.x, 35 * seconds * 1.1f);
  EXPECT_LE(moved.y, 20 * seconds * 1.1f);
  EXPECT_GT(moved.y, 1);
  EXPECT_FLOAT_EQ(Joint(1).Frequency(), 25);
  Release(onCar + Vec2(870, 580));
  Step(2);
  EXPECT_FALSE(Drive().isDragging());
  EXPECT_FLOAT_EQ(Joint(1).Frequency(), 5);
}

TEST_F(CarDriveTest, ComingBackFromAPauseDropsTheLiftedCar) {
  StartEngine();
  Vec2 onCar(Camera::Main()->WorldToScreen(Get("Car").Position()));
  Press(onCar);
  Step(2);
  ASSERT_TRUE(Drive().isDragging());
  Loop().SetPaused(true);
  Loop().SetPaused(false);
  EXPECT_FALSE(Drive().isDragging());
  Release(onCar);
}

// A car that the garage stands up on every visit turns its wheels as far on the second.
TEST_F(CarDriveTest, SettingTheSimulatorUpAgainListsEachWheelOnce) {
  auto& simulator = Get<CarMovementSimulator>("Car");
  simulator.Initialize();
  simulator.Initialize();
  EXPECT_EQ(simulator.Wheels().size(), 2u);
  Quat before = Get("RearWheel").LocalRotation();
  simulator.RotateWheels(0.5f);
  float turned = glm::degrees(glm::angle(Get("RearWheel").LocalRotation() * glm::inverse(before)));
  EXPECT_NEAR(turned, 50, 0.1);
}

// Rocked hard by a fling of the row, a car tips up onto its wheels and no further: it is never
// thrown up off the road.
TEST_F(CarDriveTest, TheListHoldsACarToItsPlaceAndItsRockingWithinAbout17Degrees) {
  auto& simulator = Get<CarMovementSimulator>("Car");
  simulator.Initialize();
  Body& body = *Get("Car").GetComponent<Body>();
  const float rest = Get("Car").Position().y;
  float highest = rest;
  for (int i = 0; i < 30; ++i) {
    simulator.Torque(CarSimulationDirection::Front, 3000);
    body.AddForce({200, 0});
    Step();
    highest = std::max(highest, Get("Car").Position().y);
  }
  EXPECT_NEAR(Get("Car").LocalPosition().x, 0, 1e-3);
  EXPECT_LE(std::abs(Get("Car").LocalRotation().z), 0.1501f);
  EXPECT_LT(highest - rest, 1.0f);
}

TEST_F(CarDriveTest, TheLoopTakesOnlyACarThatMovesRightAndPushesASlowOne) {
  LoadYaml(std::string(Road) + R"(
- name: Loop
  components:
    - PolygonCollider: {enabled: false, points: [[10, 0], [11, 0], [11, 1]]}
    - PolygonCollider: {enabled: false, points: [[20, 0], [21, 0], [21, 1]]}
    - LoopScript: {firstPc: ".:PolygonCollider#1", secondPc: ".:PolygonCollider#2"}
)",
           "City");
  auto& loop = Get<LoopScript>("Loop");
  Body& body = *Get("Car").GetComponent<Body>();
  body.SetVelocity({-3, 0});
  loop.EnterLoop();
  EXPECT_FALSE(loop.InLoop());
  loop.ExitLoop();
  EXPECT_TRUE(Drive().IsEnabled());
  body.SetVelocity({3, 0});
  loop.EnterLoop();
  ASSERT_TRUE(loop.InLoop());
  EXPECT_FALSE(Drive().IsEnabled());
  EXPECT_TRUE(Drive().accelerate);
  Step();
  EXPECT_GT(body.Velocity().x, 5);
  loop.ChangeCollider();
  EXPECT_TRUE(Get("Loop").GetComponents<PolygonCollider>()[1]->IsEnabled());
  loop.ExitLoop();
  EXPECT_FALSE(loop.InLoop());
  EXPECT_TRUE(Drive().IsEnabled());
  EXPECT_FALSE(Get("Loop").GetComponents<PolygonCollider>()[1]->IsEnabled());
}

// One that falls off inside the loop, and never reaches its exit, is given back to the child.
TEST_F(CarDriveTest, ACarThatNeverLeavesTheLoopGetsItsDriveBack) {
  LoadYaml(std::string(Road) + R"(
- name: Loop
  components:
    - PolygonCollider: {enabled: false, points: [[10, 0], [11, 0], [11, 1]]}
    - PolygonCollider: {enabled: false, points: [[20, 0], [21, 0], [21, 1]]}
    - LoopScript: {firstPc: ".:PolygonCollider#1", secondPc: ".:PolygonCollider#2"}
)",
           "City");
  auto& loop = Get<LoopScript>("Loop");
  Get("Car").GetComponent<Body>()->SetVelocity({8, 0});
  loop.EnterLoop();
  RunFor(3);
  EXPECT_TRUE(loop.InLoop());
  RunFor(1.5f);
  EXPECT_FALSE(loop.InLoop());
  EXPECT_TRUE(Drive().IsEnabled());
}

// On the snowy track a car with two or four wheels gets runners on its first two, a three-wheeler
// on all three; leaving the track takes them off.
TEST_F(CarDriveTest, SnowRunnersGoOnTheFirstTwoWheelsOrOnAllThree) {
  auto& activator = *Get("Car").GetOrAddComponent<CarWheelSleighActivator>();
  activator.AddSleighTracks();
  EXPECT_EQ(activator.RunnerCount(), 2);
  for (const char* point : {"RearWheel/front", "RearWheel/back"}) {
    EXPECT_TRUE(Get(point).GetComponent<SleighFixRotation>() &&
                Get(point).GetComponent<GizmoPoint>());
  }
  activator.AddSleighTracks();
  EXPECT_EQ(Get("RearWheel").GetComponents<SleighTrack>().size(), 1u);
  activator.RemoveSleighTracks();
  Step();
  EXPECT_EQ(activator.RunnerCount(), 0);
  EXPECT_FALSE(Get("RearWheel").GetComponent<SleighTrack>());
  EXPECT_FALSE(Get("RearWheel").Find("front"));
  // A third wheel, whose body stands in the middle, gets its own.
  Drive().wheels.insert(Drive().wheels.begin() + 1, Drive().wheels[0]);
  activator.AddSleighTracks();
  EXPECT_EQ(activator.RunnerCount(), 3);
}

}  // namespace
