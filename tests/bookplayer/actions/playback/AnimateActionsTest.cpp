/*
 * Checks actions that step through the frames of a drawing, and a glow that loops with no
 * duration. A helper builds a book with ten distinguishable frames around the actions of a case.
 * Books count frames from 1, while the component counts them from 0.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/components/drawing/FrameAnimationComponent.h"

namespace BookPlayer {
namespace {

// A drawing of ten frames, and the actions of the case.
std::string Drawing(std::string_view actions) {
  std::string frames;
  for (int i = 0; i < 10; ++i) {
    // The triangle of frame i is i + 1 units wide, so a vertex tells which frame is really shown.
    // Braces are doubled because fmt reads single ones as placeholders.
    frames += fmt::format(
        "{{materials: [{{key: ''}}], vertices: [[0, 0, 0], [{0}, 0, 0], [{0}, 1, 0]], "
        "indices: [[0, 1, 2]], uv0: [[0, 0], [1, 0], [1, 1]]}},",
        i + 1);
  }
  return fmt::format(R"(
  - id: 1
    nodes:
      - {{id: 10, components: {{frame_animation: {{frames: [{}], default_frame: 12}}}}}}
      - {{id: 11, components: {{glow_mesh: {{width: 2, height: 2}}}}}}
    actions: [{}])",
                     frames, actions);
}

class AnimateTest : public BookTest {
 protected:
  FrameAnimationComponent& Frames() { return *Find(10).frameAnimationComponent; }
};

TEST_F(AnimateTest, PlaysItsRangeOfFramesAndStaysOnTheLast) {
  Open(Drawing("{id: 2, type: Animate, object: 10, from: 3, to: 5, time: 0.2, watch: [Complete]}"));
  // The book asks for default frame 12 of a drawing with ten, which is held to the last, index 9.
  EXPECT_EQ(Frames().CurrentFrame(), 9);
  Invoke(2);
  std::vector<int> seen;
  // Thirty steps make half a second, well over the 0.2 the range takes, so a wrap or an overrun
  // would be recorded too. Only changes are kept.
  for (int frame = 0; frame < 30; ++frame) {
    if (seen.empty() || seen.back() != Frames().CurrentFrame())
      seen.push_back(Frames().CurrentFrame());
    RunFor(1.f / 60);
  }
  EXPECT_EQ(seen, (std::vector{2, 3, 4}));
  EXPECT_EQ(Fired(), "2.Complete");
  EXPECT_EQ(Frames().CurrentFrame(), 4);
  EXPECT_EQ(Frames().GetMesh()->Positions().at(1).x, 5);
}

TEST_F(AnimateTest, StepsThroughASequenceOneFrameAStart) {
  struct Case {
    const char* keys;
    std::vector<int> frames;
  };
  // Each start moves one frame within indices 0 to 3. At an end, looping wraps to 0, ping-pong
  // turns round, and without a loop the sequence stays put: at 3, or back at 0 after a ping-pong.
  for (const Case& c : {
           Case{"loop: true", {1, 2, 3, 0, 1}},
           Case{"loop: true, pingpong: true", {1, 2, 3, 2, 1, 0, 1}},
           Case{"pingpong: true", {1, 2, 3, 2, 1, 0, 0}},
           Case{"", {1, 2, 3, 3}},
       }) {
    Open(Drawing(fmt::format(
        "{{id: 2, type: Animate, object: 10, sequence: true, from: 1, to: 4, {}}}", c.keys)));
    Frames().SetCurrentFrame(0);
    std::vector<int> seen;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      Invoke(2);
      seen.push_back(Frames().CurrentFrame());
    }
    EXPECT_EQ(seen, c.frames) << c.keys;
    Close();
  }
}

TEST_F(AnimateTest, AFrameOutsideTheDrawingIsItsNearest) {
  Open(Drawing(""));
  Frames().SetCurrentFrame(-5);
  EXPECT_EQ(Frames().CurrentFrame(), 0);
  Frames().SetCurrentFrame(99);
  EXPECT_EQ(Frames().CurrentFrame(), 9);
}

TEST_F(AnimateTest, AGlowThatLoopsInNoTimeGoesRoundOnceAFrame) {
  Open(
      Drawing("{id: 2, type: Glow, object: 11, loop: true, ease_type: easeNone, "
              "opacity: [0, 1], watch: [Complete]}"));
  Invoke(2);
  // Each round takes no time, so starting the next one within the same update would never let this
  // call return.
  RunFor(0.1f);
  EXPECT_EQ(Fired(), "");
  Invoke(2, "Stop");
}

}  // namespace
}  // namespace BookPlayer
