/*
 * Drives a plane into each place that catches it or reacts to it, then follows the outcome through
 * its mode, position and scale as simulated time runs. Each plane fixture joins the shared plane
 * text to a scene of its own, steps once, and only then puts the plane on autopilot. Contacts are
 * made by setting the plane's position onto a trigger and stepping, so there is no real flight to
 * wait for. Many time checks come in pairs, one just before and one just after the expected
 * moment. The last fixture needs no plane: it emits bubbles by hand and counts the particles of
 * their pops.
 */
#include "games/planes/places/birds/BirdFlock.h"
#include "games/planes/places/birds/BirdsCloud.h"
#include "games/planes/places/bubbles/BubbleCanon.h"
#include "games/planes/places/bubbles/BubbleMachine.h"
#include "games/planes/places/jelly/JellyMonster.h"
#include "games/planes/places/portal/Portal.h"
#include "games/planes/vehicles/PlaneBubbleController.h"
#include "games/planes/vehicles/PlaneController.h"
#include "support/EngineTest.h"

namespace {

using namespace Planes;

// The plane starts at (-20, 10), outside the triggers of the scenes joined to this text. Its entry
// must stay last and keep its two-space indent, because BubbleMachineTest continues it with a
// children key of its own.
constexpr std::string_view FlyingPlane = R"(
- name: Plane
  tag: Player
  position: [-20, 10]
  components: [Body: {type: Kinematic}, CircleCollider: {radius: 0.5}, PlaneBehaviour, PlaneHitTrigger: {planeBehaviour: .}]
)";

class HoldingPlaceTest : public EngineTest {
 protected:
  // Looked up by name at each call, so no reference is kept when a test loads its scene again.
  PlaneBehaviour& Plane() { return Get<PlaneBehaviour>("Plane"); }
  // The plane flies into a place and out again at once.
  void FlyInto(std::string_view place) {
    // The plane lands on the centre of the place, so one step is enough for the contact. For a
    // second contact with the same place, tests first move the plane away and step, then call this
    // again.
    Get("Plane").SetPosition(Get(place).Position());
    Step();
  }
};

