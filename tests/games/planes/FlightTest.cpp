/*
 * Checks the plane's flight from the take-off tap to the hangar, and the things that react to it:
 * finger steering, trail, mini-game zones, sounds, landing gear and camera. Most tests load a YAML
 * scene, bring the plane into a known mode, then send touches at world points turned into screen
 * points, or call a trigger handler directly, and let time run. Timings are mostly pinned from
 * both sides, with one check shortly before the expected moment and one shortly after. The smaller
 * fixtures further down replace the sky scene with just what their subject needs.
 */
#include "engine/audio/Audio.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/view/Camera.h"
#include "engine/render/view/VirtualCamera.h"
#include "engine/soundfile/SoundFile.h"
#include "games/planes/audio/AirVehicleSound.h"
#include "games/planes/camera/PlaneCamera.h"
#include "games/planes/props/SmallProps.h"
#include "games/planes/scenecontrol/ConstantsPlanes.h"
#include "games/planes/scenecontrol/MiniGameController.h"
#include "games/planes/scenecontrol/PlaneGameSession.h"
#include "games/planes/scenecontrol/PlanesSound.h"
#include "games/planes/trail/TrailController.h"
#include "games/planes/vehicles/PlaneBehaviour.h"
#include "games/planes/vehicles/PlaneController.h"
#include "games/planes/vehicles/PlaneLandingController.h"
#include "games/planes/vehicles/PlaneManualModeController.h"
#include "games/planes/vehicles/PlaneTakeoffController.h"
#include "support/EngineTest.h"

namespace {

using namespace Planes;
using Vehicles::AirVehicleFlyingState;

// A plane parked at the origin, the sky that catches the finger, and a camera 10 in front.
constexpr std::string_view Sky = R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {orthographic: false, fieldOfView: 53}]
- name: SkyCatcher
  tag: FarRaycastPlane
  components: [BoxCollider: {size: [400, 300], trigger: true, pick: {layer: Background}}]
- name: Plane
  tag: Player
  components:
    - BoxCollider: {size: [2, 1], trigger: true}
    - PlaneBehaviour
    - PlaneManualModeController
    - PlaneTakeoffController
    - PlaneLandingController
  children:
    - name: HitTrigger
      position: [0.5, 0.25]
      components: [Body: {type: Kinematic}, BoxCollider: {size: [2, 1], trigger: true}, PlaneHitTrigger]
- name: Road
  tag: Road
  position: [0, -20]
  components: [BoxCollider: {size: [400, 1], trigger: true}]
)";

// A plane with every line and effect of a trail, its own components first, then `more` objects.
std::string TrailedPlane(std::string_view components, std::string_view more = "") {
  // The text goes through fmt::format, so the doubled braces come out as single YAML braces and
  // the two lone pairs take the arguments. Components must arrive already indented by four spaces,
  // like "    - PlaneBehaviour", and the extra objects must start in the first column.
  return fmt::format(R"(
- name: Plane
  tag: Player
  components:
{}
    - TrailController: {{mainTrail: [Main], coloredTrail: [Colored], topTrail: Top, bottomTrail: Bottom, customParticle: Custom, autopilotParticle: Autopilot}}
  children:
    - {{name: Main, components: [TrailRenderer: {{emitting: false}}]}}
    - {{name: Colored, components: [TrailRenderer: {{emitting: false}}]}}
    - {{name: Top, components: [TrailRenderer: {{emitting: false}}]}}
    - {{name: Bottom, components: [TrailRenderer: {{emitting: false}}]}}
    - {{name: Custom, components: [ParticleSystem: {{autoPlay: false}}]}}
    - {{name: Autopilot, components: [ParticleSystem: {{autoPlay: false}}]}}
{})",
                     components, more);
}

// Loads the sky scene before each test. Several tests then load a scene of their own with another
// plane, so Plane() and Finger() look the component up at every call and keep no reference.
class FlightTest : public EngineTest {
 protected:
  void SetUp() override { LoadYaml(Sky); }
  static PlaneBehaviour& Plane() { return Get<PlaneBehaviour>("Plane"); }
  static PlaneManualModeController& Finger() { return Get<PlaneManualModeController>("Plane"); }
  // Needs a camera tagged MainCamera. The result holds for the camera as it stands now: a finger
  // kept down stays at that screen point while the plane flies on.
  static Vec2 ScreenOf(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }
  // Flies level in the autopilot, steerable, as after the take-off.
  void Airborne() {
    // With the take-off controller left on, the first touch would start the run along the ground
    // and take the steering away.
    Get<PlaneTakeoffController>("Plane").SetEnabled(false);
    Finger().SetCanControl(true);
    Plane().EnablePlane(PlaneMode::Autopilot, 4.f, Vec3(1, 0, 0), true);
    Step();
  }
  // Presses and lifts at the same point, so the length of the touch is all that varies. The last
  // step lets the lift take effect before the caller looks.
  void Hold(Vec2 at, float seconds) {
    Press(at);
    RunFor(seconds);
    Release(at);
    Step();
  }
};

