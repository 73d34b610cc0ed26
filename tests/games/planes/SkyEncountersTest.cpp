/*
 * Each sky place is loaded from YAML, all but the penguin slide beside a steered plane, and run
 * frame by frame while the tests watch what it does to that plane. Load joins the plane and the
 * place into one scene, then sets Manual mode and zero velocity, so later movement comes from the
 * place or from a mode it set. Places are set off by real contacts or by calling their methods
 * directly. Mode and steering are checked apart because a place can change one without the other.
 * Waits usually come in pairs that fall just before and just after a delay.
 */
#include "core/signals/Signals.h"
#include "games/planes/places/sky/CandyCloud.h"
#include "games/planes/places/sky/Follower.h"
#include "games/planes/places/sky/PenguinSlide.h"
#include "games/planes/places/sky/ThunderCloud.h"
#include "games/planes/places/sky/Whale.h"
#include "games/planes/vehicles/PlaneController.h"
#include "games/planes/vehicles/PlaneLandingController.h"
#include "games/planes/vehicles/PlaneManualModeController.h"
#include "games/vehicles/VehicleSignals.h"
#include "support/EngineTest.h"

namespace {

using namespace Planes;
using Vehicles::HeroAnimationType;
using Vehicles::Messaging::Hero::HeroAnimationSignal;

// A steered plane whose hit trigger is on a layer of its own, as the game's is on the plane's.
constexpr std::string_view SteeredPlane = R"(
- name: Plane
  tag: Player
  position: [0, 10]
  components: [PlaneBehaviour, PlaneManualModeController]
- name: HitTrigger
  tag: Player
  layer: Ground
  position: [0, 10]
  components: [Body: {type: Kinematic}, CircleCollider: {radius: 1.3}, PlaneHitTrigger: {planeBehaviour: /Plane}]
)";

// Plane and steering are looked up by name on every call, so the helpers stay valid after a test
// loads a second scene in a loop.
class SkyEncounterTest : public EngineTest {
 protected:
  SkyEncounterTest() { UseBuiltContent(); }
  PlaneBehaviour& Plane() { return Get<PlaneBehaviour>("Plane"); }
  // Reads whether the manual controller is enabled, not the plane's mode. The two differ: the
  // whale leaves the plane on Autopilot with steering on, while a struck plane is on Autopilot
  // with steering off.
  bool Steerable() { return Get<PlaneManualModeController>("Plane").IsEnabled(); }
  void Load(std::string_view place) {
    // The place's text continues the same top-level YAML list, so it must begin with a list item
    // and should not reuse the names Plane or HitTrigger, which the tests look up.
    LoadYaml(std::string(SteeredPlane) + std::string(place));
    Step();
    // Set after the first frame, so that whatever mode that frame left behind is replaced.
    Plane().SetMode(PlaneMode::Manual);
    // It hovers where the place is, unless the place moves it.
    Plane().SetVelocity(0);
  }
};

// --- The thunder cloud ---

// Its bolts fall straight down onto the plane. A solid thing tagged like the plane but on
// another layer lies between them, and is not struck.
constexpr std::string_view ThunderCloud = R"(
- name: Decoy
  tag: Player
  position: [0, 14]
  components: [Body: {type: Kinematic}, BoxCollider: {size: [4, 0.5]}]
- name: Cloud
  position: [0, 16]
  components: [BoxCollider: {size: [6, 2], trigger: true}, Sound]
  children:
    - name: Bolts
      components: [ParticleSystem: {rate: 20, life: 2, speed: 12, direction: -90, spread: 0}]
    - name: Lightning
      components: [ParticleSystem: {autoPlay: false}, ThunderCloudController: {lightningsFollow: ., particleSystem: ../Bolts, sound: ..}]
)";

