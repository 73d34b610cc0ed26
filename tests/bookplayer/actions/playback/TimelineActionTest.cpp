#include "bookplayer/BookTest.h"
#include "bookplayer/components/motion/TimelineComponent.h"

namespace BookPlayer {
namespace {

using TimelineActionTest = BookTest;

// The timeline of node 20 takes node 10 from x 0 to x 10 over ten seconds.
const std::string Slide = R"(
  - id: 1
    nodes:
      - {id: 10}
      - id: 20
        components: {timeline: {timeline: {10: {position.x: [[Power0.easeNone, 0, 0],
                                                            [Power0.easeNone, 10, 10]]}}}})";

TEST_F(TimelineActionTest, PlaysAStretchOfTheTimelineForwardsAtItsSpeed) {
  Open(Slide + R"(
    actions:
      - {id: 30, type: TimeLine, object: 20, from: 5, to: 2, watch: [Start, Complete]}
      - {id: 31, type: TimeLine, object: 20, from: 0, to: 4, speed: 2, watch: [Complete]}
      - {id: 32, type: TimeLine, object: 20, from: 3, to: 3, loop: true, watch: [Complete]})");
  SceneObject& target = Find(10).Object();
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
  RunFor(1.9f);
  EXPECT_EQ(Fired(), "30.Start");
  RunFor(0.2f);
  EXPECT_EQ(Fired(), "31.Complete");
  EXPECT_NEAR(target.LocalPosition().x, 4, 1e-4f);

  // A looping stretch of no length holds its moment, neither starting again without end nor
  // completing.
  Invoke(32);
  RunFor(0.1f);
  EXPECT_EQ(Fired(), "");
  EXPECT_NEAR(target.LocalPosition().x, 3, 1e-4f);
}

// The timeline's own playing and pausing, as its player's buttons do them, leave alone a stretch
// that an action plays: it still ends and says so.
TEST_F(TimelineActionTest, AStretchPlaysOnWhenTheTimelineItselfIsPlayedAndPaused) {
  Open(Slide + R"(
    actions:
      - {id: 30, type: TimeLine, object: 20, from: 0, to: 4, watch: [Complete]})");
  TimelineComponent& timeline = *Find(20).Object().GetComponent<TimelineComponent>();
  Invoke(30);
  RunFor(1);
  timeline.Play(0);
  EXPECT_TRUE(timeline.IsPlaying());
  timeline.Pause();
  EXPECT_FALSE(timeline.IsPlaying());
  RunFor(3.1f);
  EXPECT_EQ(Fired(), "30.Complete");
  EXPECT_NEAR(Find(10).Object().LocalPosition().x, 4, 1e-4f);
}

TEST_F(TimelineActionTest, APlayerOfButtonsPlaysPausesStopsAndSeeksTheTimeline) {
  Open(Slide + R"(
      - id: 40
        timeline_controls: true
        nodes:
          - {id: 41, name: PlayButton, position: [-8, 5], box: [3, 3]}
          - {id: 42, name: PauseButton, position: [-8, 5], box: [3, 3]}
          - {id: 43, name: StopButton, position: [-3, 5], box: [3, 3]}
          - {id: 44, name: ProgressBar, position: [0, -5], points: [[-5, 0, 0], [5, 0, 0]]}
          - id: 45
            name: ProgressStateMask
            nodes:
              - {id: 46, name: ProgressHandler, position: [0, -5], box: [12, 2]}
              - {id: 47, name: ProgressButton, position: [-5, -5, -1], box: [1.5, 1.5]}
    actions:
      - {id: 30, type: TimeLinePlayer, object: 20, autostart: true, watch: [Start]})");
  TimelineComponent& timeline = *Find(20).Object().GetComponent<TimelineComponent>();
  const Camera& camera = *Find<Scene>(1).sceneCamera->renderCamera;
  auto screen = [&](float x, float y) { return Vec2(camera.WorldToScreen(Vec3(x, y, 0))); };
  auto handleX = [&] { return Find(47).Object().Position().x; };
  EXPECT_EQ(Fired(), "30.Start");
  EXPECT_FALSE(Find(42).Visible());

  TapNode(41);
  EXPECT_TRUE(Find(42).Visible());
  EXPECT_FALSE(Find(41).Visible());
  RunFor(2);
  EXPECT_NEAR(Find(10).Object().LocalPosition().x, 2, 0.1f);
  EXPECT_NEAR(handleX(), -3, 0.1f);

  TapNode(42);
  float paused = timeline.CurrentTime();
  RunFor(1);
  EXPECT_FALSE(timeline.IsPlaying());
  EXPECT_EQ(timeline.CurrentTime(), paused);
  EXPECT_TRUE(Find(41).Visible());

  // Dragged past the end of the bar, the handle stays at its end and shows the last moment.
  Drag(ScreenPointOf(47), screen(9, -5), 0.3f);
  EXPECT_NEAR(handleX(), 5, 1e-3f);
  EXPECT_NEAR(timeline.CurrentTime(), 10, 1e-3f);
  EXPECT_NEAR(Find(10).Object().LocalPosition().x, 10, 1e-3f);

  // A tap on the bar while paused only seeks; while playing it seeks and plays on.
  Tap(screen(0, -5));
  EXPECT_NEAR(timeline.CurrentTime(), 5, 0.05f);
  EXPECT_FALSE(timeline.IsPlaying());
  TapNode(41);
  Tap(screen(-2.5f, -5));
  EXPECT_NEAR(timeline.CurrentTime(), 2.5f, 0.05f);
  EXPECT_TRUE(timeline.IsPlaying());

  TapNode(43);
  EXPECT_FALSE(timeline.IsPlaying());
  EXPECT_EQ(timeline.CurrentTime(), 0);
  EXPECT_NEAR(handleX(), -5, 1e-3f);
  EXPECT_TRUE(Find(41).Visible());
}

TEST_F(TimelineActionTest, TheClosestPointOfABarOfNoLengthIsItsStart) {
  // Reached through the player, which must not divide by the bar's length.
  Open(R"(
  - id: 1
    nodes:
      - id: 20
        components: {timeline: {timeline: {20: {position.x: [[Power0.easeNone, 0, 0],
                                                            [Power0.easeNone, 1, 1]]}}}}
      - id: 40
        timeline_controls: true
        nodes:
          - {id: 44, name: ProgressBar, points: [[2, 0, 0], [2, 0, 0]]}
          - id: 45
            name: ProgressStateMask
            nodes:
              - {id: 46, name: ProgressHandler, box: [12, 2]}
              - {id: 47, name: ProgressButton, position: [3, 0, -1], box: [1, 1]}
    actions:
      - {id: 30, type: TimeLinePlayer, object: 20, autostart: true})");
  Tap(ScreenPointOf(46) + Vec2(40, 0));
  Drag(ScreenPointOf(47), ScreenPointOf(47) + Vec2(80, 0), 0.2f);
  EXPECT_EQ(Find(47).Object().Position(), Vec3(3, 0, -1));
  EXPECT_EQ(Find(20).Object().GetComponent<TimelineComponent>()->CurrentTime(), 0);
}

}  // namespace
}  // namespace BookPlayer
