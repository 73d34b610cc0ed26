#include "SailingTest.h"
#include "engine/render/view/Camera.h"
#include "games/boats/activities/fishing/FishingAreaController.h"
#include "games/boats/activities/fishing/FishingContentController.h"
#include "games/boats/activities/fishing/FishingObject.h"
#include "games/boats/islands/Island.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

// An island with a rod whose tip is at (0, 2), the hook resting at the origin in a drag area of
// (-3, -4) to (3, -1) from the tip, and a pond with one line along y = -2 from x -4 to 4 and one
// slot on it. With the fish cap at 0 the one slot takes junk, with the cap at 8 a fish.
constexpr std::string_view Pond = R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {{size: 5}}]
- name: Swimmers
  active: false
  children:
    - {{name: Fish, components: [Body: {{type: Kinematic}}, CircleCollider: {{radius: 0.4}}, FishingObject]}}
    - {{name: Junk, components: [Body: {{type: Kinematic}}, CircleCollider: {{radius: 0.4}}, FishingObject: {{_canPenalize: true}}]}}
- name: Island
  components: [Island: {{_farScale: 1}}]
  children:
    - name: Rod
      children:
        - {{name: Tip, position: [0, 2]}}
        - name: Hook
          components:
            - Body: {{type: Kinematic, gravityScale: 0}}
            - FishingDraggableHook:
                hookTrigger: HookTrigger
                rigid: .
                _rodBasePoint: ../Tip
                _hookBasePoint: .
                _boundary: {{minXY: [-3, -4], maxXY: [3, -1]}}
                _dropWaypointsOffset: [[-2, 2, 0], [-4, 1, 0]]
          children:
            - {{name: HookTrigger, components: [CircleCollider: {{trigger: true, radius: 0.3}}]}}
    - name: Pond
      components:
        - FishingAreaController:
            fishingHook: ../Rod/Hook
            movementLines: [{{lineIndex: 0, leftEdgePoint: Line/Left, rightEdgePoint: Line/Right, direction: Right}}]
            slots: [Slot]
            _maxCollectingObjectsCount: {cap}
            _collectingObjects: [/Swimmers/Fish]
            _penalizingObjects: [/Swimmers/Junk]
      children:
        - name: Line
          children: [{{name: Left, position: [-4, -2]}}, {{name: Right, position: [4, -2]}}]
        - {{name: Slot, position: [1, -2], components: [FishingSlot]}}
)";

class BoatFishingTest : public EngineTest {
 protected:
  ~BoatFishingTest() override { IslandShared::opened = {}; }

  void Load(int cap = 8) {
    LoadYaml(fmt::format(Pond, fmt::arg("cap", cap)));
    Step();
  }

  static FishingDraggableHook& Hook() { return Get<FishingDraggableHook>("Island/Rod/Hook"); }
  static FishingAreaController& Area() { return Get<FishingAreaController>("Island/Pond"); }
  static FishingSlot& Slot() { return Get<FishingSlot>("Island/Pond/Slot"); }
  static Vec2 At(std::string_view path) { return Vec2(Get(path).Position()); }
  static Vec2 Screen(Vec2 world) { return Vec2(Camera::Main()->WorldToScreen({world, 0})); }
};

TEST_F(BoatFishingTest, JunkNeverTakesTheSlotsThatTheFishCapKeepsAndSevenDrawsInTenAreFish) {
  struct Case {
    int slots, cap, fishOut, junkOut, draw;
    bool fish;
  };
  for (const Case& c :
       {Case{10, 8, 0, 2, 10, true},  // the junk limit is reached
        Case{10, 8, 9, 2, 9, true},   // even past the fish cap
        Case{6, 8, 0, 0, 10, true},   // no room for junk at all
        Case{10, 8, 0, 0, 8, false}, Case{10, 8, 0, 1, 10, false}, Case{10, 8, 0, 0, 7, true},
        Case{10, 8, 7, 0, 1, true}, Case{10, 8, 8, 0, 1, false}}) {
    std::string slots;
    for (int i = 0; i < c.slots; ++i) slots += (i ? ", " : "") + std::string("/Slot");
    LoadYaml(fmt::format(R"(
- {{name: Slot, components: [FishingSlot]}}
- name: Pond
  components: [FishingAreaController: {{slots: [{}], _maxCollectingObjectsCount: {}, collectingObjectsCount: {}, penalizingObjectsCount: {}}}]
)",
                         slots, c.cap, c.fishOut, c.junkOut));
    EXPECT_EQ(Get<FishingAreaController>("Pond").ChoosesFish(c.draw), c.fish)
        << c.slots << " slots, cap " << c.cap << ", " << c.fishOut << " fish and " << c.junkOut
        << " junk out, draw " << c.draw;
  }
}