TEST_F(SkyEncounterTest, TheFirstBoltStunsTheHeroAndFliesThePlaneForTwoSecondsOncePerCloud) {
  Load(ThunderCloud);
  int stuns = 0;
  // Only Stun is counted, so other hero animations sent during the run do not disturb the count.
  Signals::Get<HeroAnimationSignal>().AddListener(
      this, [&](HeroAnimationType type) { stuns += type == HeroAnimationType::Stun; });
  SceneObject& lightning = Get("Cloud/Lightning");
  auto& cloud = Get<ThunderCloudController>("Cloud/Lightning");
  // The first bolts reach the plane 0.4 s after they leave.
  for (int frame = 0; frame < 60 && stuns == 0; ++frame) Step();
  // The bolts start at height 16 and the hit circle's top is at 10 + 1.3 = 11.3, so they fall 4.7
  // at speed 12, about 0.4 s. The loop allows 60 frames, one second.
  ASSERT_EQ(stuns, 1);
  EXPECT_TRUE(cloud.IsGoodCloud());
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  EXPECT_EQ(Plane().Velocity(), ThunderCloudController::ControlLossVelocity);
  EXPECT_FALSE(Steerable());
  EXPECT_EQ(lightning.Parent(), &Get("HitTrigger")) << "the lightning rides along";
  // The checks fall at 1.9 s and 2.05 s after the strike, either side of the two seconds of
  // control loss.
  RunFor(1.9f);
  EXPECT_FALSE(Steerable()) << "still out of the child's hands at 1.9 s";
  RunFor(0.15f);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Manual);
  EXPECT_TRUE(Steerable());
  EXPECT_EQ(lightning.Parent(), &Get("Cloud"));
  // The cloud's box is 6 wide, so its edge is 3 from its centre.
  EXPECT_NEAR(lightning.LocalPosition().x, 3, 0.01f) << "at the cloud's edge";
  // The bolts go on falling on the plane: a spent cloud strikes no more.
  Get("Plane").SetPosition({0, 10, 0});
  // The control loss left the plane moving. Unless it is stopped under the bolts again, it would
  // fly out of their way and the unchanged count would prove nothing.
  Plane().SetVelocity(0);
  RunFor(2);
  EXPECT_EQ(stuns, 1);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Manual);
  // The listener refers to the local count, so it has to be removed before that count goes out of
  // scope.
  Signals::Get<HeroAnimationSignal>().RemoveListenersOf(this);
}

// A landing, or the cloud going with its scene while its lightning rides on the kept plane, ends
// the control loss at once.
TEST_F(SkyEncounterTest, ALandingOrTheCloudsEndGivesTheSteeringBack) {
  for (bool landing : {true, false}) {
    SCOPED_TRACE(landing);
    Load(ThunderCloud);
    // A Ref and not a plain reference, because the second pass destroys the object and then asks
    // whether it is gone.
    Ref<SceneObject> lightning = &Get("Cloud/Lightning");
    // The first bolt lands at about 0.4 s, so this is some 0.3 s into the two seconds and the
    // control loss cannot have run out by itself.
    RunFor(0.7f);
    ASSERT_FALSE(Steerable());
    if (landing) {
      // The static landing callback is called by hand, and the parent is checked with no frame in
      // between: the lightning must come back within the call.
      PlaneLandingController::onLanding();
      EXPECT_EQ(lightning->Parent(), &Get("Cloud"));
    } else {
      Get("Cloud").Destroy();
      // The riding lightning is a child of HitTrigger, so destroying the cloud does not take it
      // along through the hierarchy. It has to be removed separately, and the frames give that
      // time to happen.
      Step(2);
      EXPECT_FALSE(lightning) << "gone with its cloud";
    }
    EXPECT_TRUE(Steerable());
    EXPECT_EQ(Plane().Mode(), PlaneMode::Manual);
  }
}

// --- The whale ---

std::string Whale(float power) {
  // A function and not a constant, because the tests vary the power. The whale stands at the
  // origin, so the fountain's top is at world height 20.
  return R"(
- name: Whale
  position: [0, 0]
  components: [WhalePlane: {particle: Spray, topFountain: Top, fountainPower: )" +
         std::to_string(power) + R"(}]
  children:
    - {name: Top, position: [2, 20]}
    - {name: Spray, components: [ParticleSystem: {rate: 30}]}
)";
}

