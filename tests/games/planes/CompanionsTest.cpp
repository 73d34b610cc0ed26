/*
 * Checks what flies along with the plane: birds taken from a flock, and bots that wait in an area
 * and join once the plane enters it. The tests load small YAML scenes, put the plane into a
 * trigger with FlyInto, let time run in measured pieces and then look at targets, parents,
 * switches and animator states. Flock tests build on LoadFlock and PassThrough, bot tests on
 * LoadDrone and ExpectHomeAndOff. The waits within a test add up, so changing one delay in a scene
 * shifts the later checks too.
 */
#include <functional>

#include "games/planes/places/PlaceSeams.h"
#include "games/planes/places/birds/BirdFlock.h"
#include "games/planes/places/companions/FollowingBots.h"
#include "games/planes/places/portal/Portal.h"
#include "games/planes/vehicles/FollowingObjectsSpawner.h"
#include "games/planes/vehicles/PlaneBehaviour.h"
#include "games/planes/vehicles/PlaneController.h"
#include "games/planes/vehicles/PlaneLandingController.h"
#include "support/EngineTest.h"

namespace {

using namespace Planes;
using Birds::Bird;
using Birds::BirdFlock;

// A plane with two places for birds, which stays where it is put.
constexpr std::string_view PlaneWithTwoAnchors = R"(
- name: Camera
  position: [0, 0, -10]
  components: [Camera: {size: 5}]
- name: Plane
  tag: Player
  position: [-20, 10]
  components: [Body: {type: Kinematic}, CircleCollider: {radius: 0.5}, PlaneController: {anchorPoint: Anchor}, PlaneBehaviour, PlaneHitTrigger: {planeBehaviour: .}]
  children:
    - name: Anchor
      children: [{name: A1, position: [-1, 1]}, {name: A2, position: [-1, -1]}]
)";

class PlanesCompanionsTest : public EngineTest {
 public:
  PlaneBehaviour& Plane() { return Get<PlaneBehaviour>("Plane"); }
  PlaneController& Controller() { return Get<PlaneController>("Plane"); }
  // Long enough for a physics step to see it there.
  void FlyInto(std::string_view place) {
    // This is a jump onto the place's own position, not a flight there. A test that wants a second
    // entry into the same place first moves the plane out and steps, as the bot tests do.
    Get("Plane").SetPosition(Get(place).Position());
    Step(2);
  }
};

class PlanesFlockTest : public PlanesCompanionsTest {
 protected:
  // Loads three birds but a plane with two anchors, so one bird is always left over. The plane
  // starts at x = -20 and the flock's trigger reaches 3 around x = 0, so nothing touches until a
  // test calls PassThrough.
  void LoadFlock() {
    LoadYaml(std::string(PlaneWithTwoAnchors) + R"(
- name: Flock
  position: [0, 10]
  components: [CircleCollider: {radius: 3, trigger: true}, BirdFlock: {flockRadius: 3, birdAIs: [B1, B2, B3]}]
  children:
    - {name: B1, components: &bird [FlyingEntity: {mode: Fly, velocity: 4, velocityTarget: 4, angularVelocityFactor: 8}, Bird: {followFactor: 4}]}
    - {name: B2, components: *bird}
    - {name: B3, components: *bird}
)");
    // No spawner is in this scene, so the flock is started by hand, with an empty callback for
    // going away.
    Flock().Init(&Get("Camera"), 50, {});
    Step();
  }
  static BirdFlock& Flock() { return Get<BirdFlock>("Flock"); }
  static Bird& BirdAt(int index) { return *Flock().Birds().at(index); }
  static bool TakesAPlane() { return Get<CircleCollider>("Flock").IsEnabled(); }
  // The plane flies through the flock and on, out of its reach.
  void PassThrough() {
    FlyInto("Flock");
    // The plane ends 20 units from the flock's centre, well past the trigger's 3 plus its own 0.5,
    // and then stays there as a fixed goal for the birds.
    Get("Plane").SetPosition({20, 10, 0});
  }
};