class PortalTest : public HoldingPlaceTest {
 protected:
  // The default height of 10 is the plane's own starting height. The text puts B at (40, 0), but
  // that is not where it stays: after the load it is found straight above or below A.
  void LoadPortal(float mouthY = 10) {
    LoadYaml(
        std::string(FlyingPlane) + R"(
- name: Portal
  components: [Portal.Portal: {portalA: A, portalB: B, triggerA: A, triggerB: B}]
  children:
    - {name: A, position: [0, )" +
        std::to_string(mouthY) +
        R"(], components: [CircleCollider: {radius: 1, trigger: true}, PortalTrigger: {portal: .., portalTag: A}]}
    - {name: B, position: [40, 0], components: [CircleCollider: {radius: 1, trigger: true}, PortalTrigger: {portal: .., portalTag: B}]}
)");
    // The step comes before the mode is set, so the scene has already run once when the plane goes
    // on autopilot.
    Step();
    Plane().SetMode(PlaneMode::Autopilot);
  }
  Portal::Portal& portal() { return Get<Portal::Portal>("Portal"); }
};

// B lies 31.2 from A, and the side changes at half of the 104 band. With A at 51.9, B is at 51.9 +
// 31.2 = 83.1; with A at 52, it is at 52 - 31.2 = 20.8. The x check shows that B leaves its 40
// from the text for A's own x.
TEST_F(PortalTest, MouthBOpensAboveALowMouthAAndBelowAHighOne) {
  // The plane's band reaches 104.
  for (auto [a, b] : {std::pair{10.0f, 41.2f}, {51.9f, 83.1f}, {52.0f, 20.8f}, {90.0f, 58.8f}}) {
    SCOPED_TRACE(a);
    LoadPortal(a);
    EXPECT_NEAR(Get("Portal/B").Position().y, b, 0.01f);
    EXPECT_NEAR(Get("Portal/B").Position().x, 0, 0.01f);
  }
}

// Taken at either mouth, the plane is held still for the whole trip and comes out of the other
// one facing right, on autopilot.
TEST_F(PortalTest, APlaneComesOutOfTheOtherMouthFacingRightOnAutopilot) {
  for (std::string_view entry : {"Portal/A", "Portal/B"}) {
    SCOPED_TRACE(entry);
    LoadPortal();
    std::string_view exit = entry == "Portal/A" ? "Portal/B" : "Portal/A";
    // The plane goes in facing left, so facing right at the end has to come from the portal.
    Plane().SetDirection({-1, 0, 0});
    FlyInto(entry);
    // The portal holds the plane in mode None, while the bubble machine and the jelly hold it in
    // Slave.
    EXPECT_EQ(Plane().Mode(), PlaneMode::None);
    EXPECT_EQ(Plane().Velocity(), 0);
    RunFor(1.5f);
    EXPECT_NEAR(Get("Plane").LocalScale().x, 0, 0.05f) << "shrunk away in the mouth";
    // 1.5 + 2.6 = 4.1 s after the catch the plane is still held, and 0.3 s later it is free, so
    // the release falls between 4.1 and 4.4 s.
    RunFor(2.6f);
    EXPECT_EQ(Plane().Mode(), PlaneMode::None) << "still growing out at 4.1 s";
    RunFor(0.3f);
    EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
    // The plane may have been flying again for up to 0.3 s by now, hence the wider tolerance on
    // its position.
    EXPECT_THAT(Vec2(Get("Plane").Position()), IsNear(Vec2(Get(exit).Position()), 0.3f));
    EXPECT_THAT(Get("Plane").LocalScale(), IsNear(Vec3(1)));
    EXPECT_THAT(Plane().Direction(), IsNear(Vec3(1, 0, 0)));
  }
}

// The times count from the catch at A. At 6 s the trip is long over, so a plane still on autopilot
// at B means that B refused it. Another 0.6 s makes 6.6 s, just past the limit, and B catches it.
TEST_F(PortalTest, TheDeliveringMouthStaysShutForSixAndAHalfSeconds) {
  LoadPortal();
  FlyInto("Portal/A");
  RunFor(6);
  FlyInto("Portal/B");
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot) << "B shut 6 s after the catch";
  // Taking the plane off B lets the next FlyInto count as a new contact.
  Get("Plane").SetPosition({-20, 0, 0});
  RunFor(0.6f);
  FlyInto("Portal/B");
  EXPECT_EQ(Plane().Mode(), PlaneMode::None);
}

TEST_F(PortalTest, SwitchingThePortalOffGivesTheHeldPlaneBackAndReopensBothMouths) {
  LoadPortal();
  FlyInto("Portal/A");
  // One second in, the plane is on its way to the zero scale it has at 1.5 s, so the full scale
  // checked below must be restored by the switching off.
  RunFor(1);
  Get("Portal").SetActive(false);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  EXPECT_THAT(Get("Plane").LocalScale(), IsNear(Vec3(1)));
  Get("Portal").SetActive(true);
  // B is the mouth to ask about: as the delivering end it would otherwise still be shut this soon
  // after the catch.
  EXPECT_TRUE(portal().IsOpen(&Get<Portal::PortalTrigger>("Portal/B")));
}

