/*
 * Checks a timeline component in two ways: set to given times, and played with a pause in between.
 * Both tests open the same book, in which node 20 holds the timeline and node 10 is what it moves.
 * A key holds an ease, a time and a value, and its ease leads from that key to the next one.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/components/TimelineComponent.h"

namespace BookPlayer {
namespace {

using TimelineComponentTest = BookTest;

constexpr char Book[] = R"(
  - id: 1
    nodes:
      - {id: 10, position: [5, 0]}
      - id: 20
        components:
          timeline:
            timeline:
              10:
                position.x: [[Power0.easeNone, 1, 0], [None, 2, 10], [Back.easeOut, 3, 20],
                             [Nothing.easeOdd, 4, 30], [Power0.easeNone, 5, 40]]
                rotation.z: [[Power0.easeNone, 0, 0], [Power0.easeNone, 1, 1.5707964]]
                _opacity: [[Sine.easeIn, 0, 1], [Power0.easeNone, 4, 0]]
                colour: [[Power0.easeNone, 0, 1]]
              99:
                position.y: [[Power0.easeNone, 0, 1]]
              name: {position.y: [[Power0.easeNone, 0, 1]]})";

TEST_F(TimelineComponentTest, ShowsEachTrackAtAnyTime) {
  Open(Book);
  TimelineComponent& timeline = *Find(20).Object().GetComponent<TimelineComponent>();
  SceneObject& target = Find(10).Object();
  EXPECT_EQ(timeline.TotalTime(), 5);
  // The book writes six tracks and five are kept. A track without a node to move, or a name that
  // is no ease, does not keep the rest from working.
  EXPECT_EQ(timeline.tracks.size(), 5u);

  // Before the first key nothing moves; on a key that key begins; "None" holds until the next; an
  // overshooting ease stops at the next value; a name that is none eases linearly.
  for (auto [time, x] : {std::pair{0.5f, 5.f},
                         {1.f, 0.f},
                         {1.5f, 5.f},
                         {2.f, 10.f},
                         {2.9f, 10.f},
                         {3.f, 20.f},
                         {3.5f, 30.f},
                         {4.5f, 35.f},
                         {9.f, 40.f},
                         {1.5f, 5.f}}) {
    // The times also run backwards, from 9 to 1.5, since a shown time must not depend on the one
    // shown before.
    timeline.SetTime(time);
    EXPECT_NEAR(target.LocalPosition().x, x, 1e-4f) << time;
  }
  // An overshooting ease stays between its keys.
  for (float time = 3; time < 4; time += 0.05f) {
    timeline.SetTime(time);
    EXPECT_LE(target.LocalPosition().x, 30 + 1e-4f) << time;
  }
  timeline.SetTime(1);
  // Rotation keys are in radians, so 1.5707964 reads as 90 degrees.
  EXPECT_NEAR(target.LocalAngles().z, 90, 1e-3f);
  timeline.SetTime(2);
  // Half way from 1 to 0, Sine.easeIn has covered 1 - cos(Pi / 4), which leaves cos(Pi / 4), about
  // 0.707.
  EXPECT_NEAR(Find(10).Opacity(), std::cos(Pi / 4), 1e-4f);
  EXPECT_EQ(target.LocalPosition().y, 0);
}

TEST_F(TimelineComponentTest, PlaysToItsEndAndPutsTheTargetsBack) {
  Open(Book);
  TimelineComponent& timeline = *Find(20).Object().GetComponent<TimelineComponent>();
  SceneObject& target = Find(10).Object();
  int completed = 0;
  timeline.Play(2, [&] { ++completed; });
  EXPECT_TRUE(timeline.IsPlaying());
  RunFor(1.25f);
  // Above 20 means that the key at time 3 has been passed.
  EXPECT_GT(target.LocalPosition().x, 20);
  timeline.Pause();
  float paused = target.LocalPosition().x;
  RunFor(0.5f);
  EXPECT_FALSE(timeline.IsPlaying());
  EXPECT_EQ(target.LocalPosition().x, paused);

  timeline.Resume([&] { ++completed; });
  RunFor(2);
  EXPECT_FALSE(timeline.IsPlaying());
  // Both callbacks raise the same counter, so pausing and resuming must end in one call, not two.
  EXPECT_EQ(completed, 1);
  // The target returns to where it stood when the timeline was resumed, not to its place in the
  // book, x 5.
  EXPECT_NEAR(target.LocalPosition().x, paused, 1e-4f);
}

}  // namespace
}  // namespace BookPlayer