TEST_F(PlanesFlockTest, APlaneTakesOneBirdPerAnchorForTenSecondsAndIsMetAgainOnceAllAreHome) {
  LoadFlock();
  PassThrough();
  EXPECT_EQ(BirdAt(0).Target(), &Get("A1"));
  EXPECT_EQ(BirdAt(1).Target(), &Get("A2"));
  EXPECT_FALSE(BirdAt(2).Target()) << "more birds than anchors";
  EXPECT_EQ(Controller().currentBirdFlock, &Get("Flock"));
  EXPECT_FALSE(TakesAPlane());

  RunFor(4);
  EXPECT_LT(glm::distance(Get("B1").Position(), Get("A1").Position()), 1);
  EXPECT_LT(glm::distance(Get("B2").Position(), Get("A2").Position()), 1);
  // The third bird keeps circling at home: the flock's radius is 3 and half a unit is allowed on
  // top. Depth is dropped by the Vec2, so only the distance across the screen counts.
  EXPECT_LE(glm::distance(Vec2(Get("B3").Position()), Vec2(0, 10)), 3.5f);

  // 4 s and 6.5 s make 10.5 s since the pass, just beyond the ten seconds of following. The
  // targets are gone by then, but the flock's trigger stays off until the birds are back.
  RunFor(6.5f);
  EXPECT_FALSE(BirdAt(0).Target());
  EXPECT_FALSE(BirdAt(1).Target());
  EXPECT_FALSE(TakesAPlane()) << "the followers are still on their way home";
  RunFor(15);
  EXPECT_TRUE(BirdAt(0).atHome && BirdAt(1).atHome);
  EXPECT_TRUE(TakesAPlane());
  PassThrough();
  EXPECT_EQ(BirdAt(0).Target(), &Get("A1"));
}

TEST_F(PlanesFlockTest, TheFollowingEndsAtOnce) {
  // Each entry pairs a name for the trace with one event that must end the following. In the last
  // one just B1 is lifted, yet both birds have to lose their targets.
  const std::pair<const char*, std::function<void(PlanesFlockTest&)>> ends[] = {
      {"the plane lands", [](PlanesFlockTest&) { PlaneLandingController::onLanding(); }},
      {"a portal takes it", [](PlanesFlockTest& test) { SendCompanionsAway(&test.Plane()); }},
      {"a place holds it", [](PlanesFlockTest& test) { test.Plane().SetMode(PlaneMode::Slave); }},
      {"it goes into turbo", [](PlanesFlockTest& test) { test.Plane().SetMode(PlaneMode::Turbo); }},
      {"a bird climbs above the sky's top",
       [](PlanesFlockTest&) { Get("B1").SetPosition({0, 41, 0}); }},
  };
  for (const auto& [what, end] : ends) {
    SCOPED_TRACE(what);
    LoadFlock();
    PassThrough();
    // One second is far short of the ten the birds would follow, so running out of time cannot be
    // what clears the targets below. The assertion after it makes sure there was a following to
    // end.
    RunFor(1);
    ASSERT_TRUE(BirdAt(0).Target() && BirdAt(1).Target());
    end(*this);
    Step();
    EXPECT_FALSE(BirdAt(0).Target());
    EXPECT_FALSE(BirdAt(1).Target());
  }
}

TEST_F(PlanesFlockTest, AFlockLeftBehindStaysAwayUntilItIsSentAgain) {
  LoadFlock();
  int aways = 0;
  // As the spawner does.
  Callback<Ref<BirdFlock>> onAway{this, [&](Ref<BirdFlock> flock) {
                                    ++aways;
                                    flock->Object().SetActive(false);
                                  }};
  // This second Init gives the flock the counting callback in place of the empty one from
  // LoadFlock.
  Flock().Init(&Get("Camera"), 50, onAway);
  // The camera is now 100 units from the flock along x, twice the 50 passed to Init, so one step
  // is enough for the flock to report itself.
  Get("Camera").SetPosition({100, 0, -10});
  Step();
  EXPECT_EQ(aways, 1);
  EXPECT_FALSE(Get("Flock").IsActiveSelf());

  Get("Camera").SetPosition({0, 0, -10});
  Get("Flock").SetActive(true);
  Step();
  EXPECT_TRUE(Get("B1").IsActiveSelf());
  // Switching the flock on with the camera back in place wakes the bird's object but does not
  // clear its away state; that takes the Init below. Whoever reuses a flock has to do both.
  EXPECT_TRUE(BirdAt(0).IsAway());
  Flock().Init(&Get("Camera"), 50, onAway);
  EXPECT_FALSE(BirdAt(0).IsAway());
  Get("Camera").SetPosition({100, 0, -10});
  Step();
  // Two departures give two reports, one for each Init that was followed by leaving the camera
  // behind.
  EXPECT_EQ(aways, 2);
}

