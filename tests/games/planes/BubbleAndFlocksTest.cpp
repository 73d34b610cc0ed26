/*
 * Tests two things that happen around a flying plane: a bubble that lifts it and carries it along,
 * and flocks of birds that a spawner sends past the camera. The bubble tests hand it the plane
 * directly and follow its cycle from flight through burst to reset by running the clock. The flock
 * tests move the camera and count the active flocks in the container. A last test covers a small
 * component that sets an animator's trigger.
 */
#include "engine/animation/Animator.h"
#include "games/planes/vehicles/FollowingObjectsSpawner.h"
#include "games/planes/vehicles/PlaneBubbleController.h"
#include "support/EngineTest.h"

namespace {

using namespace Planes;

class BubbleAndFlocksTest : public EngineTest {
 protected:
  void LoadBubble() {
    LoadYaml(R"(
- name: Plane
  position: [10, 2]
- name: Bubble
  position: [0, -5]
  components: [PlaneBubbleController]
)");
  }
  static PlaneBubbleController& Bubble() { return Get<PlaneBubbleController>("Bubble"); }
};

TEST_F(BubbleAndFlocksTest, ABubbleCarriesThePlaneUpAndItsWayForThreeSeconds) {
  for (float direction : {1.0f, -1.0f}) {
    SCOPED_TRACE(direction);
    // Loads the scene afresh for each direction, since the first flight leaves the plane elsewhere
    // and the bubble burst.
    LoadBubble();
    int bursts = 0;
    Bubble().OnBubbleBurst.Add(this, [&] { ++bursts; });
    Bubble().InflateBubble(&Get("Plane"), direction);
    EXPECT_EQ(Bubble().GetMode(), PlaneBubbleController::Mode::Fly);
    RunFor(1);
    EXPECT_NEAR(Get("Bubble").LocalScale().x, 7, 0.01f);  // grown while it carries
    RunFor(2.1f);
    // The plane starts at (10, 2) and covers 3 units up and 3 sideways in the 3 s, so it ends at
    // (13, 5) or (7, 5).
    EXPECT_THAT(Get("Plane").Position(), IsNear(Vec3(10 + 3 * direction, 5, 0), 0.1f));
    RunFor(0.3f);
    EXPECT_EQ(bursts, 1);
    EXPECT_THAT(Get("Bubble").LocalScale(), IsNear(Vec3(0)));
  }
}

// Off at once after the burst, yet no plane is taken until the reset a second later; the plane
// that the machine gave back is not carried off again.
TEST_F(BubbleAndFlocksTest, ABurstingBubbleTakesNoPlaneUntilItIsReset) {
  LoadBubble();
  Bubble().InflateBubble(&Get("Plane"), 1);
  RunFor(3.1f);
  EXPECT_EQ(Bubble().GetMode(), PlaneBubbleController::Mode::Off);
  // This call comes after the burst but before the reset, and must be ignored rather than kept for
  // later.
  Bubble().InflateBubble(&Get("Plane"), 1);
  EXPECT_FALSE(Bubble().CanInflate());
  RunFor(0.5f);
  Vec3 released = Get("Plane").Position();
  // Carries the clock past the reset. Had the refused call been remembered, the plane would have
  // moved from the noted position by now.
  RunFor(1);
  EXPECT_THAT(Get("Plane").Position(), IsNear(released));
  EXPECT_THAT(Get("Bubble").Position(), IsNear(Vec3(0, -5, 0)));
  EXPECT_TRUE(Bubble().CanInflate());
  Bubble().InflateBubble(&Get("Plane"), 1);
  EXPECT_EQ(Bubble().GetMode(), PlaneBubbleController::Mode::Fly);
}

// The raccoon of the real planes laughs as the bubble that carried its plane bursts.
TEST_F(BubbleAndFlocksTest, TheHeroLaughsWhenTheBubbleBursts) {
  UseBuiltContent();
  LoadBubble();
  Ref<SceneObject> hero = Instantiate("planes/hero/PlaneHero", {});
  // The hero is dereferenced below, so the test must stop here if there is none.
  ASSERT_TRUE(hero);
  Step();
  Bubble().InflateBubble(&Get("Plane"), 1);
  RunFor(3.3f);
  EXPECT_TRUE(hero->GetComponent<Animator>()->CurrentState(0).IsName("LaughShort"));
}

class FlocksTest : public EngineTest {
 protected:
  // At 16:9 a camera of size 5 sees 5 * 1280 / 720 = 8.89 units to each side. A flock beyond x =
  // 8.8 therefore comes in at the right edge or from outside it.
  FlocksTest() { Screen::Resize({1280, 720}); }
  void LoadFlocks(std::string_view templates, float cameraY = 0) {
    LoadYaml(std::string(R"(
- name: Camera
  position: [0, )") +
             std::to_string(cameraY) + R"(, -10]
  components: [Camera: {size: 5}]
- name: Templates
  active: false
  children:
    - name: Geese
      components: [BirdFlock: {birdAIs: [Goose]}]
      children: [{name: Goose, components: [Bird]}]
    - name: Ducks
      components: [BirdFlock: {birdAIs: [Duck]}]
      children: [{name: Duck, components: [Bird]}]
- name: Flocks
- name: Spawner
  components:
    - FollowingObjectsSpawner: {camera: /Camera, spawnContainer: /Flocks, awayDistance: 30, spawnInterval: 5, cameraYMin: -5, cameraYMax: 20, templates: )" +
             std::string(templates) + "}\n");
  }
  // Counts by each flock's own switch, because one that has been turned off can stay in the
  // container.
  static int ActiveFlocks() {
    int active = 0;
    for (SceneObject& flock : Get("Flocks").Children()) active += flock.IsActiveSelf();
    return active;
  }
};

TEST_F(FlocksTest, OneFlockFliesAtATimeFromAheadAndOnlyWithinTheBand) {
  LoadFlocks("[/Templates/Geese, /Templates/Ducks]");
  // The flag is static and so shared by whatever runs in the process. With it off no flock would
  // come, and the checks below would fail for another reason.
  EXPECT_TRUE(Environment::Spawning::SpawnerBase::isSpawningAllowed);
  Step();
  ASSERT_EQ(ActiveFlocks(), 1);
  for (SceneObject& flock : Get("Flocks").Children()) {
    if (flock.IsActiveSelf()) EXPECT_GT(flock.Position().x, 8.8f);
  }
  // Twice the spawn interval passes, yet the first flock is still near and holds back a second.
  RunFor(10);
  EXPECT_EQ(ActiveFlocks(), 1);
  // The camera leaves it behind; the next comes at least 5 s after the last one came.
  Get("Camera").SetPosition({100, 0, -10});
  RunFor(1);
  Get("Camera").SetPosition({100, 0, -10});
  int seen = 0;
  // Stops at the first frame with a flock, so seen is the count in that frame, or 0 if 600 frames
  // bring none.
  for (int i = 0; i < 600 && !seen; ++i) Step(), seen = ActiveFlocks();
  EXPECT_EQ(seen, 1);

  // A height of 30 is above cameraYMax, which is 20, so this camera is outside the band.
  LoadFlocks("[/Templates/Geese, /Templates/Ducks]", 30);
  RunFor(10);
  EXPECT_EQ(ActiveFlocks(), 0);
  LoadFlocks("[]");
  RunFor(10);
  EXPECT_EQ(ActiveFlocks(), 0);
}

TEST_F(FlocksTest, ATriggerFiresWhateverItIsGiven) {
  LoadYaml(R"(
- name: Door
  components:
    - Animator: {machine: {parameters: {Hit: trigger}, states: {Shut: {to: {Open: Hit}}, Open: {}}}}
    - Animation.SetBoolTrigger: {animator: .}
)");
  // Shut leads to Open only through Hit, so reaching Open proves that the trigger was set in spite
  // of the false.
  Get<Animation::SetBoolTrigger>("Door").SetTrigger(false);
  Step(2);
  EXPECT_TRUE(Get<Animator>("Door").CurrentState().IsName("Open"));
}

}  // namespace