// The birds that fly with the plane leave as soon as anything touches a mouth, before the plane
// is there.
TEST_F(HoldingPlaceTest, ThePlanesBirdsFlyAwayWhenAnythingTouchesAPortalsMouth) {
  LoadYaml(R"(
- {name: Camera, position: [0, 0, -10], components: [Camera: {size: 5}]}
- name: Plane
  tag: Player
  position: [-20, 10]
  components: [Body: {type: Kinematic}, CircleCollider: {radius: 0.5}, PlaneController: {anchorPoint: Anchor}, PlaneBehaviour, PlaneHitTrigger: {planeBehaviour: .}]
  children: [{name: Anchor, children: [{name: A1, position: [-1, 1]}]}]
- name: Flock
  position: [0, 10]
  components: [CircleCollider: {radius: 3, trigger: true}, Birds.BirdFlock: {flockRadius: 3, birdAIs: [B1]}]
  children: [{name: B1, components: [FlyingEntity: {mode: Fly, velocity: 4, velocityTarget: 4}, Birds.Bird: {followFactor: 4}]}]
- name: Portal
  position: [40, 10]
  components: [Portal.Portal: {portalA: A, portalB: B, triggerA: A, triggerB: B}]
  children:
    - {name: A, components: [CircleCollider: {radius: 1, trigger: true}, PortalTrigger: {portal: .., portalTag: A}]}
    - {name: B, position: [0, 30], components: [CircleCollider: {radius: 1, trigger: true}, PortalTrigger: {portal: .., portalTag: B}]}
- {name: Stone, position: [40, -20], components: [Body: {type: Kinematic}, CircleCollider: {radius: 0.5}]}
)");
  // The flock is set up by hand before the first step, and only then is the plane brought to it.
  Get<Birds::BirdFlock>("Flock").Init(&Get("Camera"), 50, {});
  Step();
  Plane().SetMode(PlaneMode::Autopilot);
  Get("Plane").SetPosition({0, 10, 0});
  Step(2);
  // Halfway between the flock at x 0 and mouth A at x 40, the plane touches neither trigger, so
  // only the stone can set off what follows.
  Get("Plane").SetPosition({20, 10, 0});
  Birds::Bird& bird = Get<Birds::Bird>("Flock/B1");
  // The bird must already be following the plane's anchor child; without this the cleared target
  // below would prove nothing.
  ASSERT_EQ(bird.Target(), &Get("A1"));
  // The stone has a body and a collider but none of the plane's components, so it stands for any
  // object that reaches the mouth.
  Get("Stone").SetPosition({40, 10, 0});
  Step(2);
  EXPECT_FALSE(bird.Target());
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot) << "the plane itself flies on";
}

TEST_F(PortalTest, AMouthNamingNeitherEndTakesNoPlane) {
  LoadPortal();
  // The collider and the trigger stay in place; only the tag stops matching A or B, so the contact
  // itself still happens.
  Get<Portal::PortalTrigger>("Portal/A").portalTag = "C";
  FlyInto("Portal/A");
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
}

}  // namespace

namespace {

// The text added here starts with a children key that belongs to the plane's entry, which makes
// Bubble a child of the plane. The machine stands at (0, 10), so its local points shift by that
// much: LeftStart (-2, 0) is (-2, 10) in the world, and RightFinish (3, 1) is (3, 11).
class BubbleMachineTest : public HoldingPlaceTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadYaml(std::string(FlyingPlane) + R"(
  children:
    - name: Bubble
      components: [PlaneBubbleController: {flyDuration: 3}]
- name: Machine
  position: [0, 10]
  components:
    - Animator: {machine: {parameters: {Right: trigger, Left: trigger}, states: {Idle: {}}}}
    - Bubbles.BubbleMachine: {leftTrigger: LeftIn, rightTrigger: RightIn, leftStart: LeftStart, rightStart: RightStart, leftFinish: LeftFinish, rightFinish: RightFinish, animator: ., inflationTime: 1}
  children:
    - {name: LeftIn, position: [-4, 0], components: [BoxCollider: {size: [1, 3], trigger: true}, BubbleMachineTrigger: {bubbleMachine: ..}]}
    - {name: RightIn, position: [4, 0], components: [BoxCollider: {size: [1, 3], trigger: true}, BubbleMachineTrigger: {bubbleMachine: ..}]}
    - {name: LeftStart, position: [-2, 0]}
    - {name: RightStart, position: [2, 0]}
    - {name: LeftFinish, position: [-3, 1]}
    - {name: RightFinish, position: [3, 1]}
)");
    Step();
    Plane().SetMode(PlaneMode::Autopilot);
  }
  Bubbles::BubbleMachine& machine() { return Get<Bubbles::BubbleMachine>("Machine"); }
  // This is the plane's own bubble. The machine built from a template further down has one as its
  // own child instead.
  PlaneBubbleController& bubble() { return Get<PlaneBubbleController>("Plane/Bubble"); }
};

