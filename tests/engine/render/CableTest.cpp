/*
 * Lets a simulated cable hang between Hook and Weight and checks its shape, length and drawn line.
 * The fixture steps once, so each test starts with a cable that already has its points.
 */
#include "engine/render/renderers/Cable.h"

#include "support/EngineTest.h"

namespace {

class CableTest : public EngineTest {
 protected:
  CableTest() {
    LoadYaml(R"(
- name: Hook
  components:
    - Cable: {end: /Weight, length: 3, segments: 12}
    - LineRenderer: {width: 0.05}
- {name: Weight, position: [2, 0]}
)");
    Step();
  }
  static Cable& Rope() { return Get<Cable>("Hook"); }
  static float Lowest() {
    // Both ends hang at y = 0, so anything lower is sag.
    float y = 0;
    for (Vec3 p : Rope().Points()) y = std::min(y, p.y);
    return y;
  }
};

TEST_F(CableTest, ARopeLongerThanTheGapSagsKeepsItsLengthAndFollowsItsEnds) {
  RunFor(3);
  EXPECT_LT(Lowest(), -0.5f);
  float length = 0;
  const std::vector<Vec3>& points = Rope().Points();
  for (size_t i = 0; i + 1 < points.size(); ++i) length += glm::length(points[i + 1] - points[i]);
  EXPECT_NEAR(length, 3, 0.15f);
  EXPECT_EQ(Rope().Line()->Points(), points) << "drawn as it hangs";
  EXPECT_TRUE(Rope().Line()->UsesWorldSpace());

  // The new gap of 2.5 is still shorter than the cable's 3, so both ends can be met.
  Get("Weight").SetPosition({0, 2.5f, 0});
  RunFor(1);
  EXPECT_NEAR(glm::length(Rope().Points().back() - Vec3(0, 2.5f, 0)), 0, 1e-4);
  EXPECT_NEAR(Rope().Points().front().x, 0, 1e-4);
}

TEST_F(CableTest, ReinitializingLaysItStraightAgain) {
  RunFor(2);
  Rope().Reinitialize();
  for (Vec3 p : Rope().Points()) EXPECT_NEAR(p.y, 0, 1e-5);
  // Twelve segments have thirteen points, both ends included.
  EXPECT_EQ(Rope().Points().size(), 13u);
}

}  // namespace