TEST_F(FlightTest, ATapRunsOneSecondClimbsOneAndLeavesTheAutopilotSteerable) {
  Step();
  auto& takeoff = Get<PlaneTakeoffController>("Plane");
  Tap(ScreenOf({5, 3, 0}));
  EXPECT_EQ(takeoff.CurrentMode(), PlaneTakeoffController::Mode::Run);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Slave);
  EXPECT_FALSE(Finger().CanControl());
  // The checks at 0.9 s and 1.1 s enclose the end of the one second run. The climb takes another
  // second, so at about 2.1 s the autopilot has the plane.
  RunFor(0.9f);
  EXPECT_EQ(takeoff.CurrentMode(), PlaneTakeoffController::Mode::Run);
  RunFor(0.2f);
  EXPECT_EQ(takeoff.CurrentMode(), PlaneTakeoffController::Mode::Takeoff);
  EXPECT_GT(Plane().Object().Position().x, 5.f);
  RunFor(1);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  EXPECT_TRUE(Finger().CanControl());
  EXPECT_FALSE(takeoff.IsEnabled());
  EXPECT_FLOAT_EQ(Plane().MinY(), -3 + ConstantsPlanes::roadNewPositionY);
  // The plane comes out of the climb with another speed and direction; six seconds are given for
  // both to settle at 4 and level.
  RunFor(6);
  EXPECT_NEAR(Plane().Velocity(), 4, 0.05f);
  EXPECT_NEAR(Plane().Direction().y, 0, 0.01f);
}

// The take-off's tap is followed though it may not steer; lifting it must let the next touch in.
TEST_F(FlightTest, LiftingTheTakeOffTapLetsTheNextTouchSteer) {
  Step();
  Tap(ScreenOf({5, 3, 0}));
  EXPECT_FALSE(Finger().IsFollowing());
  // Covers the second of running and the second of climbing, after which steering is allowed
  // again.
  RunFor(2.2f);
  ASSERT_TRUE(Finger().CanControl());
  // The point is taken from the plane's position after the climb. Six right and six up is a
  // direction with y near 0.71, so the 0.5 asked for below leaves room for the plane's own
  // movement.
  Press(ScreenOf(Plane().Object().Position() + Vec3(6, 6, 0)));
  RunFor(0.5f);
  EXPECT_TRUE(Finger().IsFollowing());
  EXPECT_EQ(Plane().Mode(), PlaneMode::Manual);
  EXPECT_GT(Plane().DirectionTarget().y, 0.5f);
}

TEST_F(FlightTest, AQuickTouchBehindThePlaneTurnsItAndNoOtherDoes) {
  // The plane faces right, so a negative dx is behind it. The three rows change one thing at a
  // time: a short touch behind turns it, a longer one there does not, and a short one ahead does
  // not either.
  struct Case {
    float dx, seconds;
    bool turns;
  } cases[] = {{-6, 0.1f, true}, {-6, 0.3f, false}, {6, 0.1f, false}};
  for (const Case& c : cases) {
    // Loads the scene anew for each row, since a turn in the first would leave the plane facing
    // left for the others.
    SetUp();
    Airborne();
    Hold(ScreenOf(Plane().Object().Position() + Vec3(c.dx, 1, 0)), c.seconds);
    Step();
    EXPECT_EQ(Plane().Orientation(), c.turns ? PlaneOrientation::Left : PlaneOrientation::Right)
        << c.dx << " " << c.seconds;
    EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot) << c.dx << " " << c.seconds;
    EXPECT_FALSE(Finger().IsFollowing());
  }
}

// A place that holds the plane takes the steering away for a while (the thunder cloud for 2 s): a
// finger that came down meanwhile steers once the plane is given back, and its lift lets go.
TEST_F(FlightTest, AFingerThatCameDownWhileThePlaneWasHeldSteersOnceItIsGivenBack) {
  Airborne();
  // From here on the plane is held as a place would hold it, and the press below arrives while it
  // cannot be steered.
  Plane().DisablePlane(PlaneMode::Slave, 0);
  Vec3 at = Plane().Object().Position();
  Vec2 finger = ScreenOf(at + Vec3(4, -4, 0));
  Press(finger);
  RunFor(0.5f);
  // The finger has not moved or been lifted since the press. It must be picked up as it is, with
  // no new touch.
  Plane().EnablePlane(PlaneMode::Manual, true);
  RunFor(0.4f);
  EXPECT_TRUE(Finger().IsFollowing());
  // The finger went down 4 ahead and 4 below, a direction with y near -0.71; after 0.4 s the plane
  // need not have turned all the way.
  EXPECT_LT(Plane().Direction().y, -0.3f) << "toward the finger";
  Release(finger);
  Step();
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  EXPECT_FALSE(Finger().IsFollowing());
}