class PlanesBotTest : public PlanesCompanionsTest {
 protected:
  // A drone that joins 1 s after the plane flies into its area, follows for 3 s and is home 2 s
  // after its time is up.
  void LoadDrone(std::string_view more = "") {
    // The extra YAML is appended after the last list item, so it must consist of further top-level
    // objects starting in the first column.
    LoadYaml(std::string(PlaneWithTwoAnchors) + R"(
- name: Spawner
  components: [FollowingObjectsSpawner: {camera: /Camera}]
- name: Area
  position: [10, 10]
  components: [BoxCollider: {size: [4, 4], trigger: true}, BotSpawnArea: {bot: Drone}]
  children:
    - name: Drone
      components:
        - Animator: {machine: {parameters: {InitTrigger: trigger, BrakeTrigger: trigger, Orientation: int}, states: {Rest: {to: {Awake: InitTrigger}}, Awake: {to: {Brake: BrakeTrigger}}, Brake: {}}}}
        - FlyingDrone: {initDelay: 1, botLifetime: 3, offsetUpdateDelay: 1, despawnDelay: 2, nearestDistance: 4, minOffsetAngle: 1, maxOffsetAngle: 2}
)" + std::string(more));
    Step();
  }
  static Bots::FollowingBot& Bot() { return Get<Bots::FollowingBot>("Drone"); }
  // Reads the spawner through its static instance, so a scene with a FollowingObjectsSpawner, such
  // as LoadDrone's, has to be loaded first.
  static bool FlocksPaused() { return FollowingObjectsSpawner::instance->isSpawnInterrupted; }
  // The full state after a visit: switched off, back under the area and at its position, not
  // initialised, and the flocks free to spawn again. The parent matters because the bot has none
  // while it is out.
  void ExpectHomeAndOff() {
    EXPECT_FALSE(Get("Drone").IsActiveSelf());
    EXPECT_EQ(Get("Drone").Parent(), &Get("Area"));
    EXPECT_THAT(Get("Drone").Position(), IsNear(Get("Area").Position()));
    EXPECT_FALSE(Bot().IsInitalized());
    EXPECT_FALSE(FlocksPaused());
  }
};

TEST_F(PlanesBotTest, ABotJoinsAfterItsDelayPausesTheFlocksAndIsBackInItsAreaOff) {
  LoadDrone();
  Plane().SetDirection({1, 0, 0});
  FlyInto("Area");
  // The drone leaves its area's tree on entry already, a second before it counts as initialised.
  EXPECT_FALSE(Get("Drone").Parent());
  RunFor(0.9f);
  EXPECT_FALSE(Bot().IsInitalized());
  EXPECT_FALSE(FlocksPaused());
  RunFor(0.2f);
  EXPECT_TRUE(Bot().IsInitalized());
  EXPECT_TRUE(FlocksPaused());
  EXPECT_EQ(Controller().currentFollowingBot, &Get("Drone"));

  Get("Plane").SetPosition({-10, 20, 0});
  RunFor(2);
  float distance = glm::distance(Get("Drone").Position(), Get("Plane").Position());
  EXPECT_GT(distance, 1.5f);
  EXPECT_LT(distance, 4.5f) << "it follows, at most the ellipse's width away";
  // Flying into the area again while it follows restarts nothing.
  FlyInto("Area");
  // The clock since the first entry reads about 1.1 + 2 + 1 = 4.1 s. Had the second entry
  // restarted the visit, the brake expected at about 5.2 s would come too late.
  RunFor(1);
  EXPECT_EQ(Get<Animator>("Drone").CurrentState().name, "Awake");
  // Its time is checked each second: it leaves 4 s after it joined, and is home 2 s later.
  RunFor(1.1f);
  EXPECT_EQ(Get<Animator>("Drone").CurrentState().name, "Brake");
  // About 6.9 s after entry the drone is still out, and at 7.3 s it is home: 1 s delay, 4 s of
  // following and 2 s to despawn make 7.
  RunFor(1.7f);
  EXPECT_TRUE(Get("Drone").IsActiveSelf());
  RunFor(0.4f);
  ExpectHomeAndOff();
  RunFor(2);
  EXPECT_FALSE(Get("Drone").IsActiveSelf()) << "the area wakes it once per switch-on";
}