// From either side the plane is pulled to that side's start, carried to the far side and lifted in
// its bubble, which then carries it the way it went.
TEST_F(BubbleMachineTest, APlaneIsPulledThroughAndLiftedInItsBubbleTheWayItCame) {
  for (auto [entrance, start, finish] : {std::tuple{"Machine/LeftIn", Vec2(-2, 10), Vec2(3, 11)},
                                         {"Machine/RightIn", Vec2(2, 10), Vec2(-3, 11)}}) {
    SCOPED_TRACE(entrance);
    // Each direction gets a newly built scene, because the first pass leaves the plane in its
    // bubble and the entrances switched off.
    SetUp();
    FlyInto(entrance);
    EXPECT_EQ(Plane().Mode(), PlaneMode::Slave);
    // LeftIn is checked whichever side was entered: the machine shuts it even when the plane came
    // in at the right.
    EXPECT_FALSE(Get("Machine/LeftIn").IsActiveSelf());
    // The stages count from the contact: at the near start by 0.3 s, at the far finish by 1.3 s,
    // and in a flying bubble by 1.4 s. The plane stays in Slave even then, since only the burst
    // frees it.
    RunFor(0.3f);
    EXPECT_THAT(Vec2(Get("Plane").Position()), IsNear(start, 0.2f));
    RunFor(1);
    EXPECT_THAT(Vec2(Get("Plane").Position()), IsNear(finish, 0.3f));
    RunFor(0.1f);
    EXPECT_EQ(bubble().GetMode(), PlaneBubbleController::Mode::Fly);
    EXPECT_EQ(Plane().Mode(), PlaneMode::Slave);
  }
}

TEST_F(BubbleMachineTest, TheBurstGivesThePlaneBackAndTheMachineIsReadyASecondLater) {
  FlyInto("Machine/LeftIn");
  RunFor(0.5f);
  // Catch is called directly, from the opposite side and in the middle of the pull. Had it started
  // a new pull from the right, the plane would be heading for x -3; more than 2.5 a second later
  // shows it kept to its way to x 3.
  machine().Catch(&Get<Bubbles::BubbleMachineTrigger>("Machine/RightIn"), &Plane());
  RunFor(1);
  EXPECT_THAT(Vec2(Get("Plane").Position()).x, testing::Gt(2.5f))
      << "the second contact did nothing";
  bool burst = false;
  bubble().OnBubbleBurst.Add(this, [&] { burst = true; });
  // The loop stops at 600 steps, so a bubble that never bursts fails the assertion below rather
  // than hanging the test.
  for (int step = 0; step < 600 && !burst; ++step) Step();
  ASSERT_TRUE(burst);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  // The plane is free at the burst, but the machine still counts it as in at 0.9 s and no longer
  // at 1.1 s. The entrances must be back on by then too.
  RunFor(0.9f);
  EXPECT_TRUE(machine().IsPlaneIn());
  RunFor(0.2f);
  EXPECT_FALSE(machine().IsPlaneIn());
  EXPECT_TRUE(Get("Machine/RightIn").IsActiveSelf());
}

// A block recycled while the plane is pulled through lets go of it.
TEST_F(BubbleMachineTest, AMachineSwitchedOffMidPullGivesThePlaneBack) {
  FlyInto("Machine/RightIn");
  // Half a second is past the near start and well short of the far finish, so the plane is between
  // the two when the machine goes off.
  RunFor(0.5f);
  Get("Machine").SetActive(false);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  Get("Machine").SetActive(true);
  EXPECT_FALSE(machine().IsPlaneIn());
}