TEST_F(FlightTest, HoldingFliesTowardTheFingerAtTwelveAndASecondFingerIsIgnored) {
  Airborne();
  Vec3 at = Plane().Object().Position();
  Press(ScreenOf(at + Vec3(8, 8, 0)), 0);
  RunFor(0.5f);
  // The second finger is placed 8 below, where the first is 8 above. If it took over, the plane
  // would sink and the height check below would fail.
  Press(ScreenOf(at + Vec3(8, -8, 0)), 1);
  RunFor(2.5f);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Manual);
  EXPECT_NEAR(Plane().Velocity(), 12, 0.2f);
  EXPECT_GT(Plane().Object().Position().y, at.y + 3);
  // Lifting the ignored finger must not end the steering either: the first one is still down, so
  // the mode stays Manual.
  Release(ScreenOf(at + Vec3(8, -8, 0)), 1);
  Step();
  EXPECT_EQ(Plane().Mode(), PlaneMode::Manual);
}

TEST_F(FlightTest, TheCeilingAndTheFloorLevelTheFlight) {
  Airborne();
  // The first pair climbs from y = 95 toward the ceiling, the second dives from y = 2 toward the
  // floor, both in turbo.
  for (auto [y, target] : {std::pair{95.f, Vec3(0.3f, 1, 0)}, std::pair{2.f, Vec3(0.3f, -1, 0)}}) {
    Plane().Object().SetPosition({0, y, 0});
    Plane().SetMode(PlaneMode::Turbo);
    float highest = y, lowest = y;
    for (int frame = 0; frame < 600; ++frame) {
      // The target is set again before every step, so the plane is pushed at the limit for all 600
      // frames and the levelling has to win each time.
      Plane().SetDirectionTarget(glm::normalize(target));
      Step();
      // The extremes are gathered in each frame, so a brief overshoot that is corrected later
      // still fails the test.
      highest = std::max(highest, Plane().Object().Position().y);
      lowest = std::min(lowest, Plane().Object().Position().y);
    }
    EXPECT_LE(highest, Plane().MaxY());
    EXPECT_GE(lowest, Plane().MinY());
    EXPECT_NEAR(Plane().Direction().y, 0, 0.02f) << y;
  }
}

TEST_F(FlightTest, FlyingAgainstItsFacingFlipsThePlaneOnlyAfterOneAndAQuarterSeconds) {
  Airborne();
  Plane().SetMode(PlaneMode::Slave);
  Plane().SetDirectionAndTarget({-1, 0, 0});
  RunFor(1.2f);
  // A single step the right way starts the count over. Without that, the two stretches of 1.2 s
  // would add up to 2.4 s and the plane would have flipped before the check; with it, the flip
  // comes between 1.2 s and 1.3 s of the second stretch.
  Plane().SetDirectionAndTarget({1, 0, 0});
  Step();
  Plane().SetDirectionAndTarget({-1, 0, 0});
  RunFor(1.2f);
  EXPECT_EQ(Plane().Orientation(), PlaneOrientation::Right);
  RunFor(0.1f);
  EXPECT_EQ(Plane().Orientation(), PlaneOrientation::Left);
}

TEST_F(FlightTest, ATurnFacesThePlaneBackAtTurnSpeedAndEasesToTheAutopilotsFour) {
  Airborne();
  // Turn lasts no longer than a step: by then the plane is back in the autopilot, already faces
  // left and still has the high speed, which wears off over the next seconds.
  Plane().SetMode(PlaneMode::Turn);
  Step();
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  EXPECT_EQ(Plane().Orientation(), PlaneOrientation::Left);
  EXPECT_NEAR(Plane().Object().Angles().z, 180, 0.5f);
  EXPECT_GT(Plane().Velocity(), 14);
  RunFor(6);
  EXPECT_NEAR(Plane().Velocity(), 4, 0.1f);
  EXPECT_LT(Plane().Direction().x, -0.99f);
}

// A tween, a clamp or a place of the world may move the plane: its hit trigger, which has left
// the plane's tree, must still stand where the plane does.
TEST_F(FlightTest, TheHitTriggerKeepsToThePlaneWhateverMovesIt) {
  Airborne();
  SceneObject& trigger = Get("HitTrigger");
  ASSERT_FALSE(trigger.Parent());
  // Takes the plane out of flight, so that the step below does not carry it away from the position
  // set here and the exact comparison holds.
  Plane().DisablePlane(PlaneMode::None);
  Plane().Object().SetPosition({40, 7, 0});
  Plane().Object().SetLocalScale({-1, 1, 1});
  Step();
  // The trigger sat at (0.5, 0.25) from the plane. Mirrored by the x scale of -1 that gives 40 -
  // 0.5 = 39.5 and 7 + 0.25 = 7.25.
  EXPECT_NEAR(trigger.Position().x, 39.5f, 1e-3f);
  EXPECT_NEAR(trigger.Position().y, 7.25f, 1e-3f);
  EXPECT_EQ(trigger.LocalScale(), Vec3(-1, 1, 1));
}