TEST_F(SkyEncounterTest, TheSpoutLiftsALowPlaneNoseUpAndLetsItGoNearTheTarget) {
  Load(Whale(0.1f));
  auto& whale = Get<WhalePlane>("Whale");
  // This whale has no collider, so the tests call PlaneEnter and PlaneExit themselves. Mode and
  // steering change within the call; the spray, velocity and nose are checked a frame later.
  whale.PlaneEnter();
  EXPECT_EQ(Plane().Mode(), PlaneMode::Slave);
  EXPECT_FALSE(Steerable());
  Step();
  EXPECT_TRUE(Get<ParticleSystem>("Whale/Spray").IsEmitting());
  EXPECT_EQ(Plane().Velocity(), 0);
  EXPECT_THAT(Plane().DirectionTarget(), IsNear(Vec3(0, 1, 0)));
  // The target is 2 above the top and the jump's height over it: 25; the whale lets go at 23.
  for (int frame = 0; frame < 600 && whale.PlaneOnFountain(); ++frame) Step();
  EXPECT_FALSE(whale.PlaneOnFountain());
  // The plane is let go close to the target and not on it, hence a range and not one height.
  EXPECT_GE(Get("Plane").Position().y, 23);
  EXPECT_LT(Get("Plane").Position().y, 25);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  EXPECT_TRUE(Steerable());
  EXPECT_FALSE(Get<ParticleSystem>("Whale/Spray").IsEmitting());
  whale.PlaneExit();
  Step();
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot) << "leaving the spout afterwards changes nothing";
}

