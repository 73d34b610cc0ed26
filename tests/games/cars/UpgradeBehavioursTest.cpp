/*
 * Puts a car with one child per upgrade into a scene, moves it at chosen speeds and checks what
 * the animators, particles, sounds and bodies on it do. The fixture loads that scene, steps once
 * and announces that the track is loaded; the tests then call the static scene and race events
 * themselves to bring on the garage or the finish. Where cases loop without reloading, the state
 * of one carries into the next, so a case can also show that an effect ends.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/garage/UpgradeBehaviours.h"
#include "games/cars/race/RaceController.h"
#include "games/cars/scenes/ScenesManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A car on a track, moved by hand, with one upgrade of each kind on it.
constexpr std::string_view UpgradedRace = R"(
- name: Hub
  components: [ScenesManager, AudioSource, Cars.SoundsPlayer]
- name: Car
  components:
    - Body: {type: Kinematic}
    - CarWheel: {maxSpeed: {maxSpeed}}
  children:
    - name: Rocket
      components:
        - Animator: {machine: {parameters: {Value: float}, states: {Burn: {}}}}
        - Rockets: {shouldRotateOnMove: true}
    - name: Parachute
      components:
        - Animator: {machine: {parameters: {isStop: bool}, states: {Folded: {}}}}
        - Parachute: {animator: .}
    - name: Flame
      components: [ParticlesController: {stopWhenNegativeValue: true}]
      children:
        - {name: Sparks, components: [ParticleSystem: {rate: 10}]}
    - name: Horn
      components:
        - Vehicles.Sound: {clips: [cars/sounds/thump]}
        - UpgradeSound: {delay: 2}
    - name: Flag
      components:
        - Animator: {enabled: false, machine: {states: {Flutter: {seconds: 1, keys: {rotation: [0, 10, 0]}}}}}
        - UpgradeAnimation: {delay: 3}
    - name: Crown
      components:
        - Vehicles.Sound: {clips: [cars/sounds/bell]}
        - UpgradesEnabledAnimation: {sceneObjects: [Glow]}
      children: [{name: Glow}]
    - name: Pennant
      components: [UpgradeEnabledPhysics]
      children:
        - {name: Tail, position: [0.5, 0], components: [Body: {}, CircleCollider: {radius: 0.1}]}
)";

class UpgradeBehavioursTest : public EngineTest {
 protected:
  UpgradeBehavioursTest() {
    Audio::Started().Add(this, [this](const AudioClip&) { ++heard; });
  }
  // The audio event is static and outlives the fixture, so a handler left on it would count into a
  // destroyed object.
  ~UpgradeBehavioursTest() override { Audio::Started().RemoveAllOf(this); }

  void RaceWith(float maxSpeed) {
    UseBuiltContent();
    std::string yaml(UpgradedRace);
    // Swapped in as text, since fmt would take the scene's own single braces for placeholders. The
    // 10 is the length of the placeholder with its braces; the search passes over the key before
    // it, which ends in a colon, so 799 gives "CarWheel: {maxSpeed: 799}".
    yaml.replace(yaml.find("{maxSpeed}"), 10, fmt::format("{}", maxSpeed));
    LoadYaml(yaml, "City");
    Step(1);
    ScenesManager::OnTrackLoaded();
  }
  // The body is kinematic, so gravity and contacts leave the speed as given; a negative one is
  // reverse.
  void Drive(float velocityX) {
    Get<Body>("Car").SetVelocity({velocityX, 0});
    Step(2);
  }

  // Counts clips started by any object, so a test that plays one by hand compares with the count
  // taken just before.
  int heard = 0;
};

TEST_F(UpgradeBehavioursTest, RocketsBurnFullyAtTwelveOnACarSlowerThan800AndAtThirtyOtherwise) {
  struct Case {
    float carMaxSpeed, velocity, value;
  };
  // The value is the speed, whatever its sign, over the full speed and at most 1: 6 / 12 = 0.5
  // below 800, 12 / 30 = 0.4 from 800 on, and 60 / 30 is held at 1.
  for (Case c : {Case{799, 12, 1}, Case{799, 6, 0.5f}, Case{800, 12, 0.4f}, Case{800, 30, 1},
                 Case{2000, 60, 1}, Case{799, -6, 0.5f}}) {
    SCOPED_TRACE(fmt::format("{} at {}", c.carMaxSpeed, c.velocity));
    RaceWith(c.carMaxSpeed);
    Drive(c.velocity);
    EXPECT_NEAR(Get<engine::Animator>("Rocket").GetFloat("Value"), c.value, 0.001f);
  }
}

TEST_F(UpgradeBehavioursTest, ARotatingRocketTurnsBackwardsWhileTheCarReversesAndBackAgain) {
  RaceWith(2000);
  Drive(-5);  // more than a tenth of 30 backwards
  for (int i = 0; i < 300; ++i) Step();
  EXPECT_NEAR(Get("Rocket").LocalAngles().z, 180, 1);
  Drive(-2);  // a tenth at most: forwards again
  for (int i = 0; i < 300; ++i) Step();
  // A turn just short of zero reads as nearly 360: 359.6 gives min(359.6, 0.4) = 0.4, which still
  // passes.
  float z = Get("Rocket").LocalAngles().z;
  EXPECT_LT(std::min(z, 360 - z), 1);
  EXPECT_EQ(Get("Rocket").LocalAngles().x, 0);
}

TEST_F(UpgradeBehavioursTest, RocketsRestInTheGarage) {
  RaceWith(2000);
  Drive(15);
  ScenesManager::OnGarageLoaded();
  // On the track 30 would give 1; the value stays at the 15 / 30 = 0.5 reached before the garage
  // was announced.
  Drive(30);
  EXPECT_NEAR(Get<engine::Animator>("Rocket").GetFloat("Value"), 0.5f, 0.001f);
}

TEST_F(UpgradeBehavioursTest, TheParachuteOpensOnlyWhenBrakingFasterThanTen) {
  struct Case {
    float velocity;
    bool braking, open;
  };
  RaceWith(2000);
  // Exactly 10 is not enough, and reversing at 20 does not count, so the signed speed matters. The
  // third case follows an open parachute in the same scene and so shows that it folds once the
  // brake is let go.
  for (Case c : {Case{10, true, false}, Case{10.5f, true, true}, Case{10.5f, false, false},
                 Case{40, true, true}, Case{-20, true, false}}) {
    SCOPED_TRACE(fmt::format("{} {}", c.velocity, c.braking));
    Get<CarWheel>("Car").breaks = c.braking;
    Drive(c.velocity);
    EXPECT_EQ(Get<engine::Animator>("Parachute").GetBool("isStop"), c.open);
  }
}

TEST_F(UpgradeBehavioursTest, ParticlesShowOnTheTrackOnlyAndRunWithTheCarsSpeed) {
  UseBuiltContent();
  std::string yaml(UpgradedRace);
  yaml.replace(yaml.find("{maxSpeed}"), 10, "2000");
  // Loaded here and not through RaceWith, which would announce the track before the hidden
  // particles could be checked.
  LoadYaml(yaml, "Garage_Standart");
  Step(1);
  EXPECT_FALSE(Get("Car/Flame/Sparks").IsActiveSelf());
  ScenesManager::OnTrackLoaded();
  auto& sparks = Get<engine::ParticleSystem>("Car/Flame/Sparks");
  EXPECT_TRUE(sparks.Object().IsActiveSelf());
  struct Case {
    float velocity, simulationSpeed;
    bool emitting;
  };
  // The simulation speeds fit a tenth of the car's speed held between 1 and 8: 5 gives 0.5 and is
  // raised to 1, 40 gives 4, 100 gives 10 and is cut to 8.
  for (Case c : {Case{5, 1, true}, Case{40, 4, true}, Case{100, 8, true}, Case{0, 4, false},
                 Case{-30, 4, false}}) {
    SCOPED_TRACE(c.velocity);
    // Cleared so that a value left by the case before cannot pass for a new one.
    if (c.emitting) sparks.simulationSpeed = 0;
    Drive(c.velocity);
    EXPECT_EQ(sparks.IsEmitting(), c.emitting);
    if (c.emitting) EXPECT_FLOAT_EQ(sparks.simulationSpeed, c.simulationSpeed);
  }
  ScenesManager::OnGarageLoad();
  EXPECT_FALSE(sparks.Object().IsActiveSelf());
}

TEST_F(UpgradeBehavioursTest, AnUpgradesSoundComesAgainUntilTheFinish) {
  RaceWith(2000);
  RunFor(4.1f);
  EXPECT_EQ(heard, 2);  // at 2 and 4 s
  EndOfRace::DisableComponents();
  // Long enough for the sounds that would have come at 6 and 8 s.
  RunFor(5);
  EXPECT_EQ(heard, 2);
}

TEST_F(UpgradeBehavioursTest, APhysicalPartHangsFromItsRestPoseAgainAsAGarageLoads) {
  RaceWith(2000);
  auto& tail = Get<Body>("Tail");
  RunFor(0.5f);
  // Asserted first, because the pose check below proves nothing if the tail never moved.
  ASSERT_LT(tail.Object().LocalPosition().y, -0.1f);  // it fell while free
  ScenesManager::OnGarageLoad();
  EXPECT_EQ(tail.Object().LocalPosition(), Vec3(0.5f, 0, 0));
  // Static holds the tail in its rest pose during the load; it is handed back to physics within
  // the next two steps.
  EXPECT_EQ(tail.Type(), engine::BodyType::Static);
  Step(2);
  EXPECT_EQ(tail.Type(), engine::BodyType::Dynamic);

  // Switched off during the load, it is not let go again.
  ScenesManager::OnGarageLoad();
  Get("Pennant").SetActive(false);
  Step(2);
  EXPECT_EQ(tail.Type(), engine::BodyType::Static);
}

// The car goes from the finish to the garage and on to another race, kept and switched off on the
// way, as the game keeps it.
TEST_F(UpgradeBehavioursTest, AnimationsAndTheirSoundsComeAliveAgainInASecondRace) {
  RaceWith(2000);
  auto& flutter = Get<engine::Animator>("Flag");
  RunFor(3.2f);
  // The clip lasts 1 s and its normalized time runs on past 1, so a value near 0.2 at 3.2 s can
  // only come from a fresh start.
  EXPECT_LT(flutter.CurrentState().normalizedTime, 0.5f);  // played again at 3 s
  EXPECT_TRUE(Get("Glow").IsActiveSelf());
  Get("Car").KeepAcrossScenes();
  EndOfRace::DisableComponents();
  int before = heard;
  Get<UpgradesEnabledAnimation>("Crown").PlayAnimationSound(0);
  EXPECT_EQ(heard, before);
  EXPECT_FALSE(flutter.IsEnabled());

  constexpr std::string_view Hub =
      "- {name: Hub, components: [ScenesManager, AudioSource, Cars.SoundsPlayer]}";
  for (std::string_view scene : {"Garage_Standart", "City"}) {
    // The garage's load is told while the car still stands on the track.
    if (scene != "City") ScenesManager::OnGarageLoad();
    // The car is off while the scene is replaced and on again in the new one, so its upgrades must
    // take up their work a second time without being built anew.
    Get("Car").SetActive(false);
    LoadYaml(Hub, std::string(scene));
    Get("Car").SetActive(true);
    if (scene != "City") ScenesManager::OnGarageLoaded();
    Step();
  }
  EXPECT_FALSE(Get("Glow").IsActiveSelf());  // until the track is told loaded
  ScenesManager::OnTrackLoaded();
  EXPECT_TRUE(Get("Glow").IsActiveSelf());
  before = heard;
  Get<UpgradesEnabledAnimation>("Crown").PlayAnimationSound(0);
  EXPECT_EQ(heard, before + 1);
  EXPECT_TRUE(flutter.IsEnabled());
  RunFor(2);
  EXPECT_GT(flutter.CurrentState().normalizedTime, 1.5f);
  RunFor(1.2f);
  EXPECT_LT(flutter.CurrentState().normalizedTime, 0.5f);
}

}  // namespace
