/*
 * Small skies built from YAML show when the spawners place objects, how hits and distance send
 * them back to the pool, and how clouds, explosions and decorations behave. LoadSky sets up a
 * camera, a plane, inactive templates and an object spawner, usually with a side spawner after it.
 * Tests then move the camera or the plane, let time run and look at which pooled objects are
 * active. Some spawner state is static and outlives a scene, so the fixture resets it before each
 * test.
 */
#include "engine/device/KeyValueStore.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/planes/spawning/Spawners.h"
#include "support/EngineTest.h"

namespace {

using namespace Planes;
using namespace Planes::Environment::Spawning;

// A hit shows as Bump for 0.2 s and then as Idle again, so a test can tell whether the trigger was
// really played.
constexpr std::string_view HitMachine =
    "{machine: {parameters: {Hit: trigger}, states: {Idle: {to: {Bump: Hit}}, Bump: {seconds: 0.2, "
    "then: Idle}}}}";

class SpawningTest : public EngineTest {
 protected:
  SpawningTest() {
    // Fixes the view at 16:9, on which the camera's width and so every expected spawn position
    // depends.
    Screen::Resize({1280, 720});
    // The last spawn is put 1000 units from the camera, far more than a view width, so the first
    // object of each test need not wait for the camera to move.
    Spawner::lastCameraSpawnPosition = Vec3(-1000, 0, 0);
    // The list is static too: entries from an earlier test's scene would otherwise still be in it.
    Spawner::_spawnedObjects.clear();
  }

  // The object spawner, and a side spawner started after it unless `alone`.
  void LoadSky(std::string templates, bool alone = false) {
    // The templates text is added right behind its key, so it has to be a YAML list in flow style.
    // The template objects sit under an inactive parent, which keeps the originals out of play
    // while the spawner works with clones.
    std::string yaml = R"(
- name: Camera
  position: [0, 0, -10]
  components: [Camera: {size: 5}]
- name: Plane
  tag: Player
  components: [PlaneBehaviour]
- name: Pool
- name: Templates
  active: false
  children:
    - {name: Cloud}
    - name: Balloon
      components: [BoxCollider: {trigger: true}, Animator: )" +
                       std::string(HitMachine) + R"(]
    - name: Booster
      components: [BoxCollider: {trigger: true}]
    - name: Tower
      children: [{name: Top, position: [0, 1]}, {name: Base, children: [{name: Door}]}]
- name: Objects
  components:
    - Spawner:
        camera: /Camera
        spawnContainer: /Pool
        awayDistance: 60
        cameraYMin: -10
        cameraYMax: 10
        cameraZDepth: 10
        accelerationValue: 12
        accelerattionTime: 3
        templates: )" + templates;
    // The object spawner places nothing when it is the only one, so most tests need this second
    // spawner even though they never look at it.
    if (!alone) {
      yaml += R"(
- name: Sides
  components: [SideSpawner: {camera: /Camera, spawnContainer: /Pool, cameraYMin: -10, cameraYMax: 10, templates: [/Templates/Cloud]}]
)";
    }
    LoadYaml(yaml);
  }
  static Spawner& Objects() { return Get<Spawner>("Objects"); }
  static PlaneBehaviour& Plane() { return Get<PlaneBehaviour>("Plane"); }
  // The pool also holds objects that wait for their turn; being active is what marks one as
  // placed. The result follows pool order, not the order of spawning.
  static std::vector<Ref<SpawnedObjectBase>> Flying() {
    std::vector<Ref<SpawnedObjectBase>> flying;
    for (const Ref<SpawnedObjectBase>& o : Objects().Pool()) {
      if (o->Object().IsActiveSelf()) flying.push_back(o);
    }
    return flying;
  }
};

constexpr std::string_view ThreeBalloons =
    "[{item: /Templates/Balloon}, {item: /Templates/Balloon}, {item: /Templates/Balloon}]";

