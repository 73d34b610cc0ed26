/*
 * Opens small books written in YAML and checks how an Influence action turns or moves its node and
 * drives other actions through its Update relation. A test opens a book, feeds it touches and
 * time, then reads transforms and Fired(). Fired() hands over the events gathered since its last
 * call, so a check covers only what came after the one before.
 */
#include "bookplayer/BookTest.h"

namespace BookPlayer {
namespace {

using InfluenceActionTest = BookTest;

TEST_F(InfluenceActionTest, AnIdleWheelTurnsAtItsSleepSpeedAndDrivesItsTransforms) {
  Open(R"(
  - id: 1
    nodes: [{id: 10, box: [6, 6]}, {id: 11, box: [1, 1]}]
    actions:
      - {id: 2, type: Influence, object: 10, sleep_velocity: 0.01, friction: 0.9,
         max_velocity: 1, autostart: true, on: {Update: 3}}
      - {id: 3, type: Transform, objects: [11], transform_type: position,
         target_vector: [10, 0, 0], time: 1, ease_type: easeNone})");
  RunFor(0.5f);
  // Measured from here, so the start does not count: 0.01 radian is 0.5729578 degrees, and 60
  // steps a second make about 34.4 degrees.
  float turned = Find(10).LocalRotation().z;
  RunFor(1);
  EXPECT_NEAR(Find(10).LocalRotation().z - turned, 60 * 0.5729578f, 0.6f);
  // Halfway round is the end of the move, and a quarter is its middle.
  float progress = std::fmod(Find(10).LocalRotation().z, 360.f);
  // Both halves of the turn count alike: 270 becomes 360 - 270 = 90, then 90 / 180 = 0.5, which
  // puts node 11 at x 5.
  progress = (progress > 180 ? 360 - progress : progress) / 180;
  EXPECT_NEAR(Find(11).Object().LocalPosition().x, 10 * progress, 0.1f);
}

TEST_F(InfluenceActionTest, ASpunWheelCoastsToAStopUnlessItsLeastSpeedIsAboveTheStop) {
  // A least speed of 0.05 stays above min_for_stop, 0.01, so Stop never comes.
  for (float least : {0.f, 0.05f}) {
    Open(fmt::format(R"(
    - id: 1
      nodes: [{{id: 10, box: [10, 10]}}]
      actions:
        - {{id: 2, type: Influence, object: 10, friction: 0.95, max_velocity: 0.5,
           min_velocity: {}, min_for_stop: 0.01, autostart: true, watch: [Start, Stop]}})",
                     least));
    Vec2 middle = ScreenPointOf(10);
    Drag(middle + Vec2(100, 0), middle + Vec2(0, 100), 0.2f);
    RunFor(0.1f);
    EXPECT_EQ(Fired(), "2.Start") << least;
    RunFor(4);
    EXPECT_EQ(Fired(), least > 0 ? "" : "2.Stop") << least;
    Close();
  }
}

TEST_F(InfluenceActionTest, ATapSendsTheNodeAlongAtItsSpeedAndTurnsItThatWay) {
  Open(R"(
  - id: 1
    nodes: [{id: 10, box: [14, 6], position: [0, 0]}, {id: 11, box: [1, 1], position: [-6, 2]}]
    actions:
      - {id: 2, type: Influence, influence_type: move, object: 10, max_velocity: 2, ban_y: true,
         autostart: true, on: {Update: 3}, watch: [Start]}
      - {id: 3, type: Transform, objects: [11], transform_type: position, time: 1,
         ease_type: easeNone, watch: [Complete]})");
  Vec2 pixelsPerUnit = ScreenPointOf(11) - ScreenPointOf(10);
  pixelsPerUnit /= Vec2(-6, 2);
  Tap(ScreenPointOf(10) + Vec2(0, -pixelsPerUnit.y * 2));
  EXPECT_EQ(Fired(), "2.Start");
  // Six units at speed 2 take 3 seconds, so the move still runs at 2.9 and is over by 3.1,
  // whatever time action 3 gives itself.
  RunFor(2.9f);
  EXPECT_EQ(Fired(), "");
  RunFor(0.2f);
  EXPECT_EQ(Fired(), "3.Complete");
  EXPECT_THAT(Find(11).Object().Position(), IsNear(Vec3(0, 2, 0), 0.05f));
  EXPECT_NEAR(Find(11).Object().LocalAngles().y, 180, 0.01f);
}

}  // namespace
}  // namespace BookPlayer
