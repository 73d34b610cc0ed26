/*
 * Exercises the props of the planes world in small scenes written as YAML, with a few tests on the
 * built content. In the typical test a kinematic plane is set onto a prop and taken away again, or
 * the prop's own method is called, and then time is run and the prop's state is read. The waits
 * are chosen to fall just before and just after a prop's delay, so changing a duration in a scene
 * means changing the waits that go with it. Later fixtures cover the crab that clings to the
 * plane, whole places from the content, and props that count physics steps.
 */
#include <set>

#include "engine/physics/colliders/Collider.h"
#include "engine/physics/touch/Picking.h"
#include "engine/render/Renderer.h"
#include "engine/render/renderers/LineRenderer.h"
#include "games/planes/camera/PlaneCamera.h"
#include "games/planes/heroes/HeroPieces.h"
#include "games/planes/places/PlaceSeams.h"
#include "games/planes/props/NightSky.h"
#include "games/planes/props/Pinata.h"
#include "games/planes/props/Places.h"
#include "games/planes/props/Polaroid.h"
#include "games/planes/props/Presents.h"
#include "games/planes/props/Reactions.h"
#include "games/planes/props/SmallProps.h"
#include "games/planes/props/Space.h"
#include "games/planes/props/Stars.h"
#include "games/planes/vehicles/PlaneController.h"
#include "games/planes/vehicles/PlaneLandingController.h"
#include "games/vehicles/VehicleSignals.h"
#include "support/EngineTest.h"

namespace {

using namespace Planes;

// The tests on this fixture that call PassThrough need an object named Plane in their scene, which
// each test loads for itself.
class PropsTest : public EngineTest {
 protected:
  // Flies the plane through `place` and out again.
  void PassThrough(std::string_view place) {
    // The plane is set down at the place instead of travelling there, so it touches nothing on the
    // way. The steps after each move let physics notice first the contact and then its end;
    // without the second move a later pass would not be a new entry.
    Get("Plane").SetPosition(Get(place).Position());
    Step(2);
    Get("Plane").SetPosition({-30, 0, 0});
    Step(2);
  }
};

// This plane has a body, a collider and the Player tag but no plane component, so a prop that
// answers it in these tests does so on those alone. It starts at the spot to which PassThrough
// returns it.
constexpr std::string_view Plane = R"(
- name: Plane
  tag: Player
  position: [-30, 0]
  components: [Body: {type: Kinematic}, CircleCollider: {radius: 0.5}]
)";

// The first super hit comes at tap 12 and the next 21 taps later, at 33, which is why the loop
// ends there. Direction is read before each tap, so directions[11] belongs to tap 12. Were the
// second tap of a round counted, the direction would flip twice and read the same every round.
TEST_F(PropsTest, PinataTapsAlternateAndEveryTwentyFirstIsASuperHit) {
  LoadYaml(R"(
- name: Pinata
  components:
    - Body: {type: Dynamic, gravityScale: 0}
    - CircleCollider
    - Animator: {machine: {states: {Hang: {}, OnHit: {seconds: 0.2, then: Hang}, SuperHit: {seconds: 0.2, then: Hang}}}}
    - PinataController: {animator: ., timeBetweenClicks: 0.3}
)");
  auto& pinata = Get<Pinata::PinataController>("Pinata");
  std::vector<int> superHits;
  std::vector<int> directions;
  for (int tap = 1; tap <= 33; ++tap) {
    directions.push_back(pinata.Direction());
    pinata.PinataClick();
    // A tap in the pause is dropped: it neither counts nor turns the next hit.
    pinata.PinataClick();
    // A counter of 1 right after a tap is taken as the mark of a super hit.
    if (pinata.Counter() == 1) superHits.push_back(tap);
    // Waiting 0.35 s outlasts the 0.3 s pause between clicks, so the first tap of the next round
    // counts.
    RunFor(0.35f);
  }
  EXPECT_EQ(superHits, (std::vector<int>{12, 33}));
  EXPECT_EQ(directions[0], 1);
  EXPECT_EQ(directions[1], -1);
  EXPECT_EQ(directions[11], -1);
  EXPECT_EQ(directions[12], 1);
}

// Records every present announced for the hero, so a test can tell one delivery from two by the
// size of the list.
class PresentsTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    Signals::Get<Vehicles::Messaging::Hero::HeroPresentGrabSignal>().AddListener(
        this, &PresentsTest::Given);
  }
  void TearDown() override {
    // The signal outlives the fixture, which gtest destroys after each test. A listener left
    // behind would be called on a dead object by a later test.
    Signals::Get<Vehicles::Messaging::Hero::HeroPresentGrabSignal>().RemoveListenersOf(this);
    PropsTest::TearDown();
  }
  void Given(Ref<Component> present) { given.push_back(present); }
  std::vector<Ref<Component>> given;
};

// Cake keeps the default delays, while Sure gives itself away 2 s after appearing. Hero is an
// empty object that serves only as a new parent for a grabbed present.
constexpr std::string_view Presents = R"(
- name: Place
  children:
    - name: Cake
      position: [2, 3]
      components: [CircleCollider: {trigger: true}, PresentEdibility, GestureDrag, PresentContent]
    - name: Sure
      components: [CircleCollider: {trigger: true}, PresentEdibility, GestureDrag, PresentContent: {guaranteedGiveDelay: 2}]
- name: Hero
)";