// How each plane goes out of the spout, by where it comes in and the spout's power.
TEST_F(SkyEncounterTest, ThePlaneLeavesTheSpoutAsItsHeightAndThePowerSay) {
  const struct {
    // secondsHeld counts from PlaneEnter; 0 means the plane is already on Autopilot when that call
    // returns. The end heights are 19 + 3 = 22 for a toss and 20 + 2 + 3 = 25 for a full lift.
    float y, power, secondsHeld, endY;
    const char* why;
  } cases[] = {
      {19, 0.1f, 0.5f, 22, "near the top: tossed 3 up in half a second"},
      {10, 1, 1 / 60.0f, 25, "full power: up in one frame"},
      {10, 0, 0, 10, "no power: let go at once"},
      {10, -1, 0, 10, "no power: let go at once"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Load(Whale(c.power));
    Get("Plane").SetPosition({0, c.y, 0});
    Get<WhalePlane>("Whale").PlaneEnter();
    if (c.secondsHeld > 0) {
      EXPECT_EQ(Plane().Mode(), PlaneMode::Slave);
      // Stops one frame short of the release, then runs that last frame. For the 0.5 s toss that
      // is 29 frames and then 1; for full power it is no time at all and then 1.
      RunFor(c.secondsHeld - 1 / 60.0f);
      EXPECT_EQ(Plane().Mode(), PlaneMode::Slave) << "still held a frame before";
      RunFor(1 / 60.0f);
    }
    EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
    EXPECT_TRUE(Steerable());
    EXPECT_NEAR(Get("Plane").Position().y, c.endY, 0.05f);
  }
}

TEST_F(SkyEncounterTest, TheWhaleLeavesAPlaneThatAnotherPlaceHolds) {
  // Slave is also the mode the whale itself uses, so on exit the mode alone cannot tell it whether
  // the plane is its own to release.
  for (PlaneMode held : {PlaneMode::None, PlaneMode::Slave}) {
    Load(Whale(0.1f));
    Plane().DisablePlane(held, 0);
    auto& whale = Get<WhalePlane>("Whale");
    whale.PlaneEnter();
    // Long enough for a lift to show, had one started: the position below must still be the
    // starting one.
    RunFor(1);
    whale.PlaneExit();
    EXPECT_FALSE(whale.PlaneOnFountain());
    EXPECT_EQ(Plane().Mode(), held) << "the other place still has it";
    EXPECT_FALSE(Steerable());
    EXPECT_THAT(Get("Plane").Position(), IsNear(Vec3(0, 10, 0)));
  }
}

// A whale whose block goes round mid-lift or mid-toss lets go of the plane, which flies on.
TEST_F(SkyEncounterTest, AWhaleSwitchedOffMidLiftOrMidTossGivesThePlaneBack) {
  // From 10 the plane is lifted, from 19 it is tossed. At 0.2 s the half-second toss is still
  // under way, and power 0.01 keeps the lift slow enough to be unfinished too.
  for (float y : {10.0f, 19.0f}) {
    SCOPED_TRACE(y);
    Load(Whale(0.01f));
    Get("Plane").SetPosition({0, y, 0});
    auto& whale = Get<WhalePlane>("Whale");
    whale.PlaneEnter();
    RunFor(0.2f);
    ASSERT_EQ(Plane().Mode(), PlaneMode::Slave);
    // No frame runs before the checks, so the plane must be released as part of the switching off,
    // not by a later update that an inactive whale would not get.
    Get("Whale").SetActive(false);
    EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
    EXPECT_TRUE(Steerable());
    EXPECT_FALSE(whale.PlaneOnFountain());
    EXPECT_FALSE(whale.Jumping());
    float stoppedAt = Get("Plane").Position().y;
    RunFor(0.5f);
    EXPECT_NEAR(Get("Plane").Position().y, stoppedAt, 1) << "nothing lifts it any more";
    // Switching off must leave no lift or toss marked as running, or this second catch would be
    // refused.
    Get("Whale").SetActive(true);
    whale.PlaneEnter();
    EXPECT_EQ(Plane().Mode(), PlaneMode::Slave) << "the whale catches again";
  }
}

// --- The candy cloud ---

constexpr std::string_view CandyCloud = R"(
- name: Big
  position: [30, 10]
  components:
    - Animator: {machine: {parameters: {Hit: trigger}, states: {Rest: {}}}}
  children:
    - name: Little
      position: [2, 3]
      components:
        - CircleCollider: {radius: 1, offset: [0.5, 0.25], trigger: true}
        - Animator: {machine: {parameters: {isParented: bool, Hit: trigger, AutoDisconnect: bool}, states: {Rest: {}}}}
        - ParticleSystem: {rate: 10, emitting: false}
        - CandyCloudController: {miniCloudAnimator: ., parentCloudAnimator: .., miniCloudParticleSystem: .}
)";

TEST_F(SkyEncounterTest, TheLittleCloudRidesThePlaneFromAfterTheContactUntilItIsLetGo) {
  Load(CandyCloud);
  auto& little = Get<CandyCloudController>("Big/Little");
  auto& animator = Get<Animator>("Big/Little");
  SceneObject& cloud = Get("Big/Little");
  auto& bigAnimator = Get<Animator>("Big");
  auto& sweets = Get<ParticleSystem>("Big/Little");
  // The little cloud's collider centre is (0.5, 0.25) from its position, about 0.56 away, well
  // within the two radii of 1 and 1.3, so this makes a contact.
  Get("HitTrigger").SetPosition(cloud.Position());
  RunFor(0.3f);
  // The big cloud's machine has no transition that uses Hit, so the trigger stays set and can
  // still be read 0.3 s later.
  EXPECT_TRUE(bigAnimator.GetBool("Hit"));
  EXPECT_FALSE(little.Riding()) << "not yet at 0.3 s";
  RunFor(0.1f);
  ASSERT_TRUE(little.Riding());
  EXPECT_EQ(cloud.Parent(), &Get("Plane"));
  // The local position is minus the collider's offset, which puts the collider's centre, not the
  // cloud's origin, on the plane.
  EXPECT_THAT(Vec2(cloud.LocalPosition()), IsNear(Vec2(-0.5f, -0.25f)));
  EXPECT_TRUE(animator.GetBool("isParented"));
  EXPECT_TRUE(sweets.IsEmitting());
  // A second contact while riding starts the ten seconds again.
  RunFor(5);
  // The trigger is taken away for a frame because staying in touch is not a new contact; only
  // coming back makes one.
  Get("HitTrigger").SetPosition({-50, 0, 0});
  Step();
  Get("HitTrigger").SetPosition(cloud.Position());
  // By now the ride has lasted over 14 s, so a timer left from the first contact would have fired.
  // Counted from the second contact it is 9.5 s, and the next wait takes it past ten.
  RunFor(9.5f);
  EXPECT_FALSE(animator.GetBool("AutoDisconnect")) << "restarted by the second contact";
  RunFor(1);
  EXPECT_TRUE(animator.GetBool("AutoDisconnect"));
  EXPECT_TRUE(little.Riding()) << "the animation lets go, not the timer";
  // The test machine has no animation that could let go, so the test makes the call itself. The
  // cloud returns to its own place under the big one, (2, 3).
  little.UnParent();
  EXPECT_EQ(cloud.Parent(), &Get("Big"));
  EXPECT_THAT(Vec2(cloud.LocalPosition()), IsNear(Vec2(2, 3)));
  EXPECT_FALSE(animator.GetBool("isParented"));
  EXPECT_FALSE(sweets.IsEmitting());
}

