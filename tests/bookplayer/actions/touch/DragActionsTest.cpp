/*
 * Checks pieces dragged to a target, within an area and along a path. Each case opens a page,
 * moves the finger between world points turned into screen points, and compares the piece's place
 * with the events logged. A lifted piece is drawn 100 higher in the sorting order, and must come
 * down again however the drag ends.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/components/drawing/MeshComponent.h"

namespace BookPlayer {
namespace {

using DragActionTest = BookTest;

constexpr char Puzzle[] = R"(
  - id: 1
    nodes:
      - {id: 10, box: [3, 3], position: [-6, 0]}
      - {id: 11, box: [2, 2], position: [8, 0], nodes: [{id: 12, box: [1, 1]}]}
      - {id: 13, position: [-6, 0], scale: [0.8, 0.8, 1], components: {tapzone: {}}}
    actions:
      - {id: 2, type: Drag, objects: [10], target_vector: [6, 2, 0], min_distance: 1, time: 0.3,
         autostart: true, watch: [Start, Complete, Abort]}
      - {id: 3, type: Drag, objects: [11], autostart: true, area_object_id: 13,
         watch: [Start, Abort]})";

class DragTest : public DragActionTest {
 protected:
  Vec2 ScreenPoint(Vec3 world) const {
    return player->GetCurrentScene()->sceneCamera->renderCamera->WorldToScreen(world);
  }
  // Takes the node by its middle and lets it go there.
  void DragTo(int id, Vec3 world) { Drag(ScreenPointOf(id), ScreenPoint(world), 0.3f); }
};

TEST_F(DragTest, ADropNearTheTargetGlidesOntoItAndOneFartherGoesHome) {
  Open(Puzzle);
  // This drop is 0.6 units from the target and goes home, while the one at 6.4 is 0.4 away and is
  // accepted, so the limit lies between them although min_distance is 1.
  DragTo(10, {6.6f, 2, 0});
  EXPECT_EQ(Fired(), "2.Start");
  RunFor(0.2f);
  // The piece stays raised while it glides home for 0.3 seconds and is lowered only on arrival.
  EXPECT_EQ(Find(10).meshComponent->shiftSortingOrder, 100);
  RunFor(0.2f);
  EXPECT_EQ(Fired(), "2.Abort");
  EXPECT_THAT(Find(10).Object().Position(), IsNear(Vec3(-6, 0, 0), 0.01f));
  EXPECT_EQ(Find(10).meshComponent->shiftSortingOrder, 0);

  DragTo(10, {6.4f, 2, 0});
  RunFor(0.4f);
  EXPECT_EQ(Fired(), "2.Start 2.Complete");
  EXPECT_THAT(Find(10).Object().Position(), IsNear(Vec3(6, 2, 0), 0.01f));
  // A piece that has reached its target can no longer be dragged, so nothing is logged.
  DragTo(10, {0, 0, 0});
  EXPECT_EQ(Fired(), "");
}

TEST_F(DragTest, LeavingTheAreaEndsTheDragAtItsEdge) {
  Open(Puzzle);
  // The zone is 8 units wide about x = -6, and the piece starts outside it.
  Drag(ScreenPointOf(11), ScreenPoint({-4, 0, 0}), 0.5f);
  RunFor(0.1f);
  EXPECT_EQ(Fired(), "3.Start 3.Abort");
  // The zone's right edge is at -6 + 4 = -2. The piece stops there, not at -4, where the finger
  // lets go.
  EXPECT_NEAR(Find(11).Object().Position().x, -2, 0.01f);
  // The mesh of a child node must not stay raised either.
  EXPECT_EQ(Find(12).meshComponent->shiftSortingOrder, 0);
}

TEST_F(DragTest, ShowingThePageAgainLowersAPieceLeftLifted) {
  Open(Puzzle);
  Press(ScreenPointOf(10));
  MoveFinger(ScreenPointOf(10) + Vec2(40, 0));
  MoveFinger(ScreenPointOf(10) + Vec2(80, 0));
  EXPECT_EQ(Fired(), "2.Start");
  EXPECT_EQ(Find(10).meshComponent->shiftSortingOrder, 100);
  // The finger is never lifted, so the reset alone has to end the drag, lower the piece and put it
  // back.
  player->ResetScene();
  Settle();
  EXPECT_EQ(Find(10).meshComponent->shiftSortingOrder, 0);
  EXPECT_THAT(Find(10).Object().Position(), IsNear(Vec3(-6, 0, 0)));
}

TEST_F(DragTest, APathKeepsThePieceOnItAndWithoutPingPongOnlyForwards) {
  Open(R"(
  - id: 1
    nodes:
      - {id: 20, components: {spline: {points: [[-6, 0, 0], [6, 0, 0]]}}}
      - {id: 21, box: [2, 2], position: [3, 3]}
    actions:
      - {id: 2, type: DragPath, object: 20, objects: [21], offset: true, min_distance: 2,
         autostart: true, watch: [Start, Complete, Abort]})");
  RunFor(0.1f);
  // The piece was placed at (3, 3), off the path, and is set on its start before any touch.
  EXPECT_THAT(Find(21).Object().Position(), IsNear(Vec3(-6, 0, 0), 0.01f));
  Press(ScreenPointOf(21));
  for (float x : {-5.f, -4.f, -3.f, -2.f, -1.f, 0.f}) {
    // The finger runs one unit above the path, yet the piece keeps to y = 0.
    MoveFinger(ScreenPoint({x, 1, 0}));
    RunFor(0.1f);
  }
  EXPECT_EQ(Fired(), "2.Start");
  EXPECT_NEAR(Find(21).Object().Position().x, 0, 0.3f);
  EXPECT_NEAR(Find(21).Object().Position().y, 0, 0.01f);
  // Going back with the finger must not pull the piece back, since the path has no ping-pong.
  for (float x : {-1.f, -2.f, -3.f}) {
    MoveFinger(ScreenPoint({x, 0, 0}));
    RunFor(0.1f);
  }
  EXPECT_NEAR(Find(21).Object().Position().x, 0, 0.3f);
  Release(ScreenPoint({-3, 0, 0}));
  RunFor(0.5f);
  // Let go near x = 0, the piece is 6 units from the path's end, far more than min_distance, so it
  // does not complete. No Abort is logged either.
  EXPECT_EQ(Fired(), "");
}

}  // namespace
}  // namespace BookPlayer