TEST_F(PresentsTest, ATouchedPresentGoesToTheHeroOnceThreeSecondsLater) {
  LoadYaml(Presents);
  auto& cake = Get<PresentContent>("Place/Cake");
  cake.GivePresent();
  // Four seconds is longer than the three-second touch delay, so a delivery that was merely late
  // would show up here.
  RunFor(4);
  EXPECT_TRUE(given.empty()) << "a present that has not appeared stays";

  cake.Appear();
  // Appearing twice must not lead to two deliveries; the list is checked for exactly one below.
  cake.Appear();
  cake.TouchDown();
  RunFor(2.9f);
  EXPECT_TRUE(given.empty());
  // This brings the time since the touch to 3.1 s, just past the delay, after 2.9 s had given
  // nothing.
  RunFor(0.2f);
  ASSERT_EQ(given.size(), 1u);
  cake.GivePresent();
  RunFor(4);
  EXPECT_EQ(given.size(), 1u);

  // Taken by the hero, it comes back to its place and can appear again.
  SceneObject& object = cake.Object();
  // Reparenting and shrinking to zero stand in for the hero's grab. OnGrabCompleted then has to
  // restore the parent, the local position and the scale, each of which is checked.
  object.SetParent(&Get("Hero"));
  object.SetLocalScale(Vec3(0));
  cake.OnGrabCompleted();
  EXPECT_EQ(object.Parent(), &Get("Place"));
  EXPECT_THAT(object.LocalPosition(), IsNear(Vec3(2, 3, 0)));
  EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1)));
  EXPECT_FALSE(cake.PresentMoving());
  cake.Appear();
  cake.GivePresent();
  // No time is run after GivePresent, so a direct gift is announced at once, unlike one started by
  // a touch.
  EXPECT_EQ(given.size(), 2u);
}

TEST_F(PresentsTest, AGuaranteedPresentGoesByItselfUnlessGivenFirst) {
  LoadYaml(Presents);
  auto& sure = Get<PresentContent>("Place/Sure");
  sure.Appear();
  RunFor(2.1f);
  ASSERT_EQ(given.size(), 1u);
  sure.OnGrabCompleted();
  sure.Appear();
  sure.GivePresent();
  // Three seconds is more than Sure's own 2 s delay. A timer still running after the gift by hand
  // would add a third entry.
  RunFor(3);
  EXPECT_EQ(given.size(), 2u);
}

// The stars stand 10 apart so that one pass reaches one star. The line starts with zero alpha and
// its tween lasts 0.1 s, so the 0.2 s waits in the test read settled values. Done can be entered
// only through the Complete trigger.
constexpr std::string_view Trick = R"(
- name: Trick
  components:
    - TrickController: {stars: [S1, S2, S3, S4, S5], constelationFadeController: ., shapeAnimator: .}
    - ConstelationFadeController: {lineRenderers: [Line], startColor: "#ffffff00", tweenDuration: 0.1}
    - Animator: {machine: {parameters: {Complete: trigger}, states: {Wait: {to: {Done: Complete}}, Done: {}}}}
  children:
    - {name: Line, components: [LineRenderer: {points: [[0, 0], [1, 0]]}]}
    - {name: S1, position: [0, 0], components: [CircleCollider: {trigger: true}, StarController: {star: Art, trickController: ..}], children: [{name: Art}]}
    - {name: S2, position: [10, 0], components: [CircleCollider: {trigger: true}, StarController: {star: Art, trickController: ..}], children: [{name: Art}]}
    - {name: S3, position: [20, 0], components: [CircleCollider: {trigger: true}, StarController: {star: Art, trickController: ..}], children: [{name: Art}]}
    - {name: S4, position: [30, 0], components: [CircleCollider: {trigger: true}, StarController: {star: Art, trickController: ..}], children: [{name: Art}]}
    - {name: S5, position: [40, 0], components: [CircleCollider: {trigger: true}, StarController: {star: Art, trickController: ..}], children: [{name: Art}]}
)";

// The box holds Ball and Kite, both not edible, while the box itself starts edible, so the change
// in Edible shows that the chosen content decides. The second round proves that a finished grab
// resets the choice as well as the visible parts.
TEST_F(PresentsTest, TheRandomBoxShowsItsPresentAboveTheMiddleUntilItIsBackInItsPlace) {
  LoadYaml(R"(
- name: Camera
  position: [5, 3, -10]
  components: [Camera: {orthographic: false, fieldOfView: 53}, VirtualCamera, PlaneCamera]
- name: Place
  children:
    - name: Box
      position: [9, 5]
      components:
        - CircleCollider: {trigger: true}
        - PresentEdibility: {IsEdible: true}
        - GestureDrag
        - PresentContent
        - HeroObjectAnimation
        - Presents.PresentRandomPrefab: {presents: [Ball, Kite], shine: Shine}
      children:
        - {name: Shine, active: false}
        - {name: Ball, active: false, components: [PresentEdibility: {IsEdible: false}]}
        - {name: Kite, active: false, components: [PresentEdibility: {IsEdible: false}]}
)");
  auto& box = Get<Presents::PresentRandomPrefab>("Box");
  auto& present = Get<PresentContent>("Box");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    present.Appear();
    box.SelectRandomPresent();
    Ref<SceneObject> chosen = box.SelectedPresent();
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(chosen->IsActiveSelf());
    EXPECT_TRUE(Get("Box/Shine").IsActiveSelf());
    EXPECT_FALSE(present.Edible()) << "it is what it holds";
    EXPECT_FALSE(Get<HeroObjectAnimation>("Box").IsEnabled());
    // The camera is at (5, 3) and the box was placed at (9, 5). It is shown at the camera's x and
    // 4 above the camera's y, on the plane z = 0.
    EXPECT_NEAR(glm::distance(Get("Box").Position(), Vec3(5, 7, 0)), 0, 1e-4f);
    box.SelectRandomPresent();
    EXPECT_EQ(box.SelectedPresent(), chosen) << "one choice until it is back";
    present.GivePresent();
    present.OnGrabCompleted();
    EXPECT_EQ(Get("Box").Parent(), &Get("Place"));
    EXPECT_FALSE(chosen->IsActiveSelf());
    EXPECT_FALSE(Get("Box/Shine").IsActiveSelf());
    EXPECT_TRUE(Get<HeroObjectAnimation>("Box").IsEnabled());
    // The flag is set back to edible by hand so that the next round again starts from the opposite
    // of what it expects.
    Get<PresentEdibility>("Box").IsEdible = true;
  }
}

