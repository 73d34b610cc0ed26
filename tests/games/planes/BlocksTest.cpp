#include "games/planes/TestPlane.h"
#include "games/planes/spawning/Spawners.h"
#include "games/planes/world/Blocks.h"
#include "games/planes/world/PlaneGarageController.h"
#include "support/EngineTest.h"

namespace {

using namespace Planes::Blocks;
using PlanesTesting::TestIsland;

class BlocksTest : public EngineTest {
 protected:
  // Two islands of their own types, each with its stretch and hangar.
  void LoadRow(std::string_view island = "PlaneHelicopter") {
    LoadYaml(std::string(R"(
- name: Plane
  components: [TestIsland: {island: )") +
             std::string(island) + R"(}]
- name: Templates
  active: false
  children:
    - {name: IslandA}
    - {name: StretchA}
    - {name: HangarA}
    - {name: IslandB, position: [0, -3, 2]}
    - {name: StretchB}
    - {name: HangarB}
- name: Camera
- name: Blocks
- name: World
  components:
    - BlockManagerNew:
        camera: /Camera
        blockContainer: /Blocks
        blockOffset: [5, 1, 0]
        templates:
          - {island: /Templates/IslandA, subIsland: /Templates/StretchA, hangar: /Templates/HangarA, islandType: PlaneStandart}
          - {island: /Templates/IslandB, subIsland: /Templates/StretchB, hangar: /Templates/HangarB, islandType: PlaneHelicopter}
)");
  }
  static BlockManagerNew& Row() { return Get<BlockManagerNew>("World"); }
  static std::string NameAt(int position) {
    Ref<SceneObject> block = Row().GetBlock(position);
    return block ? block->Name() : "none";
  }
  void FlyTo(float x) {
    Get("Camera").SetPosition({x, 0, 0});
    Step();
  }
};

// Both copies are of the loaded plane's island; they repeat island, stretch, island, stretch, also
// left of zero.
TEST_F(BlocksTest, TheRowRepeatsTheLoadedIslandsPairInBothDirections) {
  LoadRow();
  ASSERT_EQ(Row().Items().size(), 2u);
  EXPECT_EQ(Row().ActiveBlocks(), 2);
  for (int p : {-4, -3, -2, -1, 0, 1, 2, 3, 4}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(NameAt(p), p % 2 == 0 ? "IslandB(Clone)" : "StretchB(Clone)");
  }
  const std::vector<BlockItem>& items = Row().Items();
  EXPECT_EQ(Row().GetBlock(-1), items[1].subIsland);
  EXPECT_EQ(Row().GetBlock(2), items[1].island);
  // The offset moves an island in y and z only; x comes from its place in the row.
  EXPECT_THAT(items[0].island->Position(), IsNear(Vec3(0, -4, 2)));
  EXPECT_THAT(items[1].island->Position(), IsNear(Vec3(320, -4, 2)));
  EXPECT_TRUE(items[0].island->IsActive());
  EXPECT_FALSE(items[1].island->IsActive());
  EXPECT_FALSE(items[0].hangar->IsActive());
}

// Without a pair of its island a plane gets the first pair twice, so that turning on a neighbour
// never switches off the camera's own block.
TEST_F(BlocksTest, AnIslandWithoutAPairFliesOverTheFirstPairTwice) {
  LoadRow("PlaneFuture");
  ASSERT_EQ(Row().Items().size(), 2u);
  EXPECT_EQ(Row().ActiveBlocks(), 2);
  EXPECT_EQ(NameAt(0), "IslandA(Clone)");
  FlyTo(79);
  EXPECT_TRUE(Row().GetBlock(0)->IsActive());
  EXPECT_TRUE(Row().GetBlock(1)->IsActive());
}

TEST_F(BlocksTest, TheCamerasBlockAndTheNeighbourOnItsSideAreOn) {
  LoadRow();
  const std::vector<BlockItem>& items = Row().Items();
  FlyTo(79);
  EXPECT_EQ(Row().CurrentBlockPosition(), 0);
  EXPECT_TRUE(Row().GetBlock(1)->IsActive());
  EXPECT_FALSE(Row().GetBlock(-1)->IsActive());
  EXPECT_NEAR(Row().GetBlock(1)->Position().x, 160, 1e-3f);

  FlyTo(80);
  EXPECT_EQ(Row().CurrentBlockPosition(), 1);
  EXPECT_TRUE(Row().GetBlock(0)->IsActive());
  EXPECT_FALSE(Row().GetBlock(2)->IsActive());
  EXPECT_EQ(BlockManagerNew::GetCurrentBlock(), items[0].subIsland);

  FlyTo(400);
  FlyTo(480);
  EXPECT_EQ(Row().CurrentBlockPosition(), 3);
  EXPECT_EQ(BlockManagerNew::GetCurrentBlockHangar(), items[1].hangar);

  LoadRow();
  FlyTo(-80);
  EXPECT_EQ(Row().CurrentBlockPosition(), -1);
}

// However far the camera goes, and however far it jumps, the block under it stands there, on.
TEST_F(BlocksTest, TheWorldNeverEndsEvenAfterAJump) {
  LoadRow();
  auto check = [&](float x) {
    int p = Row().CurrentBlockPosition();
    Ref<SceneObject> here = Row().GetBlock(p);
    ASSERT_TRUE(here->IsActive()) << x;
    ASSERT_NEAR(here->Position().x, 160.0f * static_cast<float>(p), 1e-2f) << x;
    ASSERT_LE(std::abs(here->Position().x - x), 80.01f) << x;
  };
  for (float x = 0; x <= 1000; x += 4) FlyTo(x), check(x);
  for (float x = 1000; x >= -1000; x -= 4) FlyTo(x), check(x);
  FlyTo(700);  // a teleport: the row catches up a position a frame
  Step(10);
  check(700);
}

TEST_F(BlocksTest, AStripPlacesTemplatesInTurnAndReusesFreedBlocks) {
  LoadYaml(R"(
- name: Templates
  active: false
  children: [{name: A}, {name: B}, {name: C}]
- name: Camera
- name: Container
- name: Strip
  components:
    - BlockManager:
        mCamera: /Camera
        mContainer: /Container
        mOriginPosition: [0, 2, 1]
        templates: [/Templates/A, /Templates/B, /Templates/C]
)");
  auto& strip = Get<BlockManager>("Strip");
  EXPECT_EQ(strip.BlockIndex(), 0);
  EXPECT_EQ(strip.GetBlock(-1)->Name(), "C");
  EXPECT_THAT(strip.GetBlock(-1)->Position(), IsNear(Vec3(-80, 2, 1)));
  EXPECT_EQ(strip.GetBlock(1)->Name(), "B");
  EXPECT_EQ(Get("Container").ChildCount(), 3);

  Get("Camera").SetPosition({40, 0, 0});  // halves round away from zero
  Step();
  EXPECT_EQ(strip.BlockIndex(), 1);
  EXPECT_FALSE(strip.GetBlock(-1));
  Get("Camera").SetPosition({200, 0, 0});
  Step();
  Get("Camera").SetPosition({280, 0, 0});
  Step();
  EXPECT_EQ(strip.GetBlock(3)->Name(), "A");
  EXPECT_EQ(strip.GetBlock(4)->Name(), "B");
  EXPECT_EQ(strip.GetBlock(5)->Name(), "C");
  // Only the second A is new: the Bs and Cs come back from the pool, and the A at 0, skipped over
  // by the jump, stays where it is.
  EXPECT_EQ(Get("Container").ChildCount(), 4);
  EXPECT_TRUE(strip.GetBlock(0));

  strip.Dispose();
  Step();
  EXPECT_EQ(Get("Container").ChildCount(), 0);
}

TEST_F(BlocksTest, AStripWithoutTemplatesPlacesNothing) {
  LoadYaml("[{name: Strip, components: [BlockManager]}]");
  EXPECT_EQ(Get<BlockManager>("Strip").BlockTypesCount(), 0);
  EXPECT_FALSE(Get<BlockManager>("Strip").GetBlock(0));
}

TEST_F(BlocksTest, ARegionHoldsItsLeftEdgeButNotItsRight) {
  LoadYaml(
      "[{name: Land, position: [10, 0], components: [RegionForRunWay: {center: 2, width: 4}]}]");
  auto& region = Get<RegionForRunWay>("Land");
  EXPECT_TRUE(region.IsOverEarht(10));
  EXPECT_TRUE(region.IsOverEarht(13.9f));
  EXPECT_FALSE(region.IsOverEarht(14));
  EXPECT_FALSE(region.IsOverEarht(9.9f));
}

}  // namespace

namespace {

using Planes::Environment::Spawning::SpawnerBase;

// Gate at 0.5 s, roll-out from 1.5 s to 3 s, the plane then on the road ahead of its hangar.
TEST_F(BlocksTest, ThePlaneRollsOutOfTheCurrentBlocksHangar) {
  LoadYaml(R"(
- name: Plane
  position: [3, 1]
  rotation: 30
  components: [PlaneBehaviour: {minY: -2}, TestIsland]
- name: Templates
  active: false
  children:
    - {name: Island}
    - {name: Stretch}
    - name: Hangar
      components:
        - Animator: {machine: {states: {Shut: {}, GarageDoorOpen: {}, GarageDoorClose: {}}}}
        - PlanesGarageNew: {gate: .}
- name: World
  components:
    - BlockManagerNew: {templates: [{island: /Templates/Island, subIsland: /Templates/Stretch, hangar: /Templates/Hangar, islandType: PlaneHelicopter}]}
- name: Exit
  components: [PlaneGarageController]
)");
  SpawnerBase::isSpawningAllowed = false;
  auto& gate = *BlockManagerNew::GetCurrentBlockHangar()->GetComponent<Animator>();
  EXPECT_THAT(Get("Plane").Angles(), IsNear(Vec3(0)));
  RunFor(0.45f);
  EXPECT_FALSE(gate.CurrentState().IsName("GarageDoorOpen"));
  RunFor(0.1f);
  EXPECT_TRUE(gate.CurrentState().IsName("GarageDoorOpen"));
  RunFor(0.9f);
  EXPECT_THAT(Get("Plane").Position(), IsNear(Vec3(3, 1, 0)));
  RunFor(0.55f);
  EXPECT_THAT(Get("Plane").Position(), IsNear(Vec3(3.5f, -2, 0), 0.05f));
  RunFor(0.8f);
  EXPECT_TRUE(gate.CurrentState().IsName("GarageDoorClose"));
  EXPECT_FALSE(SpawnerBase::isSpawningAllowed);
  RunFor(0.3f);
  EXPECT_THAT(Get("Plane").Position(), IsNear(Vec3(16.5f, -2, 0), 0.01f));
  EXPECT_TRUE(SpawnerBase::isSpawningAllowed);
}

}  // namespace