// After each spawn the spawner waits until the camera has moved a view width from where it stood.
TEST_F(SpawningTest, ObjectsSpawnAheadOnceAViewWidthPerMoveOfTheCamera) {
  LoadSky(std::string(ThreeBalloons));
  Plane().SetDirectionAndTarget({1, 0, 0});
  float width = Objects().CameraWidth();
  // The camera's size 5 is half the view's height, so the width is 2 * 5 * 16 / 9, about 17.78.
  EXPECT_NEAR(width, 2 * 5 * 16.0f / 9, 1e-3f);
  RunFor(1);
  ASSERT_EQ(Flying().size(), 1u);
  // The object appears 10 beyond a full view width, at x 27.78, at the plane's height. Its z is
  // the camera's -10 plus the depth of 10.
  EXPECT_THAT(Flying()[0]->Object().Position(), IsNear(Vec3(width + 10, 0, 0)));
  // Time alone brings no second object, however long the wait; moving the camera by exactly one
  // width then does.
  RunFor(20);
  EXPECT_EQ(Flying().size(), 1u);
  Get("Camera").SetPosition({width, 0, -10});
  RunFor(1);
  EXPECT_EQ(Flying().size(), 2u);
}

// A plane flying left gets them to its left, and a long object further still.
TEST_F(SpawningTest, APlaneFlyingLeftGetsObjectsToItsLeftAndLongOnesFurther) {
  LoadSky("[{item: /Templates/Balloon, isLongObject: true, pastOffset: 7}]");
  Plane().SetDirectionAndTarget({-1, 0, 0});
  Get("Plane").SetPosition({0, 20, 0});  // above the band's top: capped there
  RunFor(1);
  ASSERT_EQ(Flying().size(), 1u);
  // To the left it is the width, the usual 10 and the item's pastOffset of 7: -(17.78 + 17) =
  // -34.78. The plane's height of 20 is cut to cameraYMax, 10.
  EXPECT_THAT(Flying()[0]->Object().Position(), IsNear(Vec3(-Objects().CameraWidth() - 17, 10, 0)));
}

TEST_F(SpawningTest, NothingSpawnsWithoutAnotherSpawnerOrWhileOnAutopilot) {
  LoadSky(std::string(ThreeBalloons), true);
  RunFor(10);
  EXPECT_TRUE(Flying().empty());
  // With the second spawner back, Autopilot is the one thing left that holds the spawning up.
  LoadSky(std::string(ThreeBalloons));
  Plane().SetMode(PlaneMode::Autopilot);
  RunFor(10);
  EXPECT_TRUE(Flying().empty());
}

TEST_F(SpawningTest, ASecondBoosterInTurboOnlyWarns) {
  LoadSky("[{type: ACCELERATION, item: /Templates/Booster}]");
  // The booster is taken straight from the pool and handed to OnCollide, so no spawn or contact is
  // needed.
  Ref<SpawnedObjectBase> booster = Objects().Pool()[0];
  Objects().OnCollide(booster);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Turbo);
  EXPECT_FLOAT_EQ(Plane().TurboVelocity(), 12);
  RunFor(2);
  Objects().OnCollide(booster);
  EXPECT_THAT(LogText(), testing::HasSubstr("Plane in turbo mode already"));
  // The checks come 2.9 s and 3.1 s after the first booster. Had the second one, at 2 s, restarted
  // the three seconds, turbo would last until 5 s.
  RunFor(0.9f);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Turbo);
  RunFor(0.2f);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
}

