/*
 * Checks how a timeline action plays part of a node's timeline, on a track where x equals the time
 * in seconds, so that a position tells how far it has come.
 */
#include "bookplayer/BookTest.h"

namespace BookPlayer {
namespace {

using TimelineActionTest = BookTest;

TEST_F(TimelineActionTest, PlaysAStretchOfTheTimelineForwardsAtItsSpeed) {
  Open(R"(
  - id: 1
    nodes:
      - {id: 10}
      - id: 20
        components: {timeline: {timeline: {10: {position.x: [[Power0.easeNone, 0, 0],
                                                            [Power0.easeNone, 10, 10]]}}}}
    actions:
      - {id: 30, type: TimeLine, object: 20, from: 5, to: 2, watch: [Start, Complete]}
      - {id: 31, type: TimeLine, object: 20, from: 0, to: 4, speed: 2, watch: [Complete]}
      - {id: 32, type: TimeLine, object: 20, from: 3, to: 3, loop: true, watch: [Complete]})");
  SceneObject& target = Find(10).Object();
  // The ends 5 and 2 are put in order: it plays from 2 up to 5 in three seconds and stands at 3.5
  // after 1.5.
  Invoke(30);
  EXPECT_EQ(Fired(), "30.Start");
  EXPECT_NEAR(target.LocalPosition().x, 2, 1e-4f);
  RunFor(1.5f);
  EXPECT_NEAR(target.LocalPosition().x, 3.5f, 0.05f);
  RunFor(1.6f);
  EXPECT_EQ(Fired(), "30.Complete");
  EXPECT_NEAR(target.LocalPosition().x, 5, 1e-4f);

  // Another stretch of the same timeline takes over.
  Invoke(30);
  RunFor(0.5f);
  Invoke(31);
  // Four seconds at speed 2 last two, so 1.9 is just short of the end. The stretch that was
  // replaced never reports Complete.
  RunFor(1.9f);
  EXPECT_EQ(Fired(), "30.Start");
  RunFor(0.2f);
  EXPECT_EQ(Fired(), "31.Complete");
  EXPECT_NEAR(target.LocalPosition().x, 4, 1e-4f);

  // A looping stretch of no length ends instead of starting again without end.
  Invoke(32);
  RunFor(0.1f);
  EXPECT_EQ(Fired(), "32.Complete");
  EXPECT_NEAR(target.LocalPosition().x, 3, 1e-4f);
}

}  // namespace
}  // namespace BookPlayer