TEST_F(FlightTest, OverTheRoadThePlaneWaitsForTheFingerThenDescendsSixUnitsInSixSeconds) {
  Airborne();
  auto& landing = Get<PlaneLandingController>("Plane");
  Plane().Object().SetPosition({0, Plane().MinY() + 6, 0});
  // The finger rests straight ahead at the plane's own height, so waiting does not change the six
  // units that are left to descend.
  Press(ScreenOf({8, Plane().MinY() + 6, 0}));
  Step();
  // The entry is handed to the landing controller directly, so the test does not depend on the
  // plane and the road meeting in the physics.
  landing.OnTriggerEnter(Get<BoxCollider>("Road"));
  Plane().ChangeChassisState(true);
  RunFor(0.5f);
  EXPECT_EQ(landing.CurrentMode(), PlaneLandingController::Mode::WaitLanding);
  Release(ScreenOf({8, Plane().MinY() + 6, 0}));
  Step(2);
  ASSERT_EQ(landing.CurrentMode(), PlaneLandingController::Mode::Landing);
  float x = Plane().Object().Position().x;
  // The end of the landing is caught between 5.9 s and 6.05 s. In that time the plane covers 24
  // units, which is 6 s at the autopilot's 4.
  RunFor(5.9f);
  EXPECT_EQ(landing.CurrentMode(), PlaneLandingController::Mode::Landing);
  EXPECT_TRUE(RunUntil(
      [&] { return landing.CurrentMode() != PlaneLandingController::Mode::Landing; }, 0.15f));
  EXPECT_NEAR(Plane().Object().Position().x - x, 24, 0.3f);
  EXPECT_NEAR(Plane().Object().Position().y, Plane().MinY(), 1e-3f);
}

// The road is laid in pieces: the plane is in the next before it has left the one behind.
TEST_F(FlightTest, PassingFromOneRoadPieceIntoTheNextKeepsTheLandingWaiting) {
  Airborne();
  auto& landing = Get<PlaneLandingController>("Plane");
  auto& road = Get<BoxCollider>("Road");
  Press(ScreenOf({8, 0, 0}));
  Step();
  landing.OnTriggerEnter(road);
  // The same collider is entered twice to play two overlapping pieces. Two entries need two exits:
  // after the first exit the plane is still over the road, and a plain flag would already say it
  // is not.
  landing.OnTriggerEnter(road);
  landing.OnTriggerExit(road);
  Step();
  EXPECT_TRUE(landing.IsOverRoad());
  EXPECT_EQ(landing.CurrentMode(), PlaneLandingController::Mode::WaitLanding);
  // The last exit takes the controller from waiting to Off, even though the finger is still down.
  landing.OnTriggerExit(road);
  Step();
  EXPECT_FALSE(landing.IsOverRoad());
  EXPECT_EQ(landing.CurrentMode(), PlaneLandingController::Mode::Off);
}

// The session, its hangar manager and a row whose hangar is the one that a landing is given.
class LandingAtTheHangarTest : public FlightTest {
 protected:
  void SetUp() override {
    std::string sky(Sky);
    // A plane whose animator keeps its flight status, which the session hears change.
    sky.replace(sky.find("    - PlaneBehaviour\n"), 0, "    - Animator\n");
    LoadYaml(sky + R"(
- name: Flight
  components: [PlaneGameSession: {hangarManager: /Hangars}]
- {name: Hangars, components: [HangarManager]}
- name: Templates
  active: false
  children: [{name: Island}, {name: Stretch}, {name: Hangar}]
- name: World
  components:
    - BlockManagerNew: {templates: [{island: /Templates/Island, subIsland: /Templates/Stretch, hangar: /Templates/Hangar}]}
)");
  }
};

TEST_F(LandingAtTheHangarTest, ThePlaneRollsIntoTheHangarPlacedFortyAheadOfItsTouchdown) {
  Airborne();
  auto& landing = Get<PlaneLandingController>("Plane");
  // The plane is already at its lowest height and no finger is down, so there is neither a wait
  // nor a descent before the touchdown.
  Plane().Object().SetPosition({0, Plane().MinY(), 0});
  landing.OnTriggerEnter(Get<BoxCollider>("Road"));
  Plane().ChangeChassisState(true);
  Step(3);
  float touchdown = Plane().Object().Position().x;
  Ref<SceneObject> hangar = PlaneGameSession::instance->GetCurrentHangar();
  ASSERT_TRUE(hangar);
  EXPECT_TRUE(hangar->IsActive());
  // The touchdown is read after three steps, when the plane may have rolled a little, hence the
  // tolerance of 1. The final stop is held to a thousandth.
  EXPECT_NEAR(hangar->Position().x - touchdown, 40, 1);
  RunFor(4.5f);
  EXPECT_NEAR(Plane().Object().Position().x, hangar->Position().x, 1e-3f);
}