TEST_F(PropsTest, TrickStarsCountOnceAndBrightenTheLinesStepByStep) {
  LoadYaml(std::string(Plane) + std::string(Trick));
  auto& trick = Get<Minigames::Tricks::TrickController>("Trick");
  auto& fade = Get<Minigames::Tricks::ConstelationFadeController>("Trick");
  Step();
  // The plane passes the first star twice while it still flashes: it counts once.
  PassThrough("Trick/S1");
  PassThrough("Trick/S1");
  RunFor(0.2f);
  EXPECT_EQ(trick.CurrentStarIndex(), 1);
  // The first star adds no brightness because a line needs two stars. From then on each star adds
  // a quarter: star 2 gives 0.25 and star 5 gives 1.
  EXPECT_NEAR(fade.CurrentAlpha(), 0, 1e-4f);
  std::vector<float> alphas;
  for (std::string_view star : {"Trick/S2", "Trick/S3", "Trick/S4", "Trick/S5"}) {
    PassThrough(star);
    RunFor(0.2f);
    alphas.push_back(fade.CurrentAlpha());
  }
  EXPECT_THAT(alphas, testing::Pointwise(testing::FloatNear(1e-3f), {0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(Get<Animator>("Trick").CurrentState().name, "Done");
  // The last star's collider is off once the trick is done, so further passes cannot touch it.
  EXPECT_FALSE(Get<Collider>("Trick/S5").IsEnabled());
}

// Each round cuts the pulse off after 0.2 s. If the star took its scale at that moment as its new
// resting size, the peaks would grow from round to round and pass 1.15, the top of a pulse from
// scale 1.
TEST_F(PropsTest, ARoadStarKeepsItsFirstPulseAfterBeingSwitchedOffMidPulse) {
  LoadYaml(R"(
- name: Star
  components: [CircleCollider: {trigger: true}, Planes.StarOnRoad: {star: Art}]
  children: [{name: Art, scale: 1}]
)");
  Step();
  for (int round = 0; round < 5; ++round) {
    RunFor(0.2f);
    Get("Star").SetActive(false);
    Step();
    Get("Star").SetActive(true);
  }
  float most = 0;
  // The highest scale over 120 steps is kept, because a single reading could fall in the low part
  // of the pulse.
  for (int i = 0; i < 120; ++i) {
    Step();
    most = std::max(most, Get("Star/Art").LocalScale().x);
  }
  EXPECT_LE(most, 1.15f + 1e-3f);
}

TEST_F(PropsTest, ACaughtRoadStarIsBackWhenItsIslandComesRoundAgain) {
  LoadYaml(std::string(Plane) + R"(
- name: Island
  children:
    - name: Star
      position: [5, 0]
      components: [CircleCollider: {trigger: true}, Planes.StarOnRoad: {star: Art}]
      children: [{name: Art, scale: 1}]
)");
  Step();
  auto& star = Get<StarOnRoad>("Island/Star");
  PassThrough("Island/Star");
  // Four seconds let the catch play out. The star object must still exist afterwards with only its
  // art hidden, since the same object is used again on the next round.
  RunFor(4);
  ASSERT_TRUE(Exists("Star"));
  EXPECT_TRUE(star.IsCatched());
  EXPECT_FALSE(Get("Island/Star/Art").IsActiveSelf());
  Get("Island").SetActive(false);
  Step();
  Get("Island").SetActive(true);
  Step();
  EXPECT_FALSE(star.IsCatched());
  EXPECT_TRUE(Get("Island/Star/Art").IsActiveSelf());
  // The star may already be pulsing when it is read, so the tolerance of 0.16 leaves room for a
  // peak of 1.15.
  EXPECT_NEAR(Get("Island/Star/Art").LocalScale().x, 1, 0.16f);
  PassThrough("Island/Star");
  EXPECT_TRUE(star.IsCatched()) << "and it can be caught again";
}

TEST_F(PropsTest, FinishStarsPopInPulseAndWobbleAndGoWhenCalledOff) {
  LoadYaml(R"(
- name: Hero
  children:
    - {name: Shown, active: false, components: [FinishStars: {scaleTime: 0.3}]}
    - {name: CalledOff, active: false, components: [FinishStars: {scaleTime: 0.3}]}
)");
  Step();
  auto& shown = Get<FinishStars>("Hero/Shown");
  auto& calledOff = Get<FinishStars>("Hero/CalledOff");
  // Both stars are asked to show while their objects are still inactive, so ShowStar has to work
  // from that state.
  shown.ShowStar(0.2f);
  calledOff.ShowStar(0.2f);
  RunFor(0.1f);
  EXPECT_EQ(Get("Hero/Shown").LocalScale().x, 0) << "not before its delay";
  calledOff.DisableStar();
  // In all 0.6 s have passed, beyond the 0.2 s delay plus 0.3 s of growth. From here on the scale
  // should not fall below 1.
  RunFor(0.5f);
  float least = 10, most = 0, turnedLeast = 360, turnedMost = -360;
  for (int i = 0; i < 90; ++i) {
    Step();
    float scale = Get("Hero/Shown").LocalScale().x;
    float turn = Get("Hero/Shown").LocalAngles().z;
    // Angles can be reported from 0 to 360. A small turn of -5 would read as 355 and make the
    // wobble look huge, so it is brought back to the range around zero.
    if (turn > 180) turn -= 360;
    least = std::min(least, scale), most = std::max(most, scale);
    turnedLeast = std::min(turnedLeast, turn), turnedMost = std::max(turnedMost, turn);
  }
  EXPECT_GE(least, 1 - 1e-3f);
  EXPECT_GT(most, 1.1f) << "it pulses once grown";
  EXPECT_GT(turnedMost - turnedLeast, 10) << "it wobbles";
  EXPECT_EQ(Get("Hero/CalledOff").LocalScale().x, 0) << "called off before it showed";
  shown.HideStar();
  RunFor(0.5f);
  EXPECT_FALSE(Get("Hero/Shown").IsActiveSelf());
}

// Two islands, each with its holder of shapes: the stars of the second count for the second.
TEST_F(PropsTest, ShapeStarsAreCaughtInOrderAndTheNextShapeDiffers) {
  std::string yaml(Plane);
  for (std::string holder : {"Elsewhere", "Shapes"}) {
    // The holders are 500 apart in height, so a plane passing the stars of Shapes cannot touch
    // those of Elsewhere. Every shape gets ten stars at x 10 to 100, numbered from 1 in the order
    // they must be caught.
    yaml += "- name: " + holder + "\n  position: [0, " + (holder == "Shapes" ? "0" : "-500") +
            "]\n  components: [RandomEnableChildren: {childObjects: [A, B, C]}]\n  children:\n";
    for (std::string shape : {"A", "B", "C"}) {
      yaml += "    - name: " + shape + "\n      active: false\n      children:\n";
      for (int i = 1; i <= 10; ++i) {
        yaml += "        - {name: S" + std::to_string(i) + ", position: [" +
                std::to_string(i * 10) +
                ", 0], components: [CircleCollider: {trigger: true}, StarIdentify: {starIndex: " +
                std::to_string(i) + "}]}\n";
      }
    }
  }
  LoadYaml(yaml);
  Step();
  auto& elsewhere = Get<Shapes::RandomEnableChildren>("Elsewhere");
  Ref<SceneObject> untouched = elsewhere.Shape();
  auto& shapes = Get<Shapes::RandomEnableChildren>("Shapes");
  Ref<SceneObject> first = shapes.Shape();
  ASSERT_TRUE(first);
  EXPECT_NE(first->Name(), "A");
  // The shape is picked at random, so the path to its stars is built from whichever one came out.
  std::string path = "Shapes/" + first->Name() + "/";
  PassThrough(path + "S2");
  EXPECT_TRUE(Get(path + "S2").IsActiveSelf()) << "star 2 before star 1 waits for its turn";
  // Star 2 is passed again here, now in its turn. The tenth star completes the shape, which hides
  // it, brings out another and puts the last collected index back to 0.
  for (int i = 1; i <= 10; ++i) PassThrough(path + "S" + std::to_string(i));
  ASSERT_TRUE(shapes.Shape());
  EXPECT_NE(shapes.Shape(), first);
  EXPECT_FALSE(first->IsActiveSelf());
  EXPECT_EQ(shapes.LastCollectedStarIndex(), 0);
  EXPECT_EQ(elsewhere.Shape(), untouched) << "the other island's shape stays";
  EXPECT_TRUE(untouched->IsActiveSelf());
  EXPECT_EQ(elsewhere.LastCollectedStarIndex(), 0);
}

// Only two templates exist and one is sent out each second, so five or more spawns in six seconds
// require used ones to come back. Both being ready at the end shows that none is lost on the way.
TEST_F(PropsTest, ConstellationsKeepComingAfterEveryOneHasBeenOut) {
  LoadYaml(R"(
- name: Camera
  position: [0, 90, -10]
  components: [Camera: {orthographic: false, fieldOfView: 53}]
- name: Spawner
  components:
    - ConstellarSpawner: {camera: /Camera, spawnContainer: /Shown, awayDistance: 30, spawnInterval: 1, cameraYMin: 80, cameraYMax: 200, cameraZDepth: 10, templates: [/One, /Two]}
- name: Shown
- {name: One, active: false, components: [ConstellationSpawnedObject]}
- {name: Two, active: false, components: [ConstellationSpawnedObject]}
)");
  Step();
  auto& spawner = Get<ConstellarSpawner>("Spawner");
  // Each comes out far beside the view, so it is away at once and the next follows a second on.
  RunFor(6);
  EXPECT_GE(spawner.SpawnCount(), 5);
  EXPECT_EQ(spawner.ReadyCount(), 2);
}

TEST_F(PropsTest, PhotoCropCentresTheHeroInSnapshotPixelsAndStaysInside) {
  // A 512 snapshot of a 1280 x 720 screen, a quarter of each side shown. The square snapshot
  // sees the screen's middle 720 x 720: 90 screen pixels are 64 of its own, either way.
  struct Case {
    // With no known hero the crop sits in the middle: (512 - 128) / 2 = 192. A hero at (730, 405)
    // is 90 and 45 screen pixels off centre, or 64 and 32 in the snapshot, so the origin is 256 +
    // 64 - 64 = 256 and 256 + 32 - 64 = 224. At x 1270 the origin would be 640 and is held at 512
    // - 128 = 384.
    std::optional<Vec2> hero;
    Vec2 origin;
  } cases[] = {
      {std::nullopt, {192, 192}},    {Vec2(640, 360), {192, 192}}, {Vec2(730, 405), {256, 224}},
      {Vec2(1270, 360), {384, 192}}, {Vec2(5, 5), {0, 0}},
  };
  for (const Case& c : cases) {
    Rect crop = InstaShoot::PhotoCrop({512, 512}, 0.25f, c.hero, {1280, 720});
    EXPECT_FLOAT_EQ(crop.x, c.origin.x);
    EXPECT_FLOAT_EQ(crop.y, c.origin.y);
    EXPECT_FLOAT_EQ(crop.width, 128);
    EXPECT_FLOAT_EQ(crop.height, 128);
  }
}

// Where the camera itself puts the hero in a square snapshot of a wide screen.
TEST_F(PropsTest, ThePhotoIsCentredWhereTheSnapshotSeesTheHero) {
  LoadYaml(
      "[{name: Camera, position: [0, 0, -10], components: [Camera: {orthographic: false, "
      "fieldOfView: 53}]}]");
  Camera& camera = Get<Camera>("Camera");
  // In the 64-pixel shot this point lies roughly 10 and 6 pixels from the centre. A 16-pixel crop
  // can be centred there without meeting an edge, so the clamp does not disturb the comparison.
  Vec3 hero{1.5f, -1, 0};
  Vec2 screen(camera.PixelSize());
  Vec2 onScreen(camera.WorldToScreen(hero));
  // With a square target the same camera projects with another aspect and in the target's pixels.
  // The screen size and the hero's screen point must therefore be read before this call, and the
  // target is cleared again right after the second reading.
  camera.SetTarget(Texture::CreateTarget({64, 64}));
  Vec2 inShot(camera.WorldToScreen(hero));
  camera.SetTarget(nullptr);
  Rect crop = InstaShoot::PhotoCrop({64, 64}, 0.25f, onScreen, screen);
  EXPECT_NEAR(crop.x + crop.width / 2, inShot.x, 0.01f);
  EXPECT_NEAR(crop.y + crop.height / 2, inShot.y, 0.01f);
}

// An instant camera on its spot, with a plane to fly through it, and the main camera it shoots.
constexpr std::string_view InstantCamera = R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera]
- name: Plane
  position: [-30, 0]
  components: [Body: {type: Kinematic}, CircleCollider: {radius: 0.5}, PlaneHitTrigger]
- name: Spot
  components: [SpawnedObject, BoxCollider: {trigger: true}, PolaroidPhoto: {imageSprite: Photo}]
  children: [{name: Photo, components: [SpriteRenderer]}]
)";

TEST_F(PropsTest, ARecycledPolaroidShootsAgainAfterEveryReset) {
  LoadYaml(InstantCamera);
  auto& photo = Get<InstaShoot::PolaroidPhoto>("Spot");
  auto& spawned = Get<Environment::Spawning::SpawnedObject>("Spot");
  Step();
  for (int pass = 0; pass < 3; ++pass) {
    PassThrough("Spot");
    EXPECT_FALSE(photo.CanTakePhoto());
    // The second flight meets a camera that has already shot. It must not leave anything behind
    // that would stop the reset from arming it again.
    PassThrough("Spot");
    Get("Spot").SetActive(false);
    Step();
    Get("Spot").SetActive(true);
    // Switching the object on again is followed by Reset, as when a spawner reuses it; the camera
    // must be ready after both, on each of the three passes.
    spawned.Reset();
    EXPECT_TRUE(photo.CanTakePhoto()) << "pass " << pass;
  }
}

// A photo is the camera's own: once the flight's cameras are gone, so are their pictures, and a
// later flight does not start with the last one's memory.
TEST_F(PropsTest, APolaroidsPhotoGoesWithTheCamera) {
  LoadYaml(InstantCamera);
  Step();
  PassThrough("Spot");
  // A reference is taken so that the test does not own the sprite and keep its texture alive. It
  // refers into the renderer, so it must not be read once Spot is destroyed.
  const std::shared_ptr<Sprite>& shown = Get<SpriteRenderer>("Spot/Photo").GetSprite();
  ASSERT_TRUE(shown && shown->GetTexture()) << "no photo was taken";
  // A weak pointer watches the texture without holding it. After the destruction it expires only
  // if nobody else still owns the photo.
  std::weak_ptr<Texture> photo = shown->GetTexture();
  Get("Spot").Destroy();
  Step();
  EXPECT_TRUE(photo.expired());
}

TEST_F(PropsTest, AReactingPropPausesTapsButStillAnswersThePlane) {
  LoadYaml(std::string(Plane) + R"(
- name: Bell
  components:
    - CircleCollider: {trigger: true}
    - Animator: {machine: {parameters: {Hit: trigger}, states: {Rest: {to: {Ring: Hit}}, Ring: {seconds: 0.1, then: Rest}}}}
    - PlayingObjectAnimationByTriggerAndTouch: {delayTouching: 2}
)");
  auto& bell = Get<ObjectAndHeroReaction::PlayingObjectAnimationByTriggerAndTouch>("Bell");
  Step();
  bell.PlayAnimation();
  EXPECT_FALSE(bell.CanTouch());
  RunFor(0.5f);
  PassThrough("Bell");
  // Ring lasts only 0.1 s, so the state is read straight after the pass. The bell rings although
  // its 2 s pause for taps is still running.
  EXPECT_EQ(Get<Animator>("Bell").CurrentState().name, "Ring");
  // The plane's ring starts the pause again.
  RunFor(1.8f);
  // More than 2.3 s have gone by since the tap, so a pause counted from there would be over. It is
  // still shut because the ring of 1.8 s ago restarted it; 0.3 s more takes it past 2 s.
  EXPECT_FALSE(bell.CanTouch());
  RunFor(0.3f);
  EXPECT_TRUE(bell.CanTouch());
}

TEST_F(PropsTest, AHitSoundFallsOffWithDistance) {
  // The scene does have an object named Plane, but it carries only a body and a collider and so
  // does not count as the plane of the flight.
  LoadYaml(std::string(Plane) + "- {name: Prop, components: [PlaySoundOnHit]}\n");
  // No plane of the flight here: the loudest.
  EXPECT_FLOAT_EQ(Get<PlaySoundOnHit>("Prop").GetVolume(1), 1);
}

// The plane pops a balloon only when the jelly monster, if there is one, lets it.
TEST_F(PropsTest, APlaneHeldByTheJellyMonsterPopsNoBalloon) {
  LoadYaml(std::string(Plane) + R"(
- {name: Jelly, components: [JellyMonsterMediator: {canBalloonPop: false}]}
- name: Balloon
  components:
    - CircleCollider: {trigger: true}
    - Animator: {machine: {parameters: {_pop: trigger}, states: {Float: {to: {Pop: _pop}}, Pop: {}}}}
    - BalloonAnimated
)");
  Step();
  PassThrough("Balloon");
  EXPECT_EQ(Get<Animator>("Balloon").CurrentState().name, "Float");
  Get<JellyMonsterMediator>("Jelly").canBalloonPop = true;
  PassThrough("Balloon");
  EXPECT_EQ(Get<Animator>("Balloon").CurrentState().name, "Pop");
}

// The hit switches Counter off, and the test switches it back on to see the next answer. The
// ignored hit after 1 s must not restart the 1.5 s pause, otherwise the last pass would be ignored
// too.
TEST_F(PropsTest, ADelayedHitTriggerAnswersOncePerPause) {
  LoadYaml(std::string(Plane) + R"(
- name: Ball
  components:
    - Body: {type: Static}
    - CircleCollider: {radius: 1}
    - OnPlaneHit: {hitDelay: true, delay: 1.5, onPlaneHit: [{target: /Counter, call: SetActive, with: false}]}
- {name: Counter}
)");
  Step();
  PassThrough("Ball");
  EXPECT_FALSE(Get("Counter").IsActiveSelf());
  Get("Counter").SetActive(true);
  RunFor(1);
  PassThrough("Ball");
  EXPECT_TRUE(Get("Counter").IsActiveSelf()) << "within the pause";
  RunFor(0.5f);
  PassThrough("Ball");
  EXPECT_FALSE(Get("Counter").IsActiveSelf());
}

// The spawner needs both 5 s since its last launch and an asteroid that is not in flight. A flight
// lasts 8 s, longer than the pause, so the two conditions can be told apart.
TEST_F(PropsTest, TheFallingAsteroidLaunchesOnlyWhenIdleAndAfterItsPause) {
  LoadYaml(std::string(Plane) + R"(
- name: Spawner
  components: [BoxCollider: {size: [4, 4], trigger: true}, Asteroids.AsteroidSpawner: {updateDelay: 5, asteroid: /Asteroid}]
- name: Asteroid
  active: false
  components: [Asteroids.FallingAsteroid: {duration: 8, startOffset: [-10, 5, 0], endOffset: [10, -5, 0]}]
)");
  auto& spawner = Get<Asteroids::AsteroidSpawner>("Spawner");
  SceneObject& asteroid = Get("Asteroid");
  Step();
  PassThrough("Spawner");
  EXPECT_FALSE(asteroid.IsActiveSelf()) << "sooner than its pause";
  RunFor(5);
  PassThrough("Spawner");
  ASSERT_TRUE(asteroid.IsActiveSelf());
  // A launch sets the elapsed time back to zero; only the steps of the pass itself have been added
  // since.
  EXPECT_LT(spawner.Elapsed(), 0.2f);
  RunFor(6);
  PassThrough("Spawner");
  EXPECT_GT(spawner.Elapsed(), 6) << "in flight it launches nothing and the pause runs on";
  // About 9 s after launch the 8 s flight is over. The pause has run on all the while, so the next
  // pass launches at once without another wait.
  RunFor(3);
  EXPECT_FALSE(asteroid.IsActiveSelf()) << "gone at the end of its flight";
  PassThrough("Spawner");
  EXPECT_TRUE(asteroid.IsActiveSelf());
}

TEST_F(PropsTest, ARockStopsCollidingOnceItDriftsTwentyFromHome) {
  LoadYaml(R"(
- name: Field
  components: [BoxCollider: {size: [30, 30], trigger: true}, Asteroids.AsteroidsController: {asteroidsArray: [Rock]}]
  children: [{name: Rock, components: [Body: {gravityScale: 0}, CircleCollider: {radius: 1}]}]
)");
  Step();
  // The scene gives the rock no AsteroidPart, so finding one shows that the controller adds it to
  // the rocks in its array.
  Ref<Asteroids::AsteroidPart> rock = Get("Field/Rock").GetComponent<Asteroids::AsteroidPart>();
  ASSERT_TRUE(rock);
  // The distance is watched only after this call. Home is the rock's starting place at the local
  // origin, so 19.9 lies inside the limit and 20.1 outside; gravity is off so that the rock does
  // not fall in between.
  rock->StartDistanceCheck();
  Get("Field/Rock").SetLocalPosition({0, 19.9f, 0});
  Step();
  EXPECT_TRUE(Get<Collider>("Field/Rock").IsEnabled());
  Get("Field/Rock").SetLocalPosition({0, 20.1f, 0});
  Step();
  EXPECT_FALSE(Get<Collider>("Field/Rock").IsEnabled());
}

// Two triggers and three bites show the wrap from B back to A. CurrentState is the prop's own
// record of the eaten state, as the animator here has just the state Whole.
TEST_F(PropsTest, BitesWalkTheEatenStatesAndWrap) {
  LoadYaml(R"(
- name: Pie
  components:
    - Animator: {machine: {parameters: {A: trigger, B: trigger}, states: {Whole: {}}}}
    - Eatable: {stateMachine: ., stateTriggers: [A, B]}
)");
  auto& pie = Get<Eatable::Eatable>("Pie");
  std::vector<std::string> states;
  for (int i = 0; i < 3; ++i) {
    pie.EatPart();
    states.push_back(pie.CurrentState());
  }
  EXPECT_EQ(states, (std::vector<std::string>{"A", "B", "A"}));
}

}  // namespace