TEST_F(BoatFishingTest, TheDraggedHookTrailsTheFingerWithinItsAreaAndTiltsTowardsTheRod) {
  Load();
  Hook().SetDragBoundaries();
  // The area from the tip at (0, 2): x -3 to 3, y -2 to 1. A finger far below and right pulls the
  // hook an eighth of the way to the area's corner at each move.
  Hook().DragStep({20, -20});
  EXPECT_NEAR(At("Island/Rod/Hook").x, 3 * 0.125f, 1e-4);
  EXPECT_NEAR(At("Island/Rod/Hook").y, -2 * 0.125f, 1e-4);
  for (int i = 0; i < 200; ++i) Hook().DragStep({20, -20});
  EXPECT_NEAR(At("Island/Rod/Hook").x, 3, 1e-3);
  EXPECT_NEAR(At("Island/Rod/Hook").y, -2, 1e-3);

  EXPECT_NEAR(FishingDraggableHook::InclinationAngle({0, -1}), 0, 1e-4);
  EXPECT_NEAR(FishingDraggableHook::InclinationAngle({1, 0}), 90, 1e-4);
  EXPECT_NEAR(FishingDraggableHook::InclinationAngle({-1, -1}), -45, 1e-4);
}

TEST_F(BoatFishingTest, TheDragAreaIsOffsetOnceAtEachSwitchOn) {
  Load();
  for (int i = 0; i < 2; ++i) {
    Hook().SetDragBoundaries();
    EXPECT_EQ(Hook().DragArea().minXY, Vec2(-3, -2));
    EXPECT_EQ(Hook().DragArea().maxXY, Vec2(3, 1));
    Hook().ResetObject();
    EXPECT_EQ(Hook().DragArea().minXY, Vec2(-3, -4));
  }
}

TEST_F(BoatFishingTest, ACastGoesOutAndBackInTimeByItsLengthAndATapMeanwhileCastsNothing) {
  Load();
  Hook().SetDragBoundaries();
  // Half the area's diagonal from the tip takes half a second out.
  float half = glm::length(Vec2(6, 3)) / 2;
  Vec2 target = Vec2(0, 2) + glm::normalize(Vec2(6, -3)) * half;
  EXPECT_NEAR(Hook().GetMoveTime(target), 0.5f, 1e-4);

  Hook().TryCatchObjectAtPosition(Screen(target));
  EXPECT_FALSE(Hook().canCatch);
  EXPECT_TRUE(Hook().hookTrigger->IsEnabled());
  RunFor(0.5f);
  EXPECT_NEAR(glm::distance(At("Island/Rod/Hook"), target), 0, 0.05f);
  // A tap on the pond now is ignored: the hook is on its way.
  Area().TouchClick(Screen({-2, -3}), 0);
  RunFor(0.52f);
  EXPECT_NEAR(glm::length(At("Island/Rod/Hook")), 0, 0.02f);
  EXPECT_TRUE(Hook().canCatch);
  EXPECT_FALSE(Hook().hookTrigger->IsEnabled());
}

TEST_F(BoatFishingTest, TheHookCatchesOneSwimmerAtATime) {
  Load();
  Area().Initialize();
  Ref<FishingObject> fish = Slot().fishingObject;
  ASSERT_TRUE(fish);
  Hook().TryCatchObjectAtPosition(Screen(Vec2(fish->Object().Position())));
  RunFor(0.6f);
  ASSERT_TRUE(fish->wasCaught);
  EXPECT_TRUE(Hook().hasCaught);
  EXPECT_FALSE(Slot().fishingObject);
  EXPECT_EQ(fish->Object().Parent(), Ref<SceneObject>(&Hook().Object()));

  // Another swimmer that the hook meets while it reels this one in stays where it is.
  Ref<SceneObject> other = Instantiate(Get("Swimmers/Fish"), Ref<SceneObject>(&Slot().Object()));
  other->SetActive(true);
  Step();
  other->GetComponent<FishingObject>()->OnTriggerEnter(
      Get<Collider>("Island/Rod/Hook/HookTrigger"));
  EXPECT_FALSE(other->GetComponent<FishingObject>()->wasCaught);
  EXPECT_EQ(Area().collectingObjectsCount, 0);
}