TEST_F(FlightTest, TheTrailShowsAThirdOfASecondAfterTheFingerTakesOverAndNotIfItLetsGoFirst) {
  LoadYaml(R"(
- name: Plane
  components:
    - PlaneBehaviour
    - PlaneManualModeController
    - TrailController: {mainTrail: [Main], coloredTrail: [Colored], topTrail: Top, bottomTrail: Bottom}
  children:
    - {name: Main, components: [TrailRenderer: {emitting: false}]}
    - {name: Colored, components: [TrailRenderer: {emitting: false}]}
    - {name: Top, components: [TrailRenderer: {emitting: false}]}
    - {name: Bottom, components: [TrailRenderer: {emitting: false}]}
)");
  auto& trail = Get<TrailController>("Plane");
  Plane().EnablePlane(PlaneMode::Autopilot, 4.f, true);
  Plane().SetMode(PlaneMode::Manual);
  // Manual mode has lasted 0.25 s here and 0.35 s at the next check, on either side of a third of
  // a second.
  RunFor(0.25f);
  EXPECT_FALSE(trail.Painting());
  RunFor(0.1f);
  EXPECT_TRUE(trail.Painting());
  EXPECT_TRUE(Get<TrailRenderer>("Plane/Bottom").IsEmitting());
  Plane().SetMode(PlaneMode::Autopilot);
  // Letting go stops the painting at once, without a step in between.
  EXPECT_FALSE(trail.Painting());
  Plane().SetMode(PlaneMode::Manual);
  RunFor(0.2f);
  Plane().SetMode(PlaneMode::Autopilot);
  // 0.7 s have passed since the finger took over, enough for the trail to have appeared if the
  // change back to the autopilot had not cancelled the wait.
  RunFor(0.5f);
  EXPECT_FALSE(trail.Painting());
}

// The trail's waits and a portal's shrinking count real time: they run on while the game's time
// stands still.
TEST_F(FlightTest, TheTrailsTimingsRunInRealTime) {
  LoadYaml(TrailedPlane("    - PlaneBehaviour"));
  auto& trail = Get<TrailController>("Plane");
  Plane().EnablePlane(PlaneMode::Autopilot, 4.f, true);
  Plane().SetMode(PlaneMode::Manual);
  // Game time stands still from here, yet RunFor still gets the trail past its wait and then
  // through the shrinking.
  Time::SetScale(0);
  RunFor(0.35f);
  EXPECT_TRUE(trail.Painting());
  trail.ScaleParticles(0);
  RunFor(0.6f);
  // The scale is set through Time and not on an object of the scene, so it is put back here.
  Time::SetScale(1);
  EXPECT_THAT(Get("Plane/Custom").LocalScale(), IsNear(Vec3(0)));
  EXPECT_THAT(Get("Plane/Autopilot").LocalScale(), IsNear(Vec3(0)));
}

TEST_F(FlightTest, APaintBlotColoursTheTrailForTenSecondsAndThenThePlainLinesReturn) {
  LoadYaml(TrailedPlane(R"(    - CircleCollider: {radius: 1, trigger: true}
    - PlaneBehaviour
    - PlaneManualModeController)",
                        R"(- name: Blot
  position: [0, 50]
  components: [CircleCollider: {radius: 1, trigger: true}, BlotPlaintTrail: {paintColor: ["#ff6dc6", "#c3a6ee"]}])"));
  // Gives the plain line first and the coloured one second, so (true, false) is the normal trail
  // and (false, true) the painted one.
  auto lines = [] {
    return std::pair(Get<TrailRenderer>("Plane/Main").IsEmitting(),
                     Get<TrailRenderer>("Plane/Colored").IsEmitting());
  };
  Plane().EnablePlane(PlaneMode::Autopilot, 4.f, true);
  Plane().SetMode(PlaneMode::Manual);
  RunFor(0.4f);
  EXPECT_EQ(lines(), std::pair(true, false));
  // The blot hangs at y = 50, far from the plane's start at the origin, so the contact is
  // delivered by hand through the TriggerHandler interface.
  static_cast<TriggerHandler&>(Get<BlotPlaintTrail>("Blot"))
      .OnTriggerEnter(Get<CircleCollider>("Plane"));
  Step();
  EXPECT_EQ(lines(), std::pair(false, true));
  // 9.5 s and one step is just under the ten seconds of colour; the extra second below passes it.
  RunFor(9.5f);
  EXPECT_EQ(lines(), std::pair(false, true));
  RunFor(1);
  EXPECT_EQ(lines(), std::pair(true, false));
}

