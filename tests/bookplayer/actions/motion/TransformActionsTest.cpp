/*
 * Checks timed changes of position, rotation and scale, the lookup of ease curves by name, and the
 * moving of nodes between parents. The page cases open a small book, invoke actions by id, let
 * time run and compare the nodes with the events logged. Reading the log empties it, so a repeated
 * or late event shows up in the next read. The ease cases need no book.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/actions/motion/EaseNames.h"

namespace BookPlayer {
namespace {

using TransformActionsTest = BookTest;

TEST_F(TransformActionsTest, AnOffsetMovesEachTargetFromWhereItStood) {
  Open(R"(
  - id: 1
    nodes: [{id: 10, box: [2, 2], position: [1, 2]}, {id: 11, box: [2, 2], position: [-3, 0]}]
    actions:
      - {id: 2, type: Transform, objects: [10, 11], transform_type: position, is_offset: true,
         target_vector: [1, 0, 0], time: 0.5, ease_type: easeInOut, ease_function: Sine,
         watch: [Start, Complete]})");
  // The second call comes while the first still runs and is ignored: one Start is logged, and the
  // nodes move by one offset, not two.
  Invoke(2);
  Invoke(2);
  EXPECT_EQ(Fired(), "2.Start");
  RunFor(0.6f);
  EXPECT_EQ(Fired(), "2.Complete");
  EXPECT_THAT(Find(10).Object().LocalPosition(), IsNear(Vec3(2, 2, 0)));
  EXPECT_THAT(Find(11).Object().LocalPosition(), IsNear(Vec3(-2, 0, 0)));

  // Once complete, the action can run again, and its offset counts from where the node now stands:
  // 1 + 1 = 2 the first time, then 2 + 1 = 3.
  Invoke(2);
  RunFor(0.6f);
  EXPECT_THAT(Find(10).Object().LocalPosition(), IsNear(Vec3(3, 2, 0)));
}

TEST_F(TransformActionsTest, ALoopingPingPongTurnsAndRestartsButNeverCompletes) {
  Open(R"(
  - id: 1
    nodes: [{id: 10, box: [2, 2]}]
    actions:
      - {id: 2, type: Transform, objects: [10], transform_type: rotation, loop: true,
         ping_pong: true, target_vector: [0, 0, 3.1415927], time: 0.5, ease_type: easeNone,
         watch: [Reverse, Repeat, Complete]})");
  Invoke(2);
  RunFor(0.3f);
  // The target is in radians but the rotation is read in degrees: 0.3 of 0.5 seconds is 0.6 of
  // 180, or 108. The tolerance of 8 leaves room for about one frame, which is 6 degrees at 60
  // frames a second.
  EXPECT_NEAR(Find(10).LocalRotation().z, 108, 8);
  RunFor(0.3f);
  EXPECT_EQ(Fired(), "2.Reverse");
  RunFor(0.5f);
  EXPECT_EQ(Fired(), "2.Repeat");
  // Each leg takes half a second, so between 1.1 and 3.1 seconds the turns fall at 1.5, 2, 2.5 and
  // 3.
  RunFor(2);
  EXPECT_EQ(Fired(), "2.Reverse 2.Repeat 2.Reverse 2.Repeat");
}

TEST_F(TransformActionsTest, AStopWithResetPutsTheNodesBack) {
  Open(R"(
  - id: 1
    nodes: [{id: 10, box: [2, 2], position: [1, 1]}]
    actions:
      - {id: 2, type: Transform, objects: [10], transform_type: scale, reset_on_stop: true,
         target_vector: [3, 3, 1], time: 1, ease_type: easeOut, ease_function: Power2,
         watch: [Stop, Complete]})");
  Invoke(2);
  RunFor(0.5f);
  // The scale must have visibly grown first, or the check after the stop would pass without any
  // reset.
  EXPECT_GT(Find(10).Object().LocalScale().x, 1.5f);
  Invoke(2, "Stop");
  EXPECT_EQ(Fired(), "2.Stop");
  EXPECT_THAT(Find(10).Object().LocalScale(), IsNear(Vec3(1)));
  // Running past the full second shows that the stopped change neither goes on nor completes
  // later.
  RunFor(1);
  EXPECT_EQ(Fired(), "");
}

TEST_F(TransformActionsTest, AnUnknownKindCompletesAtOnce) {
  Open(R"(
  - id: 1
    nodes: [{id: 10, box: [2, 2]}]
    actions: [{id: 2, type: Transform, objects: [10], transform_type: colour, time: 1,
               watch: [Start, Complete]}])");
  // No time runs between the call and the check, so the given time of one second is not waited
  // for.
  Invoke(2);
  EXPECT_EQ(Fired(), "2.Start 2.Complete");
}

// easeNone is linear whatever the family, and Power0 is linear though a direction is given.
// Power1, Power2 and Power4 become Quad, Cubic and Quint. An unknown direction, a family without a
// curve here, such as Back, or empty names give no value instead of a default.
TEST(EaseNamesTest, NamesACurveByItsDirectionAndFamily) {
  using TweenUI::EaseType;
  struct Case {
    const char *type, *function;
    std::optional<EaseType> ease;
  };
  for (const Case& c : {
           Case{"easeNone", "Bounce", EaseType::linear},
           Case{"easeOut", "Power0", EaseType::linear},
           Case{"easeIn", "Power1", EaseType::easeInQuad},
           Case{"easeOut", "Power2", EaseType::easeOutCubic},
           Case{"easeInOut", "Power4", EaseType::easeInOutQuint},
           Case{"easeInOut", "Bounce", EaseType::easeInOutBounce},
           Case{"easeOut", "Circ", EaseType::easeOutCirc},
           Case{"easeIn", "Back", std::nullopt},
           Case{"easeSideways", "Sine", std::nullopt},
           Case{"", "", std::nullopt},
       }) {
    Hashtable data{{"ease_type", c.type}, {"ease_function", c.function}};
    EXPECT_EQ(EaseOf(data), c.ease) << c.type << " " << c.function;
  }
}

using SetParentActionTest = BookTest;

TEST_F(SetParentActionTest, MovesANodeWithoutAJumpButNeverBelowItself) {
  Open(R"(
  - id: 1
    nodes:
      - {id: 10, box: [2, 2], position: [4, 0], nodes: [{id: 11, box: [1, 1], position: [1, 1]}]}
      - {id: 12, box: [2, 2], position: [-5, 3]}
    actions:
      - {id: 2, type: SetParent, object: 12, object2: 10, watch: [Complete]}
      - {id: 3, type: SetParent, object: 10, object2: 11, watch: [Complete]}
      - {id: 4, type: SetParent, object: 10, object2: 10}
      - {id: 5, type: SetParent, object: 12, object2: -1})");
  Invoke(2);
  EXPECT_EQ(Fired(), "2.Complete");
  // The parent is kept twice, in the book's own tree and in the scene objects, and both must agree
  // after a move.
  EXPECT_EQ(Find(12).parent.Get(), &Find(10));
  EXPECT_EQ(&*Find(12).Object().Parent(), &Find(10).Object());
  // The world position stays the same: under node 10 at (4, 0), node 12 has to take the local
  // place (-9, 3) to remain at (-5, 3).
  EXPECT_THAT(Find(12).Object().Position(), IsNear(Vec3(-5, 3, 0)));

  // Node 11 is a child of node 10, so this move would close a loop, as would making node 10 its
  // own parent. Both are refused, yet action 3 still completes, so that whatever waits for it goes
  // on.
  Invoke(3);
  Invoke(4);
  EXPECT_EQ(Fired(), "3.Complete");
  EXPECT_EQ(Find(10).parent.Get(), &Find<Scene>(1));

  // With -1 as the new parent, the node returns to the page itself.
  Invoke(5);
  EXPECT_EQ(Find(12).parent.Get(), &Find<Scene>(1));
  const auto& top = Find<Scene>(1).children;
  // The node must be listed once under its new parent and no longer under the old one.
  EXPECT_EQ(std::ranges::count(top, Ref<BaseBehaviour>(Find(12))), 1);
  EXPECT_EQ(std::ranges::count(Find(10).children, Ref<BaseBehaviour>(Find(12))), 0);
}

TEST_F(SetParentActionTest, ShowingThePageAgainPutsEveryNodeBackInItsPlace) {
  Open(R"(
  - id: 1
    nodes:
      - {id: 10, box: [2, 2], position: [4, 0], scale: [2, 2, 1]}
      - {id: 11, box: [2, 2], position: [-5, 3]}
      - {id: 12, box: [2, 2], position: [0, -3]}
    actions:
      - {id: 2, type: SetParent, object: 11, object2: 10}
      - {id: 3, type: SetParent, object: 11, object2: 12})");
  Scene& page = Find<Scene>(1);
  auto order = [&] {
    std::vector<int> ids;
    for (const Ref<BaseBehaviour>& child : page.children) {
      // Skips empty entries and children with ids below 10, leaving just the nodes this book
      // declares.
      if (child && child->id >= 10) ids.push_back(child->id);
    }
    return ids;
  };
  int objectIndex = Find(11).Object().SiblingIndex();
  Invoke(2);
  // Two moves in a row make sure that the reset returns to the page and not merely to the parent
  // before the last.
  Invoke(3);
  EXPECT_EQ(Find(11).parent.Get(), &Find(12));
  player->ResetScene();
  Settle();
  EXPECT_EQ(Find(11).parent.Get(), &page);
  EXPECT_EQ(order(), (std::vector{10, 11, 12}));
  EXPECT_EQ(Find(11).Object().SiblingIndex(), objectIndex);
  EXPECT_THAT(Find(11).Object().Position(), IsNear(Vec3(-5, 3, 0)));
  EXPECT_THAT(Find(11).Object().LocalScale(), IsNear(Vec3(1)));
}

}  // namespace
}  // namespace BookPlayer