TEST_F(BoatFishingTest, CaughtJunkFallsBackAndGoesWhenTheIslandCloses) {
  Load(0);
  Get<Island>("Island").Open();
  Area().Initialize();
  Ref<FishingObject> junk = Slot().fishingObject;
  ASSERT_TRUE(junk);
  EXPECT_EQ(Area().penalizingObjectsCount, 1);
  Hook().TryCatchObjectAtPosition(Screen(Vec2(junk->Object().Position())));
  RunFor(0.6f);
  ASSERT_TRUE(junk->wasCaught);
  EXPECT_EQ(Area().penalizingObjectsCount, 0);
  // Back at rest the hook lets it fall, and is free again.
  RunFor(1);
  EXPECT_FALSE(junk->Object().Parent());
  EXPECT_EQ(junk->GetComponent<Body>()->Type(), BodyType::Dynamic);
  EXPECT_FALSE(Hook().hasCaught);
  EXPECT_TRUE(Hook().canCatch);

  Get<Island>("Island").Close();
  Step(2);
  EXPECT_FALSE(junk);
}

TEST_F(BoatFishingTest, AnEmptySlotIsRefilledAtTheEndOfItsLineNotAtOnce) {
  Load();
  Area().Initialize();
  // The slot at x 1 has 3 units to go at 1 a second, the whole line takes 8.
  Slot().fishingObject->Object().Destroy();
  Slot().fishingObject = {};
  RunFor(2.9f);
  EXPECT_FALSE(Slot().fishingObject);
  RunFor(0.2f);
  EXPECT_TRUE(Slot().fishingObject);
  EXPECT_LT(At("Island/Pond/Slot").x, -3.7f);
}

}  // namespace

namespace {

using namespace Boats;

class BoatFishingSwitchTest : public SailingTest {
 protected:
  void SetUp() override {
    SailingTest::SetUp();
    Sail(R"(
- name: Island
  components: [FishingContentController: {fishingRod: Rod, fishingArea: Pond}]
  children:
    - {name: Rod, components: [FishingRod]}
    - {name: Pond, components: [FishingAreaController]}
)");
    Step();
  }
};

TEST_F(BoatFishingSwitchTest, FishingTurnsTheBoatAboutAndKeepsItStillUntilItEnds) {
  // Off from the start, and the boat, which is elsewhere, left alone.
  EXPECT_FALSE(Get("Island/Rod").IsActive());
  EXPECT_FALSE(Get("Island/Pond").IsActive());
  EXPECT_FALSE(Hull().FreezesRotation());

  auto& fishing = Get<FishingContentController>("Island");
  fishing.EnableFishing();
  EXPECT_TRUE(Get("Island/Rod").IsActive());
  EXPECT_TRUE(Get("Island/Pond").IsActive());
  EXPECT_NEAR(Get("Boat").Angles().y, 180, 1e-3);
  EXPECT_TRUE(Hull().FreezesRotation());
  // Let go after a drag, it keeps still again; and a push does not move it off its mooring.
  Hull().SetFreezeRotation(false);
  BoatDragShared::onDragEnd();
  EXPECT_TRUE(Hull().FreezesRotation());
  PlaceBoat({-10, 0}, {5, 0});
  RunFor(0.2f);
  EXPECT_NEAR(Get("Boat").Position().x, -10, 1e-3);

  fishing.DisableFishing();
  EXPECT_FALSE(Get("Island/Rod").IsActive());
  EXPECT_NEAR(Get("Boat").Angles().y, 0, 1e-3);
  Hull().SetFreezeRotation(false);
  BoatDragShared::onDragEnd();
  EXPECT_FALSE(Hull().FreezesRotation());
  PlaceBoat({-10, 0}, {5, 0});
  RunFor(0.2f);
  EXPECT_GT(Get("Boat").Position().x, -9.5f);
}

TEST_F(BoatFishingSwitchTest, LeavingWhileFishingGivesTheBoatBackItsWay) {
  Get<FishingContentController>("Island").EnableFishing();
  Get("Island").Destroy();
  Step();
  EXPECT_NEAR(Get("Boat").Angles().y, 0, 1e-3);
  PlaceBoat({-10, 0}, {5, 0});
  RunFor(0.2f);
  EXPECT_GT(Get("Boat").Position().x, -9.5f);
}

}  // namespace