namespace {

using namespace Planes;

class CrabTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadYaml(R"(
- name: Plane
  tag: Player
  position: [-50, 20]
  components: [Body: {type: Kinematic}, CircleCollider: {radius: 0.5}, PlaneBehaviour, PlaneController: {hookTransform: Hook}]
  children: [{name: Hook, position: [0, 1]}]
- name: Shore
  children:
    - name: Crab
      components: [Animator: {machine: {parameters: {Jump: trigger}, states: {Wait: {}}}}, CrabController: {crabObject: Body}]
      children: [{name: Body}, {name: Claws, components: [CircleCollider: {trigger: true}]}]
)");
    // The crab is remembered by pointer because it moves in the hierarchy: while it clings its
    // parent is the plane's hook, and the path Shore/Crab no longer leads to it.
    _crab = &Get<Crab::CrabController>("Shore/Crab");
    Step();
  }
  Crab::CrabController& crab() { return *_crab; }
  Crab::CrabController* _crab = nullptr;
  // The plane stays where it is put, unlike in PassThrough, so the crab can keep holding on while
  // time runs.
  void FlyTo(Vec2 at) {
    Get("Plane").SetPosition(Vec3(at, 0));
    Step();
  }
};

// Taking hold and letting go have different limits, so a plane hovering between 30 and 40 does not
// make the crab flicker: at 35 a free crab stays put, while at 38 a clinging one holds on.
TEST_F(CrabTest, TheCrabClingsBelowThirtyAndLetsGoAboveForty) {
  FlyTo({0, 35});
  EXPECT_FALSE(crab().IsHooked()) << "at 35 it ignores the plane";
  FlyTo({0, 20});
  ASSERT_TRUE(crab().IsHooked());
  EXPECT_EQ(crab().Object().Parent(), &Get("Plane/Hook"));
  FlyTo({3, 38});
  EXPECT_TRUE(crab().IsHooked()) << "held, it lets go only above 40";
  FlyTo({6, 41});
  EXPECT_FALSE(crab().IsHooked());
  // The fall needs time to finish. Only then is the crab back under Shore with its body hidden.
  RunFor(1.2f);
  EXPECT_TRUE(crab().IsFall());
  EXPECT_EQ(crab().Object().Parent(), &Get("Shore"));
  EXPECT_FALSE(Get("Shore/Crab/Body").IsActiveSelf()) << "gone till the plane is far";
  FlyTo({60, 20});
  EXPECT_FALSE(crab().IsHooked()) << "fallen, it waits for the plane to go far";
  // Going out to 120 readies the fallen crab again, which 60 did not do. The next approach can
  // then hook it.
  FlyTo({120, 20});
  FlyTo({0, 20});
  EXPECT_TRUE(crab().IsHooked());
}

