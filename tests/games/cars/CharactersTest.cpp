#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/renderers/SortingGroup.h"
#include "games/cars/car/CarEffects.h"
#include "games/cars/car/CarSounds.h"
#include "games/cars/characters/Characters.h"
#include "games/cars/race/RaceController.h"
#include "games/cars/scenes/ScenesManager.h"
#include "games/cars/track/FollowPoint.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A bare car that a test moves by hand, and the race's follow point riding 2 above it.
constexpr std::string_view Car = R"(
- name: Car
  tag: Car
  layer: Cars
  components: [{Body: {type: Kinematic}}, {BoxCollider: {size: [2, 1]}}, CarWheel]
- {name: FollowPoint, position: [0, 2], components: [FollowPoint]}
)";

class CharactersTest : public EngineTest {
 protected:
  void Race(std::string_view more, std::string scene = "City_Xmas") {
    LoadYaml(std::string(Car) + std::string(more), std::move(scene));
    Step();
  }
  static Body& CarBody() { return Get<Body>("Car"); }
  static SantaController& Santa(std::string_view name = "Santa") {
    return *Get(name).GetComponent<SantaController>();
  }
};

constexpr std::string_view Santas = R"(
- {name: Santa, position: [-4, 5], components: [SantaController: {speed: 6}]}
- {name: Santa2, position: [-2, 5], components: [SantaController: {speed: 6}]}
)";

TEST_F(CharactersTest, SantaRidesAlongOnlyBesideACarFasterThanFive) {
  struct Case {
    float carSpeed;
    bool rides;
  } cases[] = {{5, false}, {5.5f, true}, {-8, false}};
  for (const Case& c : cases) {
    Race(Santas);
    CarBody().SetVelocity({c.carSpeed, 0});
    Santa().EnableSanta();
    EXPECT_EQ(FollowPoint::Instance->isTaken, c.rides) << c.carSpeed;
    RunFor(1);
    float x = Get("Santa").Position().x;
    if (c.rides) {
      EXPECT_GT(Get("Santa").Position().y, 2.f) << "drawn towards the point over the car";
      EXPECT_LT(Get("Santa").Position().y, 5.f);
    } else {
      EXPECT_NEAR(x, -4 + 6, 0.2f) << c.carSpeed << ": flies off at once, at his own speed";
      EXPECT_NEAR(Get("Santa").Position().y, 5, 1e-3f);
    }
  }
}

TEST_F(CharactersTest, ASecondSantaHidesWhileTheFirstRidesAlong) {
  Race(Santas);
  CarBody().SetVelocity({10, 0});
  Santa().EnableSanta();
  Santa().EnableSanta();
  EXPECT_TRUE(Get("Santa").IsActiveSelf()) << "each of the car's colliders releases him again";
  Santa("Santa2").EnableSanta();
  EXPECT_FALSE(Get("Santa2").IsActiveSelf());
  EXPECT_TRUE(Get("Santa").IsActiveSelf());
}

// The car keeps its speed, yet after 12 s he lets go: he glides 3 s to 2 s of the car's way ahead
// of where he was, at the height he started at, and the point is free for the next.
TEST_F(CharactersTest, SantaLetsGoAfterTwelveSecondsAndGlidesAheadAtHisStartingHeight) {
  Race(Santas);
  CarBody().SetVelocity({8, 0});
  Santa().EnableSanta();
  RunFor(11.9f);
  EXPECT_TRUE(FollowPoint::Instance->isTaken);
  RunFor(0.1f);
  EXPECT_FALSE(FollowPoint::Instance->isTaken);
  float x = Get("Santa").Position().x;
  RunFor(3);
  EXPECT_NEAR(Get("Santa").Position().x, x + 16, 0.6f);
  EXPECT_NEAR(Get("Santa").Position().y, 5, 0.05f);
  RunFor(1);
  EXPECT_GT(Get("Santa").Position().x, x + 16 + 5) << "and then flies off";
}

TEST_F(CharactersTest, TheFinishEndsSantasRide) {
  Race(Santas);
  CarBody().SetVelocity({8, 0});
  Santa().EnableSanta();
  RunFor(1);
  EndOfRace::DisableComponents();
  EXPECT_FALSE(FollowPoint::Instance->isTaken);
}

constexpr std::string_view Hunter = R"(
- name: Home
  position: [10, 0]
  children:
    - name: Hunter
      components:
        - {BoxCollider: {trigger: true, size: [1, 1]}}
        - {Animator: {machine: {states: {Peek: {}, Hide: {keys: {scale: 0}}}}}}
        - {Stalker: {_hideAnimation: Hide}}
)";