TEST_F(PlanesBotTest, ADroneFacingLeftLeavesWithoutBraking) {
  LoadDrone();
  Plane().SetDirection({-1, 0, 0});
  FlyInto("Area");
  // 5.5 s lies between leaving at 5 s and being home at 7 s, so the drone is on its way out while
  // its animator still shows Awake.
  RunFor(5.5f);
  ASSERT_TRUE(Get("Drone").IsActiveSelf());
  EXPECT_EQ(Get<Animator>("Drone").CurrentState().name, "Awake");
  EXPECT_EQ(Get<Animator>("Drone").GetInt("Orientation"), -1);
}

TEST_F(PlanesBotTest, ABotSwitchedOffMidFollowIsResetAndItsAreaWakesItAgain) {
  LoadDrone();
  FlyInto("Area");
  RunFor(2);
  ASSERT_TRUE(FlocksPaused());
  Get("Drone").SetActive(false);
  // No step runs between the switch-off and these checks, so the reset has to happen within
  // SetActive itself.
  ExpectHomeAndOff();
  Get("Area").SetActive(false);
  Get("Area").SetActive(true);
  EXPECT_TRUE(Get("Drone").IsActiveSelf()) << "waiting in its area";
  // The plane still stands in the area from before. It has to be seen outside for a step, or the
  // next FlyInto would bring no new entry.
  Get("Plane").SetPosition({-20, 10, 0});
  Step();
  FlyInto("Area");
  RunFor(1.1f);
  EXPECT_TRUE(Bot().IsInitalized());
}

TEST_F(PlanesBotTest, APortalSendsTheBirdsAndAFollowingBotAway) {
  LoadDrone(R"(
- name: Flock
  position: [0, 10]
  components: [CircleCollider: {radius: 3, trigger: true}, BirdFlock: {flockRadius: 3, birdAIs: [B1]}]
  children: [{name: B1, components: [FlyingEntity: {mode: Fly}, Bird]}]
- name: Portal
  components: [Portal.Portal: {portalA: A, portalB: B, triggerA: A, triggerB: B}]
  children:
    - {name: A, position: [-30, 10], components: [CircleCollider: {radius: 1, trigger: true}, PortalTrigger: {portal: .., portalTag: A}]}
    - {name: B, position: [-60, 0], components: [CircleCollider: {radius: 1, trigger: true}, PortalTrigger: {portal: .., portalTag: B}]}
)");
  Get<BirdFlock>("Flock").Init(&Get("Camera"), 50, {});
  Plane().SetMode(PlaneMode::Autopilot);
  Plane().SetDirection({1, 0, 0});
  FlyInto("Area");
  // The drone's one second delay goes on although the plane has already left the area for the
  // flock, so both kinds of companion are present 1.5 s later.
  FlyInto("Flock");
  RunFor(1.5f);
  ASSERT_TRUE(Bot().IsInitalized());
  ASSERT_TRUE(Get<Bird>("Flock/B1").Target());
  FlyInto("Portal/A");
  Vec3 left = Get("Drone").Position();
  RunFor(0.5f);
  EXPECT_FALSE(Get<Bird>("Flock/B1").Target());
  EXPECT_GT(Get("Drone").Position().x, left.x + 1) << "away from the plane, the way it flew";
  // With the half second above this makes 3.5 s since the portal, more than the 2 s the drone
  // needs to despawn.
  RunFor(3);
  ExpectHomeAndOff();
}