TEST_F(CrabTest, TheCrabDropsAfterFifteenSecondsOrAtALanding) {
  FlyTo({0, 20});
  ASSERT_TRUE(crab().IsHooked());
  RunFor(14.5f);
  EXPECT_TRUE(crab().IsHooked());
  RunFor(1);
  EXPECT_FALSE(crab().IsHooked());
  // The crab has just dropped, so the plane must go far away before it can be caught a second time
  // for the landing check.
  FlyTo({150, 20});
  FlyTo({0, 20});
  ASSERT_TRUE(crab().IsHooked());
  // The landing is announced by calling the static event directly, since the scene contains no
  // landing controller.
  PlaneLandingController::onLanding();
  EXPECT_FALSE(crab().IsHooked());
}

// The hold counts real time: with the game's time stopped the crab still lets go after 15 s.
TEST_F(CrabTest, TheCrabsHoldIgnoresTheGamesPace) {
  FlyTo({0, 20});
  ASSERT_TRUE(crab().IsHooked());
  Time::SetScale(0);
  RunFor(15.2f);
  bool hooked = crab().IsHooked();
  // The time scale is shared by the whole program, so the result is stored first and the scale
  // restored before anything is checked.
  Time::SetScale(1);
  EXPECT_FALSE(hooked);
}

}  // namespace