// As the car passes the hunter is carried along, drawn towards 5 behind it for 4 s, and then
// left at home's where it stands, hidden.
TEST_F(CharactersTest, TheHunterChasesFiveBehindTheCarForFourSecondsThenGoesHome) {
  Race(Hunter);
  Get("Car").SetPosition({10, 0, 0});
  Step(3);
  ASSERT_EQ(&*Get("Hunter").Parent(), &Get("Car"));
  EXPECT_FALSE(Get<Collider>("Hunter").IsEnabled());
  RunFor(3.5f);
  EXPECT_LT(Get("Hunter").Position().x, 10.f) << "behind the car";
  EXPECT_EQ(&*Get("Hunter").Parent(), &Get("Car"));
  RunFor(0.6f);
  EXPECT_EQ(&*Get("Hunter").Parent(), &Get("Home"));
  Vec3 left = Get("Hunter").Position();
  Get("Car").SetPosition({30, 0, 0});
  Step(3);
  EXPECT_THAT(Get("Hunter").Position(), IsNear(left)) << "it stays where it was let go";
  EXPECT_FALSE(Get<Collider>("Hunter").IsEnabled());
}

// The car outlives the race: neither the hunter riding it nor the follow point comes along into
// the next scene.
TEST_F(CharactersTest, LeavingTheRaceTakesTheHunterAndTheFollowPointOffTheCar) {
  Race(Hunter);
  Get("Car").KeepAcrossScenes();
  Get("Car").SetPosition({10, 0, 0});
  Step(3);
  ASSERT_EQ(&*Get("Hunter").Parent(), &Get("Car"));
  ASSERT_EQ(&*Get("FollowPoint").Parent(), &Get("Car"));
  LoadYaml("- name: Floor\n", "Garage_Standart");
  Step(2);
  EXPECT_EQ(Get("Car").ChildCount(), 0);
}

TEST_F(CharactersTest, EyesFollowTheCarWithinTheirRadius) {
  Race(R"(
- name: Eyes
  components: [{Cars.StalkingEye: {eyes: [{eyeParent: Socket, eye: Socket/Pupil, radiusOfMovement: 0.5}]}}]
  children: [{name: Socket, position: [3, 0], children: [{name: Pupil}]}]
)");
  Step(2);
  EXPECT_THAT(Get("Pupil").Position(), IsNear(Vec3(2.5f, 0, 0)));
  Get("Car").SetPosition({10, 0, 0});
  Step(2);
  EXPECT_THAT(Get("Pupil").Position(), IsNear(Vec3(3.5f, 0, 0))) << "and turns as it passes";
  // Within the radius the pupil rests on the car, frame after frame, rather than flicker.
  Get("Car").SetPosition({3.2f, 0, 0});
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    EXPECT_THAT(Get("Pupil").Position(), IsNear(Vec3(3.2f, 0, 0))) << frame;
  }
}

constexpr std::string_view Streaks = R"(
- name: Car
  tag: Car
  components: [{Body: {type: Kinematic}}, CarWheel]
  children:
    - name: Speed
      components: [{ParticleSpeed: {particle: [Streaks]}}]
      children: [{name: Streaks, components: [{ParticleSystem: {rate: 10, life: 1}}]}]
- {name: Hub, components: [ScenesManager]}
)";

TEST_F(CharactersTest, SpeedStreaksAimAtALifeAndARateByTheCarsSpeed) {
  LoadYaml(Streaks, "City");
  auto& speed = *Get("Speed").GetComponent<ParticleSpeed>();
  struct Case {
    float vx, life, emission;
  } cases[] = {{0.04f, 0.2f, 10}, {0.05f, 0, 10}, {-2, 0, 10}, {30, 0, 60}, {100, 0, 90}};
  for (const Case& c : cases) {
    EXPECT_NEAR(speed.TargetLifetime(c.vx), c.life, 1e-4f) << c.vx;
    EXPECT_NEAR(speed.TargetEmission(c.vx), c.emission, 1e-4f) << c.vx;
  }
}

// They show on tracks only, and emit nothing while the child holds the car up.
TEST_F(CharactersTest, SpeedStreaksRunOnTracksOnlyAndNotWhileTheCarIsHeld) {
  LoadYaml(Streaks, "Garage_Standart");
  Step(2);
  EXPECT_FALSE(Get("Streaks").IsActiveSelf());
  ScenesManager::OnTrackLoaded();
  EXPECT_TRUE(Get("Streaks").IsActiveSelf());
  Get<Body>("Car").SetVelocity({30, 0});
  RunFor(1);
  auto& streaks = Get<engine::ParticleSystem>("Streaks");
  EXPECT_GT(streaks.rate, 40.f);
  ScenesManager::OnGarageLoaded();
  EXPECT_FALSE(Get("Streaks").IsActiveSelf());
}