// The plane keeps the bot that flew with it last; a portal met after the bot went home must not
// cut short its next visit.
TEST_F(PlanesBotTest, APortalPassedAfterTheBotWentHomeLeavesItsNextVisitWhole) {
  LoadDrone();
  // Facing right matters here: a drone that faces left leaves without braking, and then the Awake
  // check at the end would prove nothing.
  Plane().SetDirection({1, 0, 0});
  FlyInto("Area");
  RunFor(7.5f);
  ExpectHomeAndOff();
  SendCompanionsAway(&Plane());
  Get("Area").SetActive(false);
  Get("Area").SetActive(true);
  Get("Plane").SetPosition({-20, 10, 0});
  Step();
  FlyInto("Area");
  // The drone joins after 1 s and has followed for about 2.5 s here, still short of its normal
  // leaving time.
  RunFor(3.5f);
  EXPECT_TRUE(Bot().IsInitalized());
  EXPECT_EQ(Get<Animator>("Drone").CurrentState().name, "Awake") << "braking already";
}

TEST_F(PlanesCompanionsTest, ThePhoenixTurnsAboutWithThePlaneAndTheFoxGreetsOnceAlongside) {
  LoadYaml(std::string(PlaneWithTwoAnchors) + R"(
- name: PhoenixArea
  position: [0, 10]
  components: [BoxCollider: {size: [4, 4], trigger: true}, BotSpawnArea: {bot: Phoenix}]
  children:
    - name: Phoenix
      components:
        - Animator: {machine: {parameters: {Orientation: int, Turn: trigger}, states: {Rest: {to: {Turning: Turn}}, Turning: {seconds: 0.2, then: Rest}}}}
        - FlyingPhoenix: {initDelay: 0, botLifetime: 30, nearestDistance: 4}
- name: FoxArea
  position: [0, 10]
  components: [BoxCollider: {size: [4, 4], trigger: true}, BotSpawnArea: {bot: Fox}]
  children:
    - name: Fox
      components:
        - Animator: {machine: {parameters: {MoveDirection: int}, states: {Rest: {}}}}
        - FoxOnPlane: {foxAnimator: Pilot, initDelay: 0, botLifetime: 30, spawnOutside: true, spawnDistance: 12, nearestDistance: 4}
      children:
        - name: Pilot
          components: [Animator: {machine: {parameters: {Greet: trigger}, states: {Sit: {to: {Wave: Greet}}, Wave: {seconds: 0.5, then: Sit}}}}]
)");
  Step();
  EXPECT_FALSE(Get("Fox").IsActiveSelf()) << "it comes from outside";
  Plane().SetDirection({1, 0, 0});
  // Both areas lie at (0, 10) with the same size, so this one jump enters the fox's area too.
  FlyInto("PhoenixArea");
  RunFor(0.3f);
  Animator& phoenix = Get<Animator>("Phoenix");
  EXPECT_EQ(phoenix.GetInt("Orientation"), 1);
  EXPECT_NE(Get<Animator>("Pilot").CurrentState().name, "Wave") << "still far off";
  int waves = 0;
  bool waving = false;
  for (int frame = 0; frame < 360; ++frame) {
    Step();
    bool was = waving;
    waving = Get<Animator>("Pilot").CurrentState().name == "Wave";
    // Counts the beginnings of waves, not the frames spent waving. Sit, Wave, Wave, Sit gives 0,
    // 1, 0, 0 and so one wave; the old value must be saved before the new one is read.
    waves += waving && !was;
  }
  EXPECT_EQ(waves, 1);
  EXPECT_EQ(Get<Animator>("Fox").GetInt("MoveDirection"), 1);

  Plane().SetDirection({-1, 0, 0});
  // Two steps fall within the 0.2 s that the Turning state lasts; a longer wait could find the
  // animator back in Rest.
  Step(2);
  EXPECT_EQ(phoenix.CurrentState().name, "Turning");
  EXPECT_EQ(phoenix.GetInt("Orientation"), -1);
  EXPECT_EQ(Get<Animator>("Fox").GetInt("MoveDirection"), -1);
}

}  // namespace