namespace {

// The unnamed namespace keeps this class apart from the fixture of the same name in
// PlacesTest.cpp.
class PlacesTest : public EngineTest {};

// A rain cloud to drag over a tulip that grows under it.
constexpr std::string_view RainCloudAndTulip = R"(
- name: Cloud
  components: [GrowingPlants.CloudDrag: {growthArea: GrowthArea}]
  children: [{name: GrowthArea, components: [Body: {type: Kinematic}, BoxCollider: {enabled: false, size: [4, 4], trigger: true}]}]
- name: Tulip
  components:
    - BoxCollider: {trigger: true}
    - Animator: {machine: {parameters: {growth: float}, states: {Sprout: {}}}}
    - GrowingPlants.Growing: {growthSpeed: 0.25, resetState: Sprout}
)";

// Growth closes a quarter of the remaining way per second, so it nears 1 without passing it: about
// 0.39 after 2 s and above 0.999 after 32 s. The tulip lies at the cloud's own position, so
// starting the drag is enough to rain on it.
TEST_F(PlacesTest, PlantsGrowUnderTheDraggedRainTowardOneAndKeepWhatTheyReached) {
  LoadYaml(RainCloudAndTulip);
  auto& cloud = Get<Planes::GrowingPlants::CloudDrag>("Cloud");
  auto& tulip = Get<Planes::GrowingPlants::Growing>("Tulip");
  Step();
  cloud.StartDrag();
  RunFor(2);
  float early = tulip.CurrentGrowth();
  EXPECT_GT(early, 0.3f);
  RunFor(30);
  EXPECT_GT(tulip.CurrentGrowth(), 0.99f);
  EXPECT_LE(tulip.CurrentGrowth(), 1);
  tulip.ResetGrowth();
  cloud.StartDrag();
  RunFor(1);
  // Once the drag ends the plant neither grows nor shrinks, and the animator's growth parameter
  // must hold the same value as the component.
  cloud.EndDrag();
  float reached = tulip.CurrentGrowth();
  RunFor(2);
  EXPECT_FLOAT_EQ(tulip.CurrentGrowth(), reached);
  EXPECT_FLOAT_EQ(Get<Animator>("Tulip").GetFloat("growth"), reached);
}

