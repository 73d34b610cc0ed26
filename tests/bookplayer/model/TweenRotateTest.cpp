/*
 * Runs one-second linear rotations of a node and looks at the angle half way and at the end, with
 * and without the correction that picks the shorter way.
 */
#include "bookplayer/model/TweenRotate.h"

#include "bookplayer/BookTest.h"

namespace BookPlayer {
namespace {

using TweenRotateTest = BookTest;

TEST_F(TweenRotateTest, TurnsANodeTheShorterWayUnlessToldNotTo) {
  struct Case {
    float from, to;
    bool fixing;
    // Near half way, in degrees, and as the book counts them.
    float halfway;
  };
  // From 350 to 10 the shorter way is 20 degrees and passes 0 half way. Without fixing, the angle
  // runs down through 340 degrees and passes 180.
  const Case cases[] = {
      {350, 10, true, 0}, {350, 10, false, 180}, {10, 350, true, 0}, {0, 180, true, 90}};
  Open("[{id: 1, nodes: [{id: 10, box: [2, 2]}]}]");
  Node& node = Find(10);
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} to {}", each.from, each.to));
    node.SetLocalRotation({0, 0, each.from});
    auto turn = TweenRotate::Rotate(node, 1);
    turn->To(Vec3(0, 0, each.to))->Ease(TweenUI::EaseType::linear);
    if (!each.fixing) turn->DisableAngleFixing();
    turn->Start();
    RunFor(0.5f);
    float seen = std::fmod(node.LocalRotation().z + 360, 360);
    // Measuring the distance from 0 lets 359 and 1 both count as 1, so a value just short of a
    // full turn does not fail.
    EXPECT_NEAR(std::min(seen, 360 - seen), std::min(each.halfway, 360 - each.halfway), 10);
    RunFor(0.6f);
    EXPECT_NEAR(std::fmod(node.LocalRotation().z + 360, 360), std::fmod(each.to, 360), 0.01f);
  }
}

}  // namespace
}  // namespace BookPlayer