// --- The follower ---

constexpr std::string_view Follower = R"(
- name: Follower
  components:
    - BoxCollider: {size: [2, 40], trigger: true}
    - AudioSource: {clip: places/portal-in, loop: true, playOnEnable: false}
    - FollowerCharacter: {collider: ., followerObjectParent: Traveller, followerObject: Traveller/Art, audioSource: ., offsetY: 2, followingDistance: 8, followingTime: 3}
  children:
    - name: Traveller
      children: [{name: Art, scale: [0.5, 0.5, 1]}]
)";

TEST_F(SkyEncounterTest, TheFollowerFliesAheadOfThePlaneOnItsSideAndIsGoneAfterItsTime) {
  // Every expected x is multiplied by the heading, so one set of numbers serves both directions;
  // the heights stay the same.
  for (float heading : {1.0f, -1.0f}) {
    SCOPED_TRACE(heading);
    Load(Follower);
    Plane().SetDirection({heading, 0, 0});
    auto& follower = Get<FollowerCharacter>("Follower");
    EXPECT_FALSE(Get("Follower/Traveller/Art").IsActive());
    follower.Follow();
    EXPECT_TRUE(Get("Follower/Traveller/Art").IsActive());
    // The plane's height 10 plus offsetY 2.
    EXPECT_THAT(Get("Follower/Traveller").Position(), IsNear(Vec3(0, 12, 0)));
    float s = heading;
    EXPECT_THAT(follower.Paths(),
                testing::ElementsAre(IsNear(Vec3(10 * s, 10, 0)), IsNear(Vec3(18 * s, 10, 0)),
                                     IsNear(Vec3(20 * s, 12, 0))));
    EXPECT_FLOAT_EQ(Get("Follower/Traveller/Art").LocalScale().x, 0.5f * s) << "mirrored";
    RunFor(2.9f);
    EXPECT_TRUE(follower.Following());
    RunFor(0.2f);
    EXPECT_FALSE(follower.Following());
    EXPECT_FALSE(Get("Follower/Traveller/Art").IsActive());
    // The mirroring is undone at the end. A scale left at -0.5 would carry over into the next
    // flight.
    EXPECT_FLOAT_EQ(Get("Follower/Traveller/Art").LocalScale().x, 0.5f);
  }
}