// The machine of the sky blows its own bubble: recycled while that bubble lifts the plane, it lets
// go of the plane as the bubble goes with it.
TEST_F(HoldingPlaceTest, AMachineSwitchedOffWhileItsBubbleLiftsThePlaneGivesThePlaneBack) {
  // Called before the load, because the machine there comes from a named template.
  UseBuiltContent();
  LoadYaml(std::string(FlyingPlane) + "- {name: Machine, template: PlanesBubbleMachine}\n");
  Step();
  Plane().SetMode(PlaneMode::Autopilot);
  FlyInto("Machine/LeftIn");
  RunFor(1.6f);
  // The release only tests the lifting stage if the bubble is already flying. That bubble is a
  // child of the machine, so switching the machine off takes it along.
  ASSERT_EQ(Get<PlaneBubbleController>("Machine/Bubble").GetMode(),
            PlaneBubbleController::Mode::Fly);
  Get("Machine").SetActive(false);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  Get("Machine").SetActive(true);
  EXPECT_FALSE(Get<Bubbles::BubbleMachine>("Machine").IsPlaneIn());
}

}  // namespace

namespace {

// The jelly's outer box is 30 wide, x -15 to 15, so the plane starts out of its sight at x -20.
// The head hangs on Stalk/Top through its constraint, so the mouth moves whenever the stalk
// stretches or shrinks. The scaling, liberator and tap components start disabled, and the tests
// watch the taps come on by themselves.
class JellyMonsterTest : public HoldingPlaceTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadYaml(std::string(FlyingPlane) + R"(
- {name: Balloon}
- name: Jelly
  components:
    - BoxCollider: {size: [30, 40], trigger: true}
    - Animator: {machine: {parameters: {Eat: trigger, Eject: trigger, Mouth: trigger, Wiggle: trigger}, states: {Idle: {}}}}
    - JellyMonsterMediator: {mouth: Head/Mouth, scalling: Body/Reach, touchReaction: Head/Tap}
    - JellyMonsterBodySurveillance: {jellyRotation: Body, maxAngle: 60, minAngle: -60}
    - JellyMonsterEating: {mouth: Head/Mouth, duration: 0.4}
    - JellyMonsterLiberator: {enabled: false, delayToSetPlaneMode: 1}
    - JellyMonsterParticle
  children:
    - name: Body
      children:
        - {name: Stalk, children: [{name: Top, position: [0, 1]}]}
        - {name: Reach, components: [BoxCollider: {size: [12, 40], trigger: true}, JellyMonsterScalling: {enabled: false, mouth: ../../Head/Mouth, jellyScale: ../Stalk, duration: 0.5, delay: 0.2}]}
    - name: Head
      components: [ParentConstraint: {sources: [../Body/Stalk/Top]}]
      children:
        - {name: Mouth, components: [CircleCollider: {radius: 0.8, trigger: true}, JellyMonsterMouth]}
        - {name: Tap, components: [BoxCollider: {size: [3, 3], trigger: true}, JellyMonsterTouchReaction: {enabled: false, jellyRotation: ../../Body, initWiggleDuration: 0.15, initDegree: 12}]}
)");
    Step();
    Plane().SetMode(PlaneMode::Autopilot);
  }
  JellyMonsterMediator& mediator() { return Get<JellyMonsterMediator>("Jelly"); }
  JellyMonsterTouchReaction& taps() { return Get<JellyMonsterTouchReaction>("Jelly/Head/Tap"); }
  // Into the jelly's sight, then into its mouth once it can bite.
  void FeedThePlane() {
    // (-5, 6) lies inside both the wide sight box and the narrower Reach box, whose half-width is
    // 6. The mouth's position is read only after the wait, because the head has moved by then.
    Get("Plane").SetPosition({-5, 6, 0});
    RunFor(1);
    Get("Plane").SetPosition(Get("Jelly/Head/Mouth").Position());
    Step();
  }
  // Calls the reaction directly, so no pointer input or screen position is involved.
  void Tap() { taps().Touch(&Get("Jelly/Head/Tap")); }
};

TEST_F(JellyMonsterTest, ThePlaneInSightIsReachedFor) {
  // The stalk's top starts at y 1, so a mouth within 1.6 of y 8 means that the stalk really
  // stretched.
  Get("Plane").SetPosition({-4, 8, 0});
  RunFor(1.5f);
  EXPECT_NEAR(Get("Jelly/Head/Mouth").Position().y, 8, 1.6f) << "the mouth came level";
}

