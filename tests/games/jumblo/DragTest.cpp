/*
 * Checks the shared pieces under the game one at a time: finger lookup, the count of drags, zone
 * detection, the effect pool and the drifting clouds. Each test loads only the few objects it
 * needs and calls the piece directly, without starting a whole game.
 */
#include "games/jumblo/JumbloTest.h"
#include "games/jumblo/decor/MoveCloud.h"
#include "games/jumblo/drag/DragController.h"
#include "games/jumblo/scene/PoolObject.h"

namespace Jumblo {
namespace {

using DragTest = JumbloTest;

TEST_F(DragTest, AFingerIsFoundByItsIdAfterAnEarlierOneLifts) {
  LoadGame("");
  Vec2 first = ScreenOf(Vec3(-3, 1, 0)), second = ScreenOf(Vec3(2, -1, 0));
  Press(first, 0);
  Press(second, 1);
  // The remaining touch keeps id 1 although it is now the only one, so a lookup by position in the
  // list would miss it.
  Release(first, 0);
  Step();
  EXPECT_THAT(Vec3(DragController::GetTouchWorldPosition(1), 0), IsNear(Vec3(2, -1, 0), 0.01f));
  Release(second, 1);
  Step();
  // With no finger of that id, the answer is the world point of screen pixel (0, 0), the bottom
  // left corner.
  EXPECT_THAT(DragController::GetTouchWorldPosition(1), IsNear(Vec2(World({0, 0})), 0.01f));
}

TEST_F(DragTest, ANewSceneForgetsTheDragsOfTheLastOne) {
  // The count is static and outlives a scene, so a leftover 2 would carry over if loading didn't
  // reset it.
  DragController::dragTouches = 2;
  LoadGame("");
  EXPECT_EQ(DragController::dragTouches, 0);
}

TEST_F(DragTest, ADropFindsItsZoneByTagOrNameAmongOverlappingColliders) {
  LoadGame(R"(
- {name: Pond, components: [BoxCollider: {size: 4}]}
- {name: Meadow, components: [BoxCollider: {size: 4}, PositionProperty: {tag: Up}]}
- {name: Down, components: [BoxCollider: {size: 4}]}
- {name: Far, position: [8, 0], components: [BoxCollider: {size: 1}]}
)");
  struct Case {
    std::string zone;
    Vec2 point;
    std::string found;
  };
  // Three squares overlap at the origin. "Up" finds Meadow through its tag, while "Meadow" finds
  // nothing because the tag replaces the name. Far covers x from 7.5 to 8.5, so it is hit only at
  // 8.
  for (const Case& test : std::vector<Case>{{"Down", {0, 0}, "Down"},
                                            {"Up", {0, 0}, "Meadow"},
                                            {"Meadow", {0, 0}, ""},
                                            {"Pond", {0, 0}, "Pond"},
                                            {"Far", {0, 0}, ""},
                                            {"Far", {8, 0}, "Far"}}) {
    Ref<Collider> hit = DragController::RaycastDetect(test.zone, test.point);
    EXPECT_EQ(hit ? hit->Object().Name() : "", test.found) << test.zone;
  }
}

TEST_F(DragTest, APoolStartsItsOldestCopyOverWhenAllArePlaying) {
  LoadGame(R"(
- name: Pools
  components: [Jumblo.PoolObject: {pools: [{tag: paste, poolObject: /Effect, sizeCount: 3}]}]
- {name: Effect, active: false}
)");
  auto& pool = Get<PoolObject>("Pools");
  // The fourth spawn, at x = 3, finds all three copies in use and takes over copy 0. Copy 1 stays
  // at x = 1.
  for (int i = 0; i < 4; ++i) pool.SpawnObject("paste", {float(i), 0, 0});
  SceneObject& copies = Get("Pools/pasteParent");
  ASSERT_EQ(copies.ChildCount(), 3);
  EXPECT_THAT(copies.Child(0)->Position(), IsNear(Vec3(3, 0, 0)));
  EXPECT_THAT(copies.Child(1)->Position(), IsNear(Vec3(1, 0, 0)));
  EXPECT_THROW(pool.SpawnObject("sparks", {}), std::out_of_range);
}

TEST_F(DragTest, CloudsStartedAgainDriftOnlyAsTheLastStartSays) {
  LoadGame(R"(
- name: Clouds
  position: [-16, 0]
  components: [MoveCloud: {clouds: [One]}]
  children: [{name: One, position: [5, 3]}]
)");
  auto& clouds = Get<MoveCloud>("Clouds");
  SceneObject& cloud = Get("Clouds/One");
  clouds.FirstMove();
  RunFor(1);
  // A restart finds it elsewhere; the first start's lap must not take it back.
  cloud.SetLocalPosition({20, 3, 0});
  clouds.FirstMove();
  RunFor(11);
  // The parent at -16 and the local 20 put the cloud at x = 4. Eleven seconds at half a unit each
  // take it left to -1.5.
  EXPECT_NEAR(cloud.Position().x, 4 - 0.5f * 11, 0.1f);
}

}  // namespace
}  // namespace Jumblo