// Plane contacts play the trigger and count; the third sends the object away a second later.
// Taps count without the trigger.
TEST_F(SpawningTest, AThreeHitObjectGoesASecondAfterItsThirdHit) {
  LoadSky(
      "[{type: MULTIPLE_HIT, hitCount: 3, triggerName: Hit, item: /Templates/Balloon}, {type: "
      "MULTIPLE_HIT, hitCount: 3, triggerName: Hit, item: /Templates/Balloon}]");
  RunFor(1);
  ASSERT_EQ(Flying().size(), 1u);
  auto& balloon = dynamic_cast<SpawnedObject&>(*Flying()[0]);
  auto& animator = *balloon.GetComponent<Animator>();
  // This is the path that plays the trigger, whatever its name suggests; OnItemTouched further
  // down counts without it.
  balloon.TapAction();
  Step();
  EXPECT_TRUE(animator.CurrentState().IsName("Bump"));
  balloon.TapAction();  // within half a second: refused
  EXPECT_THAT(LogText(), testing::HasSubstr("Double Animation Detected: Balloon(Clone)"));
  // A refused hit is not counted either. The next one comes 0.6 s later, past the half second, and
  // is accepted.
  EXPECT_EQ(balloon.HitCounter(), 1);
  RunFor(0.6f);
  balloon.TapAction();
  RunFor(0.6f);
  // The third contact comes from the plane itself.
  Get("Plane").AddComponent<BoxCollider>();
  // The plane had no collider until now, so it could not add hits of its own to the first two.
  Get("Plane").SetPosition(balloon.Object().Position());
  Step(3);
  EXPECT_EQ(balloon.HitCounter(), 3);
  // The object stays for a second after its last hit, which leaves its animation time to be seen.
  EXPECT_TRUE(balloon.Object().IsActiveSelf());
  RunFor(1.1f);
  EXPECT_FALSE(balloon.Object().IsActiveSelf());
  EXPECT_EQ(Objects().ReadyCount(), 2);

  // Which of the two was spawned first is not fixed, so the other one is found by comparing.
  Ref<SpawnedObjectBase> other =
      Objects().Pool()[0] == &balloon ? Objects().Pool()[1] : Objects().Pool()[0];
  auto& tapped = dynamic_cast<SpawnedObject&>(*other);
  tapped.Reset();
  // Three touches in one frame all count: the half-second refusal does not apply to them. The
  // machine stays in Idle and the object counts as away at once.
  for (int i = 0; i < 3; ++i) tapped.OnItemTouched();
  EXPECT_TRUE(other->GetComponent<Animator>()->CurrentState().IsName("Idle"));
  EXPECT_TRUE(tapped.IsAway());
}

// Hits after the last one, while the object is going, do not hand it back twice: its spawner would
// place the one object at two spots.
TEST_F(SpawningTest, HitsPastTheCountRecycleTheObjectOnce) {
  LoadSky(
      "[{type: MULTIPLE_HIT, hitCount: 3, item: /Templates/Balloon}, {type: MULTIPLE_HIT, "
      "hitCount: 3, "
      "item: /Templates/Balloon}]");
  RunFor(1);
  ASSERT_EQ(Flying().size(), 1u);
  auto& balloon = dynamic_cast<SpawnedObject&>(*Flying()[0]);
  // Two hits more than the count, all in one frame and so before the one-second departure is over.
  for (int i = 0; i < 5; ++i) balloon.OnItemTouched();
  RunFor(1.1f);
  EXPECT_FALSE(balloon.Object().IsActiveSelf());
  // Both objects are ready exactly once. An object handed back twice would make this 3 or more.
  EXPECT_EQ(Objects().ReadyCount(), 2);
}

TEST_F(SpawningTest, AnObjectFarBehindIsRecycledUnlessItsAwayTestIsPaused) {
  LoadSky(std::string(ThreeBalloons));
  RunFor(1);
  ASSERT_EQ(Flying().size(), 1u);
  // The camera's jump can bring a new object into play, so the test keeps hold of this one instead
  // of asking for the first active one again.
  Ref<SpawnedObjectBase> first = Flying()[0];
  first->SetPauseAway(true);
  // The object is near x 28, some 172 behind the camera and far past awayDistance 60, so only the
  // pause keeps it.
  Get("Camera").SetPosition({200, 0, -10});
  RunFor(1);
  EXPECT_TRUE(first->Object().IsActiveSelf());
  first->SetPauseAway(false);
  Step();
  EXPECT_FALSE(first->Object().IsActiveSelf());
}