// The sparkles in the sky change the plane's own sparkle for 7 s, once each time they are switched
// on.
TEST_F(FlightTest, SparklesChangeThePlanesSparkleOnceUntilTheyAreSwitchedOnAgain) {
  LoadYaml(TrailedPlane(R"(    - CircleCollider: {radius: 1, trigger: true}
    - PlaneBehaviour)",
                        R"(- name: Sparkles
  position: [0, 50]
  components: [CircleCollider: {radius: 1, trigger: true}, ParticleSpriteChange])"));
  auto& custom = Get<ParticleSystem>("Plane/Custom");
  // Puts the plane into the sparkles for half a second and takes it out again. Leaving matters, as
  // the next pass has to be a new entry.
  auto flyThrough = [&] {
    Get("Plane").SetPosition({0, 50, 0});
    RunFor(0.5f);
    Get("Plane").SetPosition({0, 0, 0});
    RunFor(0.1f);
  };
  Step();
  flyThrough();
  EXPECT_TRUE(custom.IsPlaying());
  RunFor(7);
  EXPECT_FALSE(custom.IsPlaying());
  flyThrough();
  EXPECT_FALSE(custom.IsPlaying());
  // Off and on again is what lets the sparkles work once more. The pass before it shows that
  // entering alone does not.
  Get("Sparkles").SetActive(false);
  Get("Sparkles").SetActive(true);
  flyThrough();
  EXPECT_TRUE(custom.IsPlaying());
}

TEST_F(FlightTest, AZoneOffersItsGameWhileThePlaneIsInsideAndGivesThePlaneBack) {
  LoadYaml(R"(
- name: Plane
  tag: Player
  components: [BoxCollider: {size: [2, 1], trigger: true}, PlaneBehaviour]
- name: Zone
  position: [30, 0]
  components:
    - BoxCollider: {size: [8, 8], trigger: true}
    - MiniGameController: {cameraTarget: Target, buttonEnterObject: /Enter, buttonExitObject: /Exit, planeExitOffset: [6, 0]}
  children: [{name: Target}]
- {name: Enter, active: false, components: [Button]}
- {name: Exit, active: false, components: [Button]}
)");
  auto& zone = Get<MiniGameController>("Zone");
  Step();
  // Entering just brings up the button; the game starts with the click, which switches the plane
  // off and offers the way out.
  zone.OnTriggerEnter(Get<BoxCollider>("Plane"));
  EXPECT_TRUE(Get("Enter").IsActive());
  Get<Button>("Enter").Click();
  EXPECT_TRUE(zone.IsInMinigame());
  EXPECT_FALSE(Get("Plane").IsActive());
  EXPECT_TRUE(Get("Exit").IsActive());
  // Asks for a start while the game is already running. Likewise Exit is called again after the
  // click has left the game; neither repeat may run its part a second time.
  zone.Init();
  Get<Button>("Exit").Click();
  zone.Exit();
  EXPECT_TRUE(Get("Plane").IsActive());
  // The zone stands at x = 30 and the exit offset is 6, so the plane comes back at 36.
  EXPECT_NEAR(Get("Plane").Position().x, 36, 1e-3f);
  std::string log = LogText();
  // The first and last occurrence agree when the message was logged once, but also when it is
  // missing and both are npos. The last check therefore makes sure that the exit was logged at
  // all.
  EXPECT_EQ(log.find("Minigame init"), log.rfind("Minigame init"));
  EXPECT_EQ(log.find("Minigame exit"), log.rfind("Minigame exit"));
  EXPECT_NE(log.find("Minigame exit"), std::string::npos);
}

// Builds a clip in memory from 4800 equal samples, so these tests need no sound file. The name is
// what tells one clip from another later on.
std::shared_ptr<AudioClip> Clip(std::string name) {
  return AudioClip::FromSamples(std::move(name), Pcm{48000, 1, std::vector<float>(4800, 0.1f)});
}

// Collects the names of clips in the order they start, from its construction on. The listener
// keeps a pointer to this object, so it must stay where it was made.
class Heard : public Owner {
 public:
  Heard() {
    Audio::Started().Add(this, [this](const AudioClip& clip) { names.push_back(clip.Name()); });
  }
  std::vector<std::string> names;
};

TEST_F(FlightTest, ASoundIndexOutsideTheListPlaysNothing) {
  LoadYaml("- {name: Thing, components: [AudioSource, PlanesSound]}");
  auto& sound = Get<PlanesSound>("Thing");
  sound.clips = {Clip("first"), Clip("second")};
  Step();
  Heard heard;
  // Two clips make 0 and 1 the valid indices. The calls try just below, just above and far beyond
  // that range in both methods; the valid one at the end shows that the recorder does hear a clip.
  sound.PlaySoundClip(-1);
  sound.PlaySoundClip(2);
  sound.PlaySoundClip2(-1, 1);
  sound.PlaySoundClip2(7, 1);
  sound.PlaySoundClip(1);
  Step();
  EXPECT_EQ(heard.names, std::vector<std::string>{"second"});
}

