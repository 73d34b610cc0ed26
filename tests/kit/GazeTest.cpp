/*
 * Checks where a gaze from a centre meets the edge of an ellipse, and one eased step towards a
 * goal.
 */
#include "kit/Kit.h"
#include "kit/transform/Gaze.h"
#include "support/EngineTest.h"

namespace {

TEST(GazeTest, AimsAlongTheEllipseTowardsTheTarget) {
  kit::Gaze gaze{2, kit::Gaze::SemiMinorAxis(2, 0.6f)};
  // 2 * sqrt(1 - 0.6 * 0.6) = 1.6. At 1 the root is 0, so the ellipse is flat.
  EXPECT_NEAR(gaze.b, 1.6f, 1e-5f);
  EXPECT_EQ(kit::Gaze::SemiMinorAxis(5, 1), 0);
  const Vec3 centre(1, 1, 0);
  const std::pair<Vec3, Vec3> cases[] = {
      {{1, 9, 0}, {1, 2.6f, 0}},    // straight above
      {{1, -9, 0}, {1, -0.6f, 0}},  // straight below
      {{-9, 1, 0}, {-1, 1, 0}},     // straight to the left
      {{1, 1, 0}, {3, 1, 0}},       // on the centre itself: straight ahead
  };
  for (const auto& [target, goal] : cases) {
    EXPECT_THAT(gaze.Goal(centre, kit::Gaze::Angle(centre, target)), IsNear(goal)) << target.x;
  }
  EXPECT_THAT(kit::Gaze::Step(Vec3(0), Vec3(6, 0, 3), 0.5f), IsNear(Vec3(3, 0, 1.5f)));
}

}  // namespace