TEST_F(SkyEncounterTest, TheFollowersTuneFadesInAndOutAndIgnoresVolumesOutOfRange) {
  Load(Follower);
  auto& follower = Get<FollowerCharacter>("Follower");
  auto& tune = Get<AudioSource>("Follower");
  // The source does not play on enable, so the fade itself has to start the tune.
  follower.FadeVolume(0.8f);
  EXPECT_TRUE(tune.IsPlaying());
  RunFor(2.1f);
  EXPECT_NEAR(tune.Volume(), 0.8f, 0.01f);
  // Both values must be ignored, not clamped: clamping would send the volume towards 0 or 1, and a
  // second later it would no longer be 0.8.
  for (float wrong : {-0.5f, 1.5f}) follower.FadeVolume(wrong);
  RunFor(1);
  EXPECT_NEAR(tune.Volume(), 0.8f, 0.01f);
  follower.FadeVolume(0);
  RunFor(1);
  EXPECT_TRUE(tune.IsPlaying()) << "fading";
  RunFor(1.1f);
  // Once the fade reaches zero the source is stopped, not left playing silently.
  EXPECT_FALSE(tune.IsPlaying());
}

// --- The penguin slide ---

constexpr std::string_view PenguinSlide = R"(
- name: Slide
  children:
    - name: Snow
      position: [4, -6]
      components: [BoxCollider: {size: [20, 2], trigger: true}]
    - name: Penguin
      position: [0, 0]
      components:
        - Body: {type: Kinematic}
        - CircleCollider: {radius: 0.5, enabled: false}
        - Animator: {machine: {parameters: {Hit: trigger}, states: {Stand: {}, Penguin_FellDown: {}}}}
        - PenguinSlide.PenguinSlideJump: {snowCollider: ../Snow, minForce: 2, maxForce: 4}
)";

TEST_F(SkyEncounterTest, EachJumpLeavesAFallenPenguinInTheSnowUntilAllAreCleared) {
  // The slide needs no plane, so the scene is loaded without the steered one.
  LoadYaml(PenguinSlide);
  Step();
  auto& penguin = Get<PenguinSlide::PenguinSlideJump>("Slide/Penguin");
  for (int jumps = 1; jumps <= 2; ++jumps) {
    // A landing leaves the body Kinematic with its collider off, as checked below, so each jump
    // has to be prepared again.
    penguin.SwitchBodyType(true);
    penguin.PenguinJump();
    // At most 600 frames, ten seconds, so a penguin that misses the snow fails the test instead of
    // hanging it.
    for (int frame = 0; frame < 600 && penguin.FallenCount() < jumps; ++frame) Step();
    ASSERT_EQ(penguin.FallenCount(), jumps);
    EXPECT_EQ(Get<Body>("Slide/Penguin").Type(), BodyType::Kinematic);
    EXPECT_FALSE(Get<Collider>("Slide/Penguin").IsEnabled());
    EXPECT_TRUE(Get<Animator>("Slide/Penguin").IsEnabled());
    EXPECT_THAT(Get("Slide/Penguin").Position(), IsNear(Vec3(0))) << "back up for the next jump";
  }
  std::vector<Ref<SceneObject>> fallen;
  for (SceneObject& child : Get("Slide").Children()) fallen.push_back(&child);
  ASSERT_EQ(fallen.size(), 4u) << "the snow, the penguin and two lying copies";
  // The newest copy comes last among the children. It lies in the fallen state while the real
  // penguin is back at its start.
  EXPECT_TRUE(fallen.back()->GetComponent<Animator>()->CurrentState().IsName("Penguin_FellDown"));
  penguin.DisableAllPenguins();
  // The copies are counted after a frame, which gives their removal time to take effect. Only the
  // snow and the penguin should remain.
  Step();
  EXPECT_EQ(penguin.FallenCount(), 0);
  int left = 0;
  for ([[maybe_unused]] SceneObject& child : Get("Slide").Children()) ++left;
  EXPECT_EQ(left, 2);
  // Its place switched off mid-jump, it is back on its slide when the place comes round.
  penguin.SwitchBodyType(true);
  penguin.PenguinJump();
  // Five frames is under a tenth of a second, so the penguin is still in the air and no landing
  // can have put it back.
  Step(5);
  Get("Slide").SetActive(false);
  Get("Slide").SetActive(true);
  EXPECT_THAT(Get("Slide/Penguin").Position(), IsNear(Vec3(0)));
  EXPECT_EQ(Get<Body>("Slide/Penguin").Type(), BodyType::Kinematic);
}

}  // namespace