TEST_F(CharactersTest, TheDragonBreathesFireOnlyOnceTheEngineHasStartedAndNotAfterTheFinish) {
  UseBuiltContent();
  LoadYaml(R"(
- {name: Hub, components: [ScenesManager]}
- {template: cars/cars/CarCrawler, name: Car}
)",
           "City");
  auto& body = Get<Body>("Car");
  body.SetType(engine::BodyType::Kinematic);
  auto& flame = Get<engine::Animator>("Car/Dragon/Flame");
  ScenesManager::OnTrackLoaded();
  RunFor(0.5f);
  EXPECT_FALSE(flame.IsEnabled());
  ASSERT_TRUE(RunUntil([] { return Get<CarSounds>("Car").StartedEngine(); }, 5));
  Step();
  EXPECT_TRUE(flame.IsEnabled());
  EndOfRace::DisableComponents();
  Step(2);
  EXPECT_FALSE(flame.IsEnabled());
  EXPECT_NEAR(Get("Car/Dragon/Flame").LocalScale().x, 0, 1e-3f) << "out, not frozen";

  // The same car drives the next race: back in the garage the engine stops, and on the new
  // track the flame waits for the engine again.
  auto& sounds = Get<CarSounds>("Car");
  sounds.DisableAudio();
  ScenesManager::OnGarageLoaded();
  RunFor(0.5f);
  ScenesManager::OnTrackLoaded();
  Step(2);
  EXPECT_FALSE(flame.IsEnabled());
  ASSERT_TRUE(RunUntil([&] { return sounds.StartedEngine(); }, 5));
  Step();
  EXPECT_TRUE(flame.IsEnabled()) << "alight again in the second race";

  // Left before the finish, the race ends with no end-of-race: the garage puts the flame out.
  sounds.DisableAudio();
  ScenesManager::OnGarageLoaded();
  Step(2);
  EXPECT_FALSE(flame.IsEnabled()) << "out in the garage";
}

TEST_F(CharactersTest, ASkiingCarGetsSkisOnEveryMountAndNoWheels) {
  UseBuiltContent();
  for (const char* car : {"CarSledge", "CarMixer"}) {
    LoadYaml(fmt::format("- {{template: cars/cars/{}, name: Car}}\n", car), "City");
    RunFor(0.5f);
    SceneObject& mount = Get("Car/SpareRack/Mount");
    ASSERT_EQ(mount.ChildCount(), 1) << car;
    bool skis = mount.Child(0)->Name().starts_with("SpareSki");
    EXPECT_EQ(skis, std::string_view(car) == "CarSledge") << car;
    if (skis) {
      EXPECT_THAT(mount.Child(0)->LocalPosition(), IsNear(Vec3(0, 11, 0)));
      EXPECT_THAT(mount.Child(0)->LocalScale(), IsNear(Vec3(60)));
    }
  }
}

TEST_F(CharactersTest, TheCarSitsBehindTheGarageAndLevelWithTheTrack) {
  LoadYaml(R"(
- {name: Hub, components: [ScenesManager]}
- {name: Dragon, components: [{SortingGroup: {order: 5}}, Cars.SceneSortingGroupSetter]}
)");
  auto& group = Get<engine::SortingGroup>("Dragon");
  ScenesManager::OnGarageLoaded();
  EXPECT_EQ(group.Order(), -1);
  ScenesManager::OnTrackLoaded();
  EXPECT_EQ(group.Order(), 0);
}

// Nothing in the game lets the monkey run; once let, its wheel's spring softens to 2 and springs
// back to 6 over and over, and rests at 6.
TEST_F(CharactersTest, TheMonkeysWheelBouncesBetweenItsFrequenciesAndRestsAtSix) {
  UseBuiltContent();
  LoadYaml(R"(
- template: cars/cars/CarRacer
  name: Car
  children: [{name: Monkey, components: [{MonkeyWheelAnimation: {_isRightScene: true}}]}]
)");
  Get<Body>("Car").SetType(engine::BodyType::Kinematic);
  auto& joint = *Get("Car").GetComponents<engine::WheelJoint>().front();
  float least = 10, most = 0;
  for (int i = 0; i < 60; ++i) {
    Step();
    least = std::min(least, joint.Frequency());
    most = std::max(most, joint.Frequency());
  }
  EXPECT_NEAR(least, 2, 0.3f);
  EXPECT_NEAR(most, 6, 0.3f);
  Get<MonkeyWheelAnimation>("Car/Monkey").ResetWheelAnimation();
  RunFor(0.5f);
  EXPECT_NEAR(joint.Frequency(), 6, 1e-4f);
}

}  // namespace