// Eaten, the plane is held for five seconds and no balloon pops; then it is spat out in turbo and
// flies on by itself after the set delay.
TEST_F(JellyMonsterTest, AnEatenPlaneIsHeldFiveSecondsThenSpatOutInTurbo) {
  FeedThePlane();
  EXPECT_EQ(Plane().Mode(), PlaneMode::Slave);
  RunFor(0.5f);
  EXPECT_FALSE(mediator().canBalloonPop);
  EXPECT_EQ(mediator().PrevAction(), JellyMonsterAction::Timer_On);
  // 0.5 + 4.8 = 5.3 s after the bite the plane is still held, and at 5.5 s it is out. That fits
  // the 0.4 s of eating followed by the five seconds, 5.4 s in all.
  RunFor(4.8f);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Slave) << "the five seconds count from the mouth";
  RunFor(0.2f);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Turbo);
  EXPECT_TRUE(mediator().canBalloonPop);
  // Just over the liberator's delayToSetPlaneMode of 1, after which turbo gives way to autopilot.
  RunFor(1.1f);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
}

// Taps count once the stalk is down; a tap during a wiggle is ignored, and the third counted tap
// lets go at once, without the timer letting go a second time.
TEST_F(JellyMonsterTest, TheThirdCountedTapSpitsThePlaneOutAtOnce) {
  FeedThePlane();
  RunFor(1.5f);
  ASSERT_TRUE(taps().IsEnabled()) << "taps count once the stalk is down";
  Tap();
  Tap();  // mid-wiggle
  // One second lets the wiggle end, so the next tap can count. The third counted tap comes 1.5 + 1
  // + 1 = 3.5 s after the bite, well before the timer would let go.
  RunFor(1);
  EXPECT_EQ(taps().Counter(), 1);
  Tap();
  RunFor(1);
  EXPECT_EQ(taps().Counter(), 2);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Slave);
  Tap();
  EXPECT_EQ(Plane().Mode(), PlaneMode::Turbo);
  RunFor(1.1f);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  RunFor(5);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot) << "the timer let go a second time";
}

TEST_F(JellyMonsterTest, TheMouthBitesAgainOnlyEightTenthsOfASecondAfterTheRelease) {
  FeedThePlane();
  RunFor(5.5f);
  ASSERT_EQ(Plane().Mode(), PlaneMode::Turbo);
  // Set by hand, because the liberator's own delay of 1 s would outlast the 0.8 s being measured.
  Plane().SetMode(PlaneMode::Autopilot);
  Get("Plane").SetPosition({-20, 0, 0});
  // The release came up to 0.2 s before the turbo check. This try is therefore 0.5 to 0.7 s after
  // it, still too early, and the next is 0.9 to 1.1 s after it, late enough.
  RunFor(0.5f);
  Get("Plane").SetPosition(Get("Jelly/Head/Mouth").Position());
  Step();
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  Get("Plane").SetPosition({-20, 0, 0});
  RunFor(0.4f);
  Get("Plane").SetPosition(Get("Jelly/Head/Mouth").Position());
  Step();
  EXPECT_EQ(Plane().Mode(), PlaneMode::Slave);
}

// The sky's next block carries a monster of its own, made at the start and put away: the monster
// in the sky still eats with its own parts, and it is the one balloons ask.
TEST_F(JellyMonsterTest, AMonsterPutAwayInAnotherBlockLeavesThisOneWhole) {
  Ref<SceneObject> spare =
      Instantiate(Ref<SceneObject>(&Get("Jelly")), Placement{.position = Vec3(200, 0, 0)});
  // The copy has to run for a step before it is put away, so that it had its chance to take over
  // the shared Instance. At x 200 its sight box is far from the plane.
  Step();
  spare->SetActive(false);
  FeedThePlane();
  EXPECT_EQ(Plane().Mode(), PlaneMode::Slave);
  RunFor(0.5f);
  // Instance is shared by all monsters, so it must name the active one here and be empty once that
  // one is switched off too.
  EXPECT_EQ(JellyMonsterMediator::Instance, &mediator());
  EXPECT_FALSE(mediator().canBalloonPop);
  Get("Jelly").SetActive(false);
  EXPECT_FALSE(JellyMonsterMediator::Instance) << "no monster in the sky: balloons pop";
}