class SkyPlacesTest : public EngineTest {
 protected:
  // The choice of content is made in the constructor, which gtest runs before SetUp.
  SkyPlacesTest() { UseBuiltContent(); }
};

// The places of the planes world: every template of the pack's props and world blocks.
std::vector<std::string> PlanesPlaces() {
  std::vector<std::string> places;
  for (const auto& pack : Assets::Packs()) {
    if (pack->name != "planes") continue;
    auto templates = pack->entries.find(std::string(Template::Kind));
    if (templates == pack->entries.end()) continue;
    for (const std::string& name : templates->second) {
      if (name.starts_with("props/") || name.starts_with("world/")) places.push_back(name);
    }
  }
  return places;
}

// A finger on the sky steers the plane, also over a place: where nothing is drawn, the sky catches
// it, not a place's plane trigger.
TEST_F(SkyPlacesTest, TheSkyOverAPlaceStillCatchesTheFinger) {
  std::vector<std::string> places = PlanesPlaces();
  // An absent pack or a changed folder name would give an empty or short list, and the loop below
  // would then pass without testing much.
  ASSERT_GT(places.size(), 20u);
  for (const std::string& place : places) {
    SCOPED_TRACE(place);
    LoadYaml(R"(
- name: Camera
  position: [6, 8, -60]
  components: [Camera: {orthographic: false, fieldOfView: 53}, ColliderRaycaster]
  children:
    - name: SkyCatcher
      position: [0, 0, 10]
      components: [BoxCollider: {size: [400, 300], trigger: true, touches: [], pick: {layer: Background}}]
- {name: Place, template: ")" +
             place + "\"}\n");
    std::set<std::string> blocking;
    // The grid is centred on the camera at (6, 8) and has 209 by 57 points, half a unit apart, on
    // the plane of the place.
    for (float x = -46; x <= 58; x += 0.5f) {
      for (float y = -6; y <= 22; y += 0.5f) {
        Vec3 at{x, y, 0};
        Ref<SceneObject> picked = Picking::At(Camera::Main()->WorldToScreen(at)).object;
        if (!picked || picked == &Get("Camera/SkyCatcher")) continue;
        bool drawnThere = false;
        for (const Ref<Renderer>& renderer : picked->GetComponentsInChildren<Renderer>()) {
          Bounds seen = renderer->WorldBounds();
          // Half a unit of slack is allowed around a drawn object, and the huge depth makes the
          // test compare only x and y. Picks outside these bounds are collected by name, so a
          // failure lists each blocking object once.
          seen.min -= Vec3(0.5f, 0.5f, 1e6f), seen.max += Vec3(0.5f, 0.5f, 1e6f);
          drawnThere = drawnThere || seen.Contains(at);
        }
        if (!drawnThere) blocking.insert(std::string(picked->Name()));
      }
    }
    EXPECT_THAT(blocking, testing::IsEmpty());
  }
}

// The presents' place as it comes round again: an eaten candy hides until it appears again, like
// the other presents, and an opened gift is back, shut, with its toy put away.
TEST_F(SkyPlacesTest, ThePresentsPlaceIsWholeAgainWhenItComesRound) {
  LoadYaml("[{name: Place, template: PlanesPresents}, {name: Hero}]");
  // Presents wait by being shrunk as well as by being inactive, so both the active state and the
  // world scale must be looked at.
  auto shown = [&](std::string_view name) {
    SceneObject& object = Get(name);
    return object.IsActive() && object.WorldScale().x > 0.1f;
  };
  RunFor(1);
  ASSERT_FALSE(shown("Place/Candy"));
  ASSERT_FALSE(shown("Place/Cupcake"));
  for (std::string_view present : {"Place/Candy", "Place/Cupcake"}) {
    SCOPED_TRACE(present);
    auto& content = Get<PresentContent>(present);
    content.Appear();
    if (present == "Place/Candy") Get<Presents::PresentRandomColor>(present).SetPresentColor();
    RunFor(1);
    EXPECT_TRUE(shown(present));
    content.GivePresent();
    // Moving the present under Hero plays the hero's part, so that OnGrabCompleted has a real
    // return to make.
    Get(present).SetParent(&Get("Hero"));
    content.OnGrabCompleted();
    RunFor(1);
    EXPECT_FALSE(shown(present)) << "back in its place, it waits to appear again";
  }

  Get<Animator>("Place/Gift").SetTrigger("Open");
  RunFor(1);
  ASSERT_FALSE(Get("Place/Gift").IsActive());
  ASSERT_TRUE(Get("Place/Toy").IsActive());
  // Switching the place off and on is what its coming round again amounts to here. The gift and
  // the toy were both changed by the opening, and both must go back.
  Get("Place").SetActive(false);
  Step();
  Get("Place").SetActive(true);
  RunFor(1);
  EXPECT_TRUE(shown("Place/Gift"));
  EXPECT_FALSE(Get("Place/Toy").IsActive());
}

// However the piñata swings, its string runs from the cloud down to where the piñata hangs.
TEST_F(SkyPlacesTest, ThePinataSwingsOnItsStringWithoutTearingIt) {
  LoadYaml("[{name: Place, template: PlanesPinata}]");
  auto& pinata = Get<Pinata::PinataController>("Place/Pinata");
  auto& line = Get<LineRenderer>("String");
  // The ends are converted to world space on each call, because the points are stored relative to
  // the line's object. The first point is the lower end and the last is the one at the cloud.
  auto ends = [&] {
    const std::vector<Vec3>& points = line.Points();
    return std::pair{line.Object().TransformPoint(points.front()),
                     line.Object().TransformPoint(points.back())};
  };
  auto [low, high] = ends();
  float turned = 0;
  for (int tap = 0; tap < 4; ++tap) {
    pinata.PinataClick();
    for (int i = 0; i < 24; ++i) {
      Step();
      turned = std::max(turned, std::abs(Get("Place/Pinata").LocalAngles().z));
      auto [lowNow, highNow] = ends();
      // The piñata hangs from the point one unit above its own origin. Transforming that point
      // includes the current swing, so it moves with the piñata as the string's end should.
      Vec3 hung = Get("Place/Pinata").TransformPoint({0, 1, 0});
      ASSERT_LT(glm::distance(Vec2(highNow), Vec2(high)), 0.05f) << "the top stays at the cloud";
      ASSERT_LT(glm::distance(Vec2(lowNow), Vec2(hung)), 0.25f) << "the end holds the piñata";
    }
  }
  EXPECT_GT(turned, 10) << "it swings";
}

}  // namespace

