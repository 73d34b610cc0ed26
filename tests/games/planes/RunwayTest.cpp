/*
 * Builds small scenes from YAML, moves the plane or the camera by hand, steps frames and checks
 * where the road lies. Three road managers are covered: a ring of pieces around the plane, five
 * pieces that follow the camera, and blocks that rise under a low plane and sink when it climbs.
 * The helpers find objects by the names written in the YAML, so a scene has to be loaded before
 * they are used, and renaming an object there breaks the lookups. A move is read back only after a
 * step, since the managers answer it as frames run.
 */
#include "engine/physics/colliders/Collider.h"
#include "games/planes/TestPlane.h"
#include "games/planes/vehicles/PlaneTakeoffController.h"
#include "games/planes/world/OldRunways.h"
#include "games/planes/world/Runway.h"
#include "support/EngineTest.h"

namespace Planes::Runway {
namespace {

class RunwayTest : public EngineTest {
 protected:
  void LoadRoad() {
    LoadYaml(R"(
- name: Plane
  components: [PlaneBehaviour]
- name: Piece
  active: false
  tag: Road
- name: Road
  components: [Runway.RunwayManager: {runwayTemplate: /Piece}]
)");
  }
  static RunwayManager& Road() { return Get<RunwayManager>("Road"); }
  // Sorted because the order of Pieces() need not be their order along x, and callers read front()
  // and back() as the road's two ends. Inactive pieces are skipped.
  static std::vector<float> PlacedX() {
    std::vector<float> xs;
    for (const Ref<Runway>& piece : Road().Pieces()) {
      if (piece->Object().IsActiveSelf()) xs.push_back(piece->Object().Position().x);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  void FlyTo(float x) {
    Get("Plane").SetPosition({x, 0, 0});
    Step();
  }
  // A piece lies under the plane, and road reaches two pieces beyond it either way.
  static void ExpectRoadAround(float x) {
    std::vector<float> xs = PlacedX();
    // Stops here on an empty list, as front() and back() of an empty vector are undefined.
    ASSERT_FALSE(xs.empty()) << x;
    EXPECT_LE(xs.front(), x - 2 * RunwayManager::_runwayLenght) << x;
    EXPECT_GE(xs.back(), x + 2 * RunwayManager::_runwayLenght) << x;
  }
};

TEST_F(RunwayTest, ARingOfNinePiecesLiesUnderAStillPlane) {
  LoadRoad();
  Step(10);
  std::vector<float> xs = PlacedX();
  ASSERT_EQ(xs.size(), 9u);
  // Nine pieces 9.54 long, centred on 0, put four on each side: 4 * 9.54 = 38.16.
  EXPECT_NEAR(xs.front(), -38.16f, 1e-3f);
  EXPECT_NEAR(xs.back(), 38.16f, 1e-3f);
  EXPECT_FALSE(Road().GetRunway());
}

// At x 10 the right edge is in reach, but no piece is free until the last one falls 52 behind.
TEST_F(RunwayTest, APieceIsPastedAheadOnceTheLastOneBehindIsFree) {
  LoadRoad();
  FlyTo(10);
  EXPECT_TRUE(Road().NeedPasteRight(10));
  EXPECT_EQ(PlacedX().size(), 9u);
  // The last piece is at -38.16, so here it is 51.96 behind and stays; at 13.9 it is 52.06 behind
  // and is moved to the front, 5 * 9.54 = 47.70.
  FlyTo(13.8f);
  EXPECT_NEAR(PlacedX().front(), -38.16f, 1e-3f);
  FlyTo(13.9f);
  Step();
  std::vector<float> xs = PlacedX();
  ASSERT_EQ(xs.size(), 9u);
  EXPECT_NEAR(xs.front(), -28.62f, 1e-3f);
  EXPECT_NEAR(xs.back(), 47.70f, 1e-3f);
}

TEST_F(RunwayTest, TheRoadNeverEndsEitherWayNorAfterAJump) {
  LoadRoad();
  for (float x = 0; x <= 1000; x += 0.2f) {
    FlyTo(x);
    // Repeated adding of 0.2f gathers rounding error, so a window one step wide picks out each
    // multiple of 50 instead of an exact comparison.
    if (std::fmod(x, 50.0f) < 0.2f) ExpectRoadAround(x);
  }
  for (float x = 1000; x >= -1000; x -= 0.2f) {
    FlyTo(x);
    if (std::fmod(-x, 50.0f) < 0.2f) ExpectRoadAround(x);
  }
  // A teleport far past the ring: the road is laid again around the plane.
  FlyTo(400);
  Step();
  ExpectRoadAround(400);
  FlyTo(402);
  ExpectRoadAround(402);
}

TEST_F(RunwayTest, AfterTakeOffTheRoadLiesAtTheRoadHeight) {
  LoadRoad();
  // Called directly, with no take-off flown; the road must be loaded first so that its manager is
  // there to respond.
  Planes::PlaneTakeoffController::onTakeoffCompleteAction();
  EXPECT_FLOAT_EQ(Get("Road").Position().y, -1.2f);
}

TEST_F(RunwayTest, FivePiecesFollowTheCameraAheadOfThePlane) {
  LoadYaml(R"(
- name: Plane
  components: [PlaneBehaviour]
- name: Camera
- name: Piece
  active: false
- name: Road
  components: [Old.RunWayManagerNew: {runWayAtIsland: /Piece, camera: /Camera}]
)");
  auto& road = Get<Old::RunWayManagerNew>("Road");
  std::vector<float> xs;
  // Dividing by the piece length turns positions into whole slots: pieces 0 to 4 start at slots 1,
  // 2, -2, -1 and 0.
  for (float L = 9.54f; int i : {0, 1, 2, 3, 4}) xs.push_back(road.GetBlock(i)->Position().x / L);
  EXPECT_THAT(xs,
              testing::Pointwise(testing::FloatNear(1e-4f), std::vector<float>{1, 2, -2, -1, 0}));
  // Only the camera moves. Piece 2 goes from two lengths behind, -19.08, to two ahead, 19.08.
  Get("Camera").SetPosition({1.2f, 0, 0});
  Step();
  EXPECT_EQ(road.CurrentBlockPosition(), 1);
  EXPECT_NEAR(road.GetBlock(2)->Position().x, 19.08f, 1e-3f);
  // Facing left, the piece behind the camera is the one moved.
  Get("Plane").SetAngles({0, 180, 0});
  Get("Camera").SetPosition({-0.1f, 0, 0});
  Step();
  EXPECT_EQ(road.CurrentBlockPosition(), 0);
  EXPECT_NEAR(road.GetBlock(-1)->Position().x, -9.54f, 1e-3f);
}

class RisingRunwayTest : public RunwayTest {
 protected:
  // The lake is 20 wide around x = 160, so it covers 150 to 170; that reaches block 2 but not
  // block 1, which is how the tests tell Sea from Land.
  void LoadRisingRoad() {
    LoadYaml(R"(
- name: Plane
  components: [PlaneBehaviour]
- name: Templates
  active: false
  children:
    - name: Land
      components: [Old.RunwayBlock: {roadTransform: Road, collider: Road}]
      children: [{name: Road, components: [BoxCollider]}]
    - name: Sea
      components: [Old.RunwayBlock: {roadTransform: Road, collider: Road}]
      children: [{name: Road, components: [BoxCollider]}]
- name: Lake
  layer: Water
  position: [160, 0]
  components: [BoxCollider: {size: [20, 20]}]
- name: Blocks
- name: Runway
  components: [Old.RunwayManager: {mContainer: /Blocks, templates: [/Templates/Land, /Templates/Sea]}]
)");
  }
  static Old::RunwayManager& Rising() { return Get<Old::RunwayManager>("Runway"); }
};

TEST_F(RisingRunwayTest, ABlockShownWhileItRisesOnlySinksWhenAskedToHide) {
  LoadRisingRoad();
  Ref<Old::RunwayBlock> block = Rising().GetBlock(0);
  ASSERT_TRUE(block);
  SceneObject& road = *block->Object().Find("Road");
  block->Show();
  RunFor(0.1f);
  float risen = road.LocalPosition().y;
  EXPECT_GT(risen, -1);
  block->Show();  // already rising
  EXPECT_FLOAT_EQ(road.LocalPosition().y, risen);
  // Hiding in mid-rise first puts the road at its full height, 0, and only then lets it sink to
  // -1.
  block->Hide();
  EXPECT_FLOAT_EQ(road.LocalPosition().y, 0);
  RunFor(0.4f);
  EXPECT_TRUE(block->Hidden());
  EXPECT_FLOAT_EQ(road.LocalPosition().y, -1);
  EXPECT_FALSE(road.GetComponent<BoxCollider>()->IsEnabled());
  block->ImmediatelyShow();
  EXPECT_TRUE(block->Shown());
  EXPECT_TRUE(road.GetComponent<BoxCollider>()->IsEnabled());
}

// Water under a block's place makes it a water block.
TEST_F(RisingRunwayTest, BlocksRiseAheadOfALowPlaneAndSinkWhenItClimbs) {
  LoadRisingRoad();
  EXPECT_EQ(Rising().GetBlock(2)->Object().Name(), "Sea");
  EXPECT_EQ(Rising().GetBlock(1)->Object().Name(), "Land");
  EXPECT_FALSE(Rising().Visible());

  Get("Plane").SetPosition({0, -4, 0});
  Step();
  EXPECT_TRUE(Rising().Visible());
  EXPECT_EQ(Rising().VisibleRange(), GameBase::RangeI(3, 3));
  Get("Plane").SetPosition({80, -4, 0});
  RunFor(0.5f);
  EXPECT_EQ(Rising().VisibleRange(), GameBase::RangeI(3, 4));
  EXPECT_TRUE(Rising().GetBlock(3)->Shown());
  EXPECT_TRUE(Rising().GetBlock(1)->Hidden());

  Get("Plane").SetPosition({80, 0, 0});
  RunFor(0.5f);
  EXPECT_FALSE(Rising().Visible());
  EXPECT_TRUE(Rising().GetBlock(3)->Hidden());
  // Down again at once: the road waits out its 3 s before it rises.
  Get("Plane").SetPosition({80, -4, 0});
  // 2 s falls short of the wait and 3.1 s in all passes it.
  RunFor(2);
  EXPECT_FALSE(Rising().Visible());
  RunFor(1.1f);
  EXPECT_TRUE(Rising().Visible());
}

}  // namespace
}  // namespace Planes::Runway