// While it holds the plane, the monster's head and cloud are brought forward over it; the child
// still sees the face, over the cloud, to tap it.
TEST_F(HoldingPlaceTest, TheJellyShowsItsFaceOverItsCloudWhileItHoldsThePlane) {
  UseBuiltContent();
  LoadYaml(std::string(FlyingPlane) + "- {name: Jelly, template: PlanesJellyMonster}\n");
  Step();
  Plane().SetMode(PlaneMode::Autopilot);
  // The place is taken from the head, since the template and not this test decides where the head
  // is.
  Get("Plane").SetPosition(Get("Jelly/Head").Position() + Vec3(-5, 4, 0));
  RunFor(1);
  Get("Plane").SetPosition(Get("Jelly/Head/Mouth").Position());
  RunFor(0.6f);
  SortingPlace head = Get<SortingGroup>("Jelly/Head").Place();
  SortingPlace cloud = Get<SortingGroup>("Jelly/Cloud").Place();
  // The order of head and cloud matters only while the plane is held, and the foreground layer
  // shows that it is. The greater SortingPlace is the one drawn on top.
  ASSERT_EQ(head.layer, SortingLayer::ForegroundObjects) << "the plane is held";
  EXPECT_GT(head, cloud);
}

TEST_F(JellyMonsterTest, AJellySwitchedOffWithThePlaneInsideLetsItGo) {
  FeedThePlane();
  // One second in, the ban on popping balloons is in force, as it was at 0.5 s in the five-second
  // test, so the switching off has both the plane and the ban to undo.
  RunFor(1);
  Get("Jelly").SetActive(false);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  EXPECT_TRUE(mediator().canBalloonPop);
}

}  // namespace

namespace {

using BirdsCloud::BirdsCloudController;

// The wider axis decides. (5, 1) runs mostly along positive x, as for a plane coming from the
// left, and gives HitLeft. (1, 5) is steeper than it is wide, and a zero vector has no side, so
// both give HitDefault.
TEST(BirdsCloudTest, TheCloudShakesOnTheSideThePlaneCameFrom) {
  EXPECT_EQ(BirdsCloudController::HitTrigger({5, 1}), "HitLeft");
  EXPECT_EQ(BirdsCloudController::HitTrigger({-5, 1}), "HitRight");
  EXPECT_EQ(BirdsCloudController::HitTrigger({1, 5}), "HitDefault");
  EXPECT_EQ(BirdsCloudController::HitTrigger({0, 0}), "HitDefault");
}

TEST_F(HoldingPlaceTest, TheBirdsCloudReactsOncePerSwitchOn) {
  LoadYaml(std::string(FlyingPlane) + R"(
- name: Cloud
  components:
    - BoxCollider: {size: [4, 4], trigger: true}
    - Animator: {machine: {parameters: {HitLeft: trigger, HitRight: trigger, HitDefault: trigger}, states: {Rest: {to: {Left: HitLeft, Right: HitRight}}, Left: {}, Right: {}}}}
    - BirdsCloudController
)");
  Step();
  Plane().SetMode(PlaneMode::Autopilot);
  RunFor(0.5f);
  FlyInto("Cloud");
  EXPECT_EQ(Get<Animator>("Cloud").CurrentState().name, "Left");
  // Left has no way out in this machine, so the animator is put back by hand. Otherwise a second
  // reaction would look the same as the first.
  Get<Animator>("Cloud").Play("Rest");
  Get("Plane").SetPosition({-20, 0, 0});
  Step();
  FlyInto("Cloud");
  EXPECT_EQ(Get<Animator>("Cloud").CurrentState().name, "Rest") << "twice in one pass";
  // Going off and on arms the cloud again. The animator is still in Rest from the check above, so
  // reaching Left below must come from a new hit.
  Get("Cloud").SetActive(false);
  Get("Cloud").SetActive(true);
  Get("Plane").SetPosition({-20, 0, 0});
  RunFor(0.1f);
  FlyInto("Cloud");
  EXPECT_EQ(Get<Animator>("Cloud").CurrentState().name, "Left");
}

}  // namespace