TEST_F(FlightTest, AChangeOfFlyingStateCrossFadesTheEngineInSevenTenths) {
  LoadYaml(R"(
- name: Engine
  components: [AudioSource, AudioSource, AirVehicleSound: {airVehicleAudioSources: [{audioSource: .}, {audioSource: ".:AudioSource#2"}]}]
)");
  auto& engine = Get<AirVehicleSound>("Engine");
  // Makes a category that ties one flying state to a clip of its own, so the name tells which
  // state a source is playing.
  auto category = [](AirVehicleFlyingState state, std::string name) {
    auto made = std::make_shared<AirVehicleSoundCategory>();
    made->_flyingState = state;
    made->_sound = Clip(std::move(name));
    return made;
  };
  auto& sources = engine.Sources();
  engine.SetCategories({category(AirVehicleFlyingState::Idling, "idle"),
                        category(AirVehicleFlyingState::TakeOff, "takeoff")});
  Signals::Get<Vehicles::Messaging::AirVehicleFlyingStateSignal>().Dispatch(
      AirVehicleFlyingState::Idling);
  // A little more than the 0.7 s of the fade, so the first source has reached full volume.
  RunFor(0.8f);
  EXPECT_FLOAT_EQ(sources[0].audioSource->Volume(), 1);
  Signals::Get<Vehicles::Messaging::AirVehicleFlyingStateSignal>().Dispatch(
      AirVehicleFlyingState::TakeOff);
  // Half of the fade: the old source is on its way down while the new one, the second, is on its
  // way up. Both must be audible here, which a hard switch would not give.
  RunFor(0.35f);
  EXPECT_GT(sources[0].audioSource->Volume(), 0.2f);
  EXPECT_LT(sources[0].audioSource->Volume(), 0.8f);
  EXPECT_GT(sources[1].audioSource->Volume(), 0.2f);
  RunFor(0.45f);
  EXPECT_FLOAT_EQ(sources[0].audioSource->Volume(), 0);
  EXPECT_FLOAT_EQ(sources[1].audioSource->Volume(), 1);
  EXPECT_EQ(sources[1].audioSource->Clip()->Name(), "takeoff");
  // No category was set for Manual, so there is nothing to fade in and the engine's current sound
  // just fades out.
  Signals::Get<Vehicles::Messaging::AirVehicleFlyingStateSignal>().Dispatch(
      AirVehicleFlyingState::Manual);
  RunFor(0.8f);
  EXPECT_FLOAT_EQ(sources[1].audioSource->Volume(), 0);
  engine.SetEnabled(false);
  EXPECT_FALSE(sources[0].audioSource->IsPlaying());
}

// The wheel under a plane shows only while its gear is down, over the road.
class PlaneTemplateTest : public EngineTest {
 protected:
  // The fixture works on the built game content, because its tests load the real plane templates
  // by name.
  PlaneTemplateTest() { UseBuiltContent(); }
};

// Parked, the plane stands on its wheel; once airborne the wheel shows only while it is let down.
TEST_F(PlaneTemplateTest, TheGearShowsWhileParkedAndInTheAirOnlyWhileItIsDown) {
  LoadYaml("[{name: Plane, template: Biplane}]");
  PlaneBehaviour& plane = Get<PlaneBehaviour>("Plane");
  SceneObject& gear = Get("Plane/RotatingBody/Gear");
  // Half a second is given after each change of the gear before it is looked at, as the object
  // need not be switched in the same frame.
  RunFor(0.5f);
  EXPECT_TRUE(gear.IsActiveSelf());
  plane.SetFlightStatus(true);
  RunFor(0.5f);
  EXPECT_FALSE(gear.IsActiveSelf());
  plane.ShowChassis();
  RunFor(0.5f);
  EXPECT_TRUE(plane.ChassisState());
  EXPECT_TRUE(gear.IsActiveSelf());
  plane.HideChassis();
  RunFor(0.5f);
  EXPECT_FALSE(gear.IsActiveSelf());
  EXPECT_FALSE(plane.ChassisState());
}