// Parts of a physics object get their bridges only when they are to come back; a reset puts every
// recorded part back.
TEST_F(SpawningTest, APhysicsObjectsPartsReturnToTheirPlaces) {
  LoadSky(
      "[{type: PHYSICS, item: /Templates/Tower, backStateDelay: 0.5, backStateTime: 0.5, "
      "enablePhysics: true}, {type: PHYSICS, item: /Templates/Tower}]");
  for (const Ref<SpawnedObjectBase>& tower : Objects().Pool()) {
    bool returns = tower->GetSpawnItem().backStateDelay > 0;
    SceneObject& top = *tower->Object().Find("Top");
    // Door lies two levels down, so the two checks together show that bridges reach nested parts
    // and not just direct children.
    EXPECT_EQ(static_cast<bool>(top.GetComponent<SpawnedChildsCollisionBridge>()), returns);
    EXPECT_EQ(static_cast<bool>(
                  tower->Object().Find("Base/Door")->GetComponent<SpawnedChildsCollisionBridge>()),
              returns);
    top.SetLocalPosition({5, 5, 0});
    // The reset is tried on both towers: one without bridges must put its parts back as well.
    tower->Reset();
    EXPECT_THAT(top.LocalPosition(), IsNear(Vec3(0, 1, 0)));
  }
  // A knocked part flies back after the item's delay.
  RunFor(1);
  Ref<SpawnedObjectBase> spawned = Flying().at(0);
  // Either tower may come first, but only the one with a back delay can show a part returning. If
  // the other came, the camera moves on by a view width to bring the second.
  if (spawned->GetSpawnItem().backStateDelay <= 0) {
    Get("Camera").SetPosition({Objects().CameraWidth(), 0, -10});
    RunFor(6);
    spawned = Flying().at(1);
  }
  SceneObject& top = *spawned->Object().Find("Top");
  top.SetLocalPosition({3, 0, 0});
  top.GetComponent<SpawnedChildsCollisionBridge>()->OnHit();
  // The delay and the flight take 0.5 s each. At 0.4 s the part has not moved; at 1.1 s it is
  // home.
  RunFor(0.4f);
  EXPECT_THAT(top.LocalPosition(), IsNear(Vec3(3, 0, 0)));
  RunFor(0.7f);
  EXPECT_THAT(top.LocalPosition(), IsNear(Vec3(0, 1, 0)));
}

// The turn to explode is shared: a second bump within 2.5 s shows nothing, and one whose object
// is recycled meanwhile gives the turn back.
TEST_F(SpawningTest, OneExplosionPlaysAtATime) {
  LoadYaml(R"(
- name: Plane
  tag: Player
  position: [-20, 0]
  components: [Body: {type: Kinematic}, BoxCollider]
- {name: BoomA, active: false}
- {name: BoomB, active: false}
- name: A
  components: [BoxCollider, PlayParticlesOnCollisionPoint: {particle: /BoomA}]
- name: B
  position: [10, 0]
  components: [BoxCollider, PlayParticlesOnCollisionPoint: {particle: /BoomB}]
)");
  // The shared turn is kept as a number in the key-value store: 1 while it is free, 0 while an
  // explosion has it.
  EXPECT_EQ(KeyValueStore::GetInt("canExplode"), 1);
  Get("Plane").SetPosition({0, 0, 0});
  RunFor(0.1f);
  EXPECT_TRUE(Get("BoomA").IsActiveSelf());
  EXPECT_EQ(KeyValueStore::GetInt("canExplode"), 0);
  // The plane reaches B about 0.1 s into A's explosion, so the turn is taken and B's bump shows
  // nothing.
  Get("Plane").SetPosition({10, 0, 0});
  RunFor(1);
  EXPECT_FALSE(Get("BoomB").IsActiveSelf());
  // This makes 2.6 s since A was hit, just past the 2.5 s after which the turn is free again.
  RunFor(1.5f);
  EXPECT_FALSE(Get("BoomA").IsActiveSelf());
  EXPECT_EQ(KeyValueStore::GetInt("canExplode"), 1);

  // The plane has been touching B all along and that old contact sets off nothing later, so it
  // leaves and comes back to make a new one.
  Get("Plane").SetPosition({-20, 0, 0});
  RunFor(0.1f);
  Get("Plane").SetPosition({10, 0, 0});
  RunFor(0.1f);
  EXPECT_TRUE(Get("BoomB").IsActiveSelf());
  Get("B").SetActive(false);
  // Checked without waiting: switching B off must free the turn itself, or the next object would
  // find it still taken.
  EXPECT_EQ(KeyValueStore::GetInt("canExplode"), 1);
}

// The plane's hit collider meets what it flies into, not only what it passes through: a gift bursts
// where the plane bumps into it.
TEST_F(SpawningTest, AGiftBurstsWhereThePlaneBumpsIntoIt) {
  // The Biplane and SkyGift templates come from the built content, not from this YAML.
  UseBuiltContent();
  LoadYaml(R"(
- {name: Plane, template: Biplane, position: [-20, 0]}
- {name: Gift, template: SkyGift}
)");
  // The two start 20 apart and run for a moment first, so the contact begins with the move and is
  // not there from the start.
  RunFor(0.1f);
  Get("Plane").SetPosition({0, 0, 0});
  RunFor(0.2f);
  EXPECT_TRUE(Get("Gift/Burst").IsActiveSelf());
}