namespace {

class BubbleCanonTest : public EngineTest {
 protected:
  // Runs before SetUp loads the camera. The tap distances are in pixels, so the screen size is
  // fixed for every test here.
  BubbleCanonTest() { Screen::Resize({1280, 720}); }
  // Both particle systems have autoPlay off, so the only bubbles are those a test emits. Their
  // speed is 0, so they stay at the cannon's origin, and a tap is aimed at the screen point of the
  // world's origin.
  void SetUp() override {
    EngineTest::SetUp();
    LoadYaml(R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {size: 5}]
- name: Cannon
  components: [BubbleCanon: {bubblesParticleSystem: Bubbles, popParticleSystem: Pop, bubblePopOffset: 50}]
  children:
    - {name: Bubbles, components: [ParticleSystem: {autoPlay: false, life: 2, speed: 0, size: 0.5}]}
    - {name: Pop, components: [ParticleSystem: {autoPlay: false, life: 0.5, speed: 0}]}
)");
    Step();
  }
  ParticleSystem& bubbles() { return Get<ParticleSystem>("Cannon/Bubbles"); }
  ParticleSystem& pops() { return Get<ParticleSystem>("Cannon/Pop"); }
  BubbleGun::BubbleCanon& cannon() { return Get<BubbleGun::BubbleCanon>("Cannon"); }
};

TEST_F(BubbleCanonTest, ATapWithinFiftyPixelsPopsOneBubbleAndAFartherOneNothing) {
  bubbles().Emit(2);
  Step();
  Vec2 at(Get<Camera>("Camera").WorldToScreen(Vec3(0)));
  // The far tap goes first, so both bubbles are still there for the near one. With bubblePopOffset
  // at 50, a tap 51 pixels away misses and one 49 away hits. Both bubbles sit at the same point,
  // yet only one goes.
  EXPECT_FALSE(cannon().PopAt(at + Vec2(51, 0)));
  EXPECT_TRUE(cannon().PopAt(at + Vec2(49, 0)));
  EXPECT_GT(pops().ParticleCount(), 0);
  Step();
  EXPECT_EQ(bubbles().ParticleCount(), 1) << "one bubble a tap";
}

// Each bubble pops once: at a tap, or else as its life ends.
TEST_F(BubbleCanonTest, EveryBubblePopsOnceAtTheEndOfItsLife) {
  bubbles().Emit(3);
  Step();
  cannon().PopAt(Vec2(Get<Camera>("Camera").WorldToScreen(Vec3(0))));
  // Longer than the 0.5 s life of a pop's particles, and Clear empties the system as well, so the
  // tapped bubble adds nothing to the final count.
  RunFor(0.6f);
  pops().Clear();
  // 0.6 + 1.5 = 2.1 s is just past the bubbles' life of 2 s. The two left have popped, and their
  // particles, which last 0.5 s, can still be counted: 8 for each bubble, 16 in all.
  RunFor(1.5f);
  EXPECT_EQ(bubbles().ParticleCount(), 0);
  EXPECT_EQ(pops().ParticleCount(), 2 * 8) << "the two left, once each";
}

// A device that falls behind gives a long frame: a bubble whose life ends within it still pops.
TEST_F(BubbleCanonTest, ABubbleEndingInALongFramePopsToo) {
  bubbles().Emit(1);
  Step();
  // The ordinary step that follows uses up part of this 0.05 s, so the 0.05 s frame after it runs
  // past the bubble's end. The bubble is gone and its 8 pop particles are out within that same
  // frame.
  bubbles().Particles()[0].remainingLife = 0.05f;
  Step();
  Loop().Step(0.05);
  EXPECT_EQ(bubbles().ParticleCount(), 0);
  EXPECT_EQ(pops().ParticleCount(), 8);
}

}  // namespace