// A helicopter's rotor is heard from the moment it idles until the helicopter is switched off.
TEST_F(PlaneTemplateTest, AHelicoptersPropellerSoundsFromIdlingOnUntilItIsSwitchedOff) {
  // Parked outside a flight, as in the painting garage.
  LoadYaml(
      "[{name: Plane, template: Chopper, components: [PlaneTakeoffController: {enabled: false}]}]");
  AudioSource& rotor = Get<AudioSource>("Plane/RotatingBody/Propeller");
  Step();
  EXPECT_FALSE(rotor.IsPlaying());
  auto& states = Signals::Get<Vehicles::Messaging::AirVehicleFlyingStateSignal>();
  states.Dispatch(AirVehicleFlyingState::Idling);
  states.Dispatch(AirVehicleFlyingState::TakeOff);
  Step();
  EXPECT_TRUE(rotor.IsPlaying());
  EXPECT_GT(rotor.Volume(), 0);
  // Just the propeller's object is switched off, and its sound must stop without another step.
  Get("Plane/RotatingBody/Propeller").SetActive(false);
  EXPECT_FALSE(rotor.IsPlaying());
}

TEST(FreeStickerTest, FlightsOneFiveAndTenGiveOneWhileFewerThanThreeAreEarned) {
  // Rows that fail do so for one reason each: (5, 3) has the right flight but too many stickers
  // earned, while (4, 0) and (2, 1) have few enough stickers but the wrong flight.
  struct Case {
    int flights, earned;
    bool gives;
  } cases[] = {{1, 0, true},  {5, 1, true},  {10, 1, true},
               {5, 3, false}, {4, 0, false}, {2, 1, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(ConstantsPlanes::CanGiveFreeSticker(c.flights, c.earned), c.gives)
        << c.flights << " " << c.earned;
  }
}

}  // namespace

namespace {

// A plane and a virtual camera that follows it, with a normal view of 40 degrees and a widest of
// 67. The flights here start by EnablePlane, with no take-off or finger involved.
class PlaneCameraTest : public EngineTest {
 protected:
  void SetUp() override {
    LoadYaml(R"(
- name: Plane
  components: [PlaneBehaviour]
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components:
    - Camera: {orthographic: false, fieldOfView: 40}
    - VirtualCamera: {follow: /Plane, lens: {fieldOfView: 40}, extensions: [{type: CameraOffset}]}
    - PlaneCamera: {maxFieldOfView: 67}
)");
    Step();
  }
  static PlaneBehaviour& Plane() { return Get<PlaneBehaviour>("Plane"); }
  static float Fov() { return Get<VirtualCamera>("Camera").FieldOfView(); }
  // Reads the offset from the camera's CameraOffset extension, which the scene above has to list.
  static Vec3 Lead() { return Get<VirtualCamera>("Camera").Extension<CameraOffset>()->offset; }
};

// The normal view plus the speed, never past the widest; the landing eases it to the widest
// whatever the speed does then.
TEST_F(PlaneCameraTest, SpeedWidensTheViewUntilTheLandingHoldsItAtItsWidest) {
  Plane().EnablePlane(PlaneMode::Autopilot, 4.f, Vec3(1, 0, 0), false);
  RunFor(5);
  // The autopilot's speed of 4 on top of 40 gives 44. In turbo the view settles at 64, which is 24
  // more.
  EXPECT_NEAR(Fov(), 44, 0.1f);
  Plane().SetMode(PlaneMode::Turbo);
  RunFor(8);
  EXPECT_NEAR(Fov(), 64, 0.1f);
  Plane().SetTurboVelocity(40);
  // Turbo is left and entered again after its speed was changed. 40 + 40 would be 80, so the 67
  // read below is the limit at work.
  Plane().SetMode(PlaneMode::Autopilot);
  Plane().SetMode(PlaneMode::Turbo);
  RunFor(8);
  EXPECT_NEAR(Fov(), 67, 0.1f);
  PlaneLandingController::onLanding();
  // At a standstill the speed rule would bring the view back to 40. It has to stay at 67, because
  // the landing was announced before the plane stopped.
  Plane().SetVelocity(0);
  Plane().SetMode(PlaneMode::None);
  RunFor(3);
  EXPECT_NEAR(Fov(), 67, 0.1f);
}

TEST_F(PlaneCameraTest, TheViewLeadsTheWayTheFingerFliesAndComesBackInTheAutopilot) {
  // The lead at full steering equals the camera's aspect ratio, so the expected value is read from
  // the camera and not written as a number.
  float lead = Get<Camera>("Camera").Aspect();
  Plane().EnablePlane(PlaneMode::Autopilot, 4.f, Vec3(-1, 0, 0), false);
  Plane().SetMode(PlaneMode::Manual);
  Plane().SetDirectionTarget({-1, 0, 0});
  RunFor(8);
  // The plane flies left, so the offset is negative. It eases in, which is why eight seconds pass
  // before it is compared, and it stays flat in y.
  EXPECT_NEAR(Lead().x, -lead, 0.01f);
  EXPECT_EQ(Lead().y, 0);
  Plane().SetMode(PlaneMode::Autopilot);
  RunFor(8);
  EXPECT_NEAR(Lead().x, 0, 0.01f);
}

}  // namespace