namespace {

class PhysicsStepTest : public EngineTest {};

// What a prop counts at each physics step is the step's own time, not the frame's.
TEST_F(PhysicsStepTest, StepCountedPropsKeepToGameTime) {
  LoadYaml(std::string(RainCloudAndTulip) + R"(
- name: Spawner
  components: [BoxCollider: {trigger: true}, Asteroids.AsteroidSpawner: {updateDelay: 20}]
)");
  // The spawner's delay of 20 s is far longer than the test, so no launch resets its elapsed time
  // while it is being compared with 3 s.
  auto& spawner = Get<Planes::Asteroids::AsteroidSpawner>("Spawner");
  auto& tulip = Get<Planes::GrowingPlants::Growing>("Tulip");
  Step();
  float before = spawner.Elapsed();
  Get<Planes::GrowingPlants::CloudDrag>("Cloud").StartDrag();
  RunFor(3);
  EXPECT_NEAR(spawner.Elapsed() - before, 3, 0.05);
  // Each 0.02 s step closes 0.02 x 0.25 of the way to full growth.
  float grown = tulip.CurrentGrowth();
  int steps = 0;
  // Replaying the growth formula from zero turns the measured growth back into a number of steps.
  // Three seconds at 0.02 s make 150 steps, which is a growth of about 0.53; the margin of 3 steps
  // is 0.06 s.
  for (float g = 0; g < grown; g += (1 - g) * 0.005f) ++steps;
  EXPECT_NEAR(steps, 150, 3);
}

}  // namespace
