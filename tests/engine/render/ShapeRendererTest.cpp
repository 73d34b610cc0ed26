#include "engine/render/renderers/ShapeRenderer.h"

#include "support/RenderTest.h"

namespace {

// The screen shows the square from (-4, -4) to (4, 4), ten pixels to a unit; the frame's first
// row is its bottom.
class ShapeRendererTest : public RenderTest {
 protected:
  ShapeRendererTest() : RenderTest({80, 80}) {}

  void Show(const std::string& points, float outlineWidth) {
    LoadYaml(fmt::format(R"(
- name: Camera
  position: [0, 0, -10]
  components: [Camera: {{size: 4, background: "#000000"}}]
- name: Shape
  components:
    - ShapeRenderer: {{points: {}, color: "#ff0000", outlineColor: "#0000ff", outlineWidth: {}}}
)",
                         points, outlineWidth));
    DrawFrame();
  }
  Color32 At(float x, float y) {
    return Frame().At(static_cast<int>((x + 4) * 10), static_cast<int>((y + 4) * 10));
  }
};

// An L drawn filled either way round: its arms are red, its notch stays empty, and its stroke is
// blue along every edge, the inner corner's too.
TEST_F(ShapeRendererTest, AConcaveOutlineIsFilledInsideAndStrokedAlongItsEdges) {
  for (const char* points : {"[[-3, -3], [3, -3], [3, -1], [-1, -1], [-1, 3], [-3, 3]]",
                             "[[-3, 3], [-1, 3], [-1, -1], [3, -1], [3, -3], [-3, -3]]"}) {
    Show(points, 0.4f);
    EXPECT_THAT(At(1.5f, -2.05f), IsColor(Red)) << points;
    EXPECT_THAT(At(-2.05f, 1.5f), IsColor(Red)) << points;
    EXPECT_THAT(At(1.5f, 1.5f), IsColor(Color::Black)) << points;
    EXPECT_THAT(At(-0.3f, -0.5f), IsColor(Color::Black)) << points;
    EXPECT_THAT(At(3.55f, 0.5f), IsColor(Color::Black)) << points;
    for (auto [x, y] : {std::pair(3.05f, -2.05f),
                        {-0.95f, 1.05f},
                        {1.05f, -0.95f},
                        {-2.05f, 2.95f},
                        {-0.95f, -0.95f}}) {
      EXPECT_THAT(At(x, y), IsColor(Blue)) << points << " at " << x << ", " << y;
    }
    EXPECT_EQ(Get<ShapeRenderer>("Shape").FillTriangles().size(), 12u) << points;
  }
}

TEST_F(ShapeRendererTest, WithoutAStrokeTheFillReachesTheEdge) {
  Show("[[-3, -3], [3, -3], [0, 3]]", 0);
  EXPECT_THAT(At(2.75f, -2.95f), IsColor(Red));
  EXPECT_THAT(At(0.05f, 2.75f), IsColor(Red));
  EXPECT_THAT(At(-3.25f, -2.95f), IsColor(Color::Black));
}

}  // namespace