// Every fourth cloud, after three back ones, is a front cloud near the plane's height.
TEST_F(SpawningTest, FrontCloudsComeAfterEveryThresholdOfBackOnes) {
  LoadYaml(R"(
- name: Camera
  position: [0, 0, -10]
  components: [Camera: {size: 5}]
- name: Plane
  position: [0, 3]
  components: [PlaneBehaviour]
- name: Clouds
  components:
    - CloudSpawner:
        camera: /Camera
        awayDistance: 1000
        spawnInterval: 1
        cameraYMin: -20
        cameraYMax: 20
        frontCloudMinYOffset: 1
        frontCloudMaxYOffset: 1
        frontCloudThresholdCount: 3
        minCloudSpeed: 1
        maxCloudSpeed: 2
        zPosition: [1, 0, 20, 30]
        scales: [2, 1, 3, 4]
        transparencies: [0.5, 1, 1, 1]
        cloudColors: ["#ffffff", "#ffffff", "#ffffff", "#ffffff"]
        sortingOrders: [{sortingLayerName: Foreground}, {}, {}, {}]
        clouds: [A, B, C, D, E, F, G, H]
  children:
    - {name: A, components: [SpriteRenderer, CloudSpawnedObject]}
    - {name: B, components: [SpriteRenderer, CloudSpawnedObject]}
    - {name: C, components: [SpriteRenderer, CloudSpawnedObject]}
    - {name: D, components: [SpriteRenderer, CloudSpawnedObject]}
    - {name: E, components: [SpriteRenderer, CloudSpawnedObject]}
    - {name: F, components: [SpriteRenderer, CloudSpawnedObject]}
    - {name: G, components: [SpriteRenderer, CloudSpawnedObject]}
    - {name: H, components: [SpriteRenderer, CloudSpawnedObject]}
)");
  std::string kinds;
  for (std::string_view name : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
    // The clouds are used in the order they are listed, one a second, so waiting up to 3 s for
    // each name in turn gives the sequence.
    RunUntil([&] { return Get(name).IsActiveSelf(); }, 3);
    // The first entry of each list in the YAML describes the front cloud, and only that entry has
    // z 1.
    bool front = Get(name).Position().z == 1;
    kinds += front ? 'F' : 'b';
    if (front) {
      // Both y offsets are 1, which leaves no room for chance: the plane's height 3 plus 1 is 4.
      EXPECT_NEAR(Get(name).Position().y, 4, 1e-3f);
      EXPECT_FLOAT_EQ(Get<SpriteRenderer>(name).GetColor().a, 0.5f);
      EXPECT_EQ(Get<SpriteRenderer>(name).GetSortingLayer(), SortingLayer::Foreground);
    }
  }
  // The first front cloud follows three back ones, the next only two, so they come 4th and 7th.
  EXPECT_EQ(kinds, "bbbFbbFb");
  // They drift left.
  float x = Get("A").Position().x;
  RunFor(1);
  // The awayDistance of 1000 keeps A from being recycled during the test, which would move it for
  // another reason than drifting.
  EXPECT_LT(Get("A").Position().x, x);
}

TEST_F(SpawningTest, DecorationsFillEverySectorOfTheirArea) {
  LoadYaml(R"(
- name: Flower
  active: false
- name: Meadow
  position: [1, 2]
  components: [Spawn: {spawnSquare: [10, 4], sectorSize: 2, objects: [/Flower]}]
)");
  auto& meadow = Get<Spawn>("Meadow");
  // An area of 10 by 4 in sectors of 2 gives 5 * 2 = 10 sectors.
  ASSERT_EQ(meadow.SectorPositions().size(), 10u);
  // The meadow's position (1, 2) is the area's lower left corner, and each point is the middle of
  // its sector: 1 + 1 and 2 + 1. The last is four sectors right and one up, (10, 5).
  EXPECT_THAT(meadow.SectorPositions()[0], IsNear(Vec2(2, 3)));
  EXPECT_THAT(meadow.SectorPositions()[9], IsNear(Vec2(10, 5)));
  int flowers = 0;
  // The clones are roots of the scene, not children of the meadow. The original is named Flower
  // without the suffix and so is not counted.
  for (SceneObject& root : Get("Meadow").GetScene().Roots())
    flowers += root.Name() == "Flower(Clone)";
  EXPECT_EQ(flowers, 10);
}

}  // namespace
