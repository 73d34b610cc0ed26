#include "bookplayer/BookTest.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/components/motion/TimelineComponent.h"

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
    timeline.SetTime(time);
    EXPECT_NEAR(target.LocalPosition().x, x, 1e-4f) << time;
  }
  // An overshooting ease stays between its keys.
  for (float time = 3; time < 4; time += 0.05f) {
    timeline.SetTime(time);
    EXPECT_LE(target.LocalPosition().x, 30 + 1e-4f) << time;
  }
  timeline.SetTime(1);
  EXPECT_NEAR(target.LocalAngles().z, 90, 1e-3f);
  timeline.SetTime(2);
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
  EXPECT_GT(target.LocalPosition().x, 20);
  timeline.Pause();
  float paused = target.LocalPosition().x;
  RunFor(0.5f);
  EXPECT_FALSE(timeline.IsPlaying());
  EXPECT_EQ(target.LocalPosition().x, paused);

  timeline.Resume([&] { ++completed; });
  RunFor(2);
  EXPECT_FALSE(timeline.IsPlaying());
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(target.LocalPosition().x, paused, 1e-4f);
}

}  // namespace
}  // namespace BookPlayer

namespace BookPlayer {
namespace {

// Character 7 has two timelines: one that walks a unit a frame and hides in frame 2, where it only
// clips, and one that turns a quarter in frame 1 and keeps what its entries leave out.
class SwfTimelineTest : public BookTest {
 protected:
  void OpenSwf(std::string_view actions = "[]", int frameRate = 10) {
    Json frames = Json::Parse(R"({"frames": 5, "frameRate": 10, "maxDepth": 1, "characters": [
      {"id": 7, "width": 100, "height": 50, "pivotX": 25, "pivotY": 0, "timelines": [
        [{"depth": 2, "translateX": 0}, {"translateX": 50}, {"clipDepth": 3},
         {"translateX": 150}, {"translateX": 200, "translateY": 100}],
        [{"depth": 1, "translateY": -50, "colorMulti": "#ff0000"},
         {"rotate0": -1, "rotate1": 1, "scaleX": 0, "scaleY": 0}, {}, null, {"translateX": 25}]]},
      {"id": 7, "timelines": [[{"translateX": 0}]]}]})");
    frames.Set("frameRate", frameRate);
    AddFile("walk.borlzf", CompressLzf(formats::BOR::Encode(BookYaml::ToValue(frames))));
    Open(fmt::format(R"(
    - id: 1
      nodes:
        - id: 20
          components: {{timeline: {{swf: walk}}}}
          nodes:
            - {{id: 21, name: "7", box: [2, 1]}}
            - {{id: 22, name: "7_1", box: [2, 1]}}
            - {{id: 23, name: "7_2", box: [2, 1]}}
      actions: {})",
                     actions));
  }
  TimelineComponent& Timeline() { return *Find(20).Object().GetComponent<TimelineComponent>(); }
  Vec3 At(int id) { return Find(id).Object().LocalPosition(); }
};

TEST_F(SwfTimelineTest, ShowsWholeFramesOfItsDrawingOnTheNodesOfItsPieces) {
  OpenSwf();
  TimelineComponent& timeline = Timeline();
  ASSERT_TRUE(timeline.IsSWF());
  EXPECT_EQ(timeline.FramesCount(), 5);
  EXPECT_FLOAT_EQ(timeline.TotalTime(), 0.5f);
  // Frame data counts 50 to a unit; the pivot moves the picture a half unit left.
  EXPECT_EQ(At(22), Vec3(0, -1, 0));
  EXPECT_NEAR(Find(22).meshComponent->GetMesh()->Positions()[0].x, -1.5f, 1e-4f);
  EXPECT_EQ(Find(22).meshComponent->GetMesh()->Vertices()[0].color, (Color32{255, 0, 0, 255}));
  // The second character of the same id is named on, and is shown in its one frame.
  EXPECT_TRUE(Find(23).meshComponent->Visible());

  timeline.SetFrame(1);
  EXPECT_EQ(At(21), Vec3(1, 0, 0));
  // The second timeline keeps its place, and its matrix turns the picture a quarter.
  EXPECT_EQ(At(22), Vec3(0, -1, 0));
  Vec3 corner = Find(22).meshComponent->GetMesh()->Positions()[0];
  EXPECT_NEAR(corner.x, 0.5f, 1e-4f);
  EXPECT_NEAR(corner.y, -1.5f, 1e-4f);

  // Where a piece only clips, and where a slot is empty, the piece is not shown.
  timeline.SetTime(0.25f);
  EXPECT_EQ(timeline.CurrentFrame(), 2);
  EXPECT_FALSE(Find(21).meshComponent->Visible());
  timeline.SetFrame(3);
  EXPECT_TRUE(Find(21).meshComponent->Visible());
  EXPECT_FALSE(Find(22).meshComponent->Visible());
  timeline.SetFrame(99);
  EXPECT_EQ(timeline.CurrentFrame(), 4);
  EXPECT_EQ(At(21), Vec3(4, 2, 0));
  EXPECT_EQ(At(22), Vec3(0.5f, -1, 0));
  EXPECT_FALSE(Find(23).meshComponent->Visible());
}

TEST_F(SwfTimelineTest, AStretchOfFramesPlaysBackwardsWhenItStartsAtTheLaterOne) {
  OpenSwf(
      "[{id: 30, type: TimeLine, object: 20, from: 4, to: 1, watch: [Complete]},"
      " {id: 31, type: TimeLine, object: 20, watch: [Complete]}]");
  TimelineComponent& timeline = Timeline();
  Invoke(30);
  std::vector<int> shown{timeline.CurrentFrame()};
  RunUntil([&] {
    if (shown.back() != timeline.CurrentFrame()) shown.push_back(timeline.CurrentFrame());
    return Fired() == "30.Complete";
  });
  EXPECT_EQ(shown, (std::vector{4, 3, 2, 1}));

  // Without a stretch it plays every frame, five frames of a tenth of a second each.
  Invoke(31);
  EXPECT_EQ(timeline.CurrentFrame(), 0);
  RunFor(0.45f);
  EXPECT_EQ(timeline.CurrentFrame(), 4);
  EXPECT_EQ(Fired(), "");
  RunFor(0.1f);
  EXPECT_EQ(Fired(), "31.Complete");
}

TEST_F(SwfTimelineTest, ADrawingWithoutAFrameRateLastsNoTimeAndEndsAtOnce) {
  OpenSwf("[{id: 30, type: TimeLine, object: 20, watch: [Complete]}]", 0);
  TimelineComponent& timeline = Timeline();
  EXPECT_EQ(timeline.TotalTime(), 0);
  Invoke(30);
  EXPECT_EQ(Fired(), "30.Complete");
  timeline.SetTime(3);
  EXPECT_EQ(timeline.CurrentFrame(), 0);
  EXPECT_EQ(At(21), Vec3(0, 0, 0));
}

}  // namespace
}  // namespace BookPlayer
