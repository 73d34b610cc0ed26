/*
 * Loads small canvases from YAML, lets time run and compares positions and sizes with values that
 * follow from the layout numbers. The group tests share LoadGroup, which puts three children
 * beside a scroll view's content; a test then moves the content or hides a child and watches the
 * children follow. Positions are anchored to the top left, so a lower place has a smaller y.
 */
#include "support/EngineTest.h"
#include "ui/layout/AnimatedRawImage.h"
#include "ui/layout/SizeFitters.h"
#include "ui/layout/SpringLayoutGroups.h"

namespace {

class UiLayoutTest : public EngineTest {
 protected:
  // A group of three children, A, B and C, beside a scroll view's content.
  void LoadGroup(std::string_view group, std::string_view extraOnC = "") {
    // The YAML anchors `&corner` and `&wish` give the objects the same rectangle and the same wish
    // for a size of 50. A child's rectangle is 300 wide, so the places expected below show that
    // the group goes by the wish.
    LoadYaml(fmt::format(R"(
- name: View
  components: [Canvas, CustomScrollRect: {{content: Content, movementType: Unrestricted}}]
  children:
    - {{name: Content, components: [&corner {{RectTransform: {{anchor: TopLeft, size: 300}}}}]}}
    - name: Group
      components: [*corner, {}]
      children:
        - {{name: A, components: [*corner, &wish {{LayoutElement: {{preferred: 50}}}}]}}
        - {{name: B, components: [*corner, *wish]}}
        - {{name: C, components: [*corner, *wish, {}]}}
)",
                         group, extraOnC));
  }

  static RectTransform& RectOf(std::string_view name) { return Get<RectTransform>(name); }
  static Vec2 At(std::string_view name) { return RectOf(name).AnchoredPosition(); }
};

// With a wish of 50 and a spacing of 10, places are 60 apart: 0, 60, 120. The grid is 300 wide and
// fits two cells of 150, so its third child starts the second row.
TEST_F(UiLayoutTest, ChildrenGlideToTheirPlaces) {
  const struct {
    const char* group;
    Vec2 second, third;
  } cases[] = {
      {"AnimatedHorizontalLayoutGroup: {spacing: 10, expandWidth: false}", {60, 0}, {120, 0}},
      {"AnimatedVerticalLayoutGroup: {spacing: 10, expandHeight: false}", {0, -60}, {0, -120}},
      {"AnimatedGridLayoutGroup: {cellSize: 150, animate: true}", {150, 0}, {0, -150}},
  };
  for (auto [group, second, third] : cases) {
    SCOPED_TRACE(group);
    LoadGroup(group);
    RunFor(0.3f);
    EXPECT_THAT(At("C"), IsNear(third));
    // Hiding B makes C the second child, so C has to glide from the third place to the second.
    Get("B").SetActive(false);
    RunFor(0.17f);
    // About halfway there. In the row the middle is 90, and a tolerance of 30 would still accept
    // the end at 60, so the next check rules out a jump.
    EXPECT_THAT(At("C"), IsNear((second + third) / 2.f, 30));
    EXPECT_GT(glm::distance(At("C"), second), 10);
    RunFor(0.15f);
    EXPECT_THAT(At("C"), IsNear(second));
  }
}

TEST_F(UiLayoutTest, SpringChildrenLagByTheirDistanceFromTheFingerAndSettle) {
  LoadGroup(
      "SpringHorizontalLayoutGroup: {contents: ../Content, scrollRect: .., spacing: 450, "
      "horizontalFit: PreferredSize}");
  // Each place is 50 + 450 = 500 after the last, so C stands at 1000, and the content is 3 * 50 +
  // 2 * 450 = 1050 wide.
  EXPECT_THAT(At("C"), IsNear(Vec2(1000, 0)));
  EXPECT_EQ(RectOf("Content").Width(), 1050);

  RectOf("Content").SetAnchoredPosition({-120, 0});
  Step();
  // After one step A has come further than C towards the content's shift of -120; given a second,
  // C has caught up in full at 1000 - 120 = 880.
  EXPECT_NEAR(At("A").x, -37.5f, 0.01f);
  EXPECT_NEAR(At("C").x, 1000 - 27.5f, 0.01f);
  RunFor(1);
  EXPECT_EQ(At("C"), Vec2(880, 0));
}

TEST_F(UiLayoutTest, ASpringColumnKeepsAChildInItsBandAndRests) {
  LoadGroup(
      "SpringVerticalLayoutGroup: {contents: ../Content, scrollRect: .., stopIfNotScrolling: true}",
      "SpringLayoutElement: {restriction: Vertical, minValue: -500, maxValue: -100}");
  // The content is moved directly and not by scrolling, so `stopIfNotScrolling` lets A come to
  // rest short of 1000. C is held at -100, the upper end of its band.
  RectOf("Content").SetAnchoredPosition({0, 1000});
  RunFor(0.5f);
  float rested = At("A").y;
  RunFor(1);
  EXPECT_EQ(At("A").y, rested);
  EXPECT_THAT(rested, testing::AllOf(testing::Gt(900), testing::Lt(999)));
  EXPECT_EQ(At("C").y, -100);
}

TEST_F(UiLayoutTest, ASpringGridFollowsExactlyByDefault) {
  LoadGroup("SpringGridLayoutGroup: {contents: ../Content, scrollRect: .., cellSize: 150}");
  RectOf("Content").SetAnchoredPosition({5, 40});
  Step();
  // C's cell is at (0, -150), and the content's shift of (5, 40) is added in full after a single
  // step.
  EXPECT_THAT(At("C"), IsNear(Vec2(5, -110)));
}

TEST_F(UiLayoutTest, FittersPassSizesOn) {
  LoadYaml(R"(
- name: Frame
  components: [Canvas, LayoutElement]
  children:
    - name: Picture
      components:
        - RectTransform: {size: 100}
        - RawImageAspectRatio
        - ParentSizeFit: {parent: .., child: ., vertical: true, verticalPadding: 8}
)");
  // The texture is twice as wide as it is high, so a width of 300 gives a height of 150, and the
  // padding of 8 makes the parent's least height 158.
  Get<RawImage>("Picture").SetTexture(Texture::Create(Image({4, 2})));
  RectOf("Picture").SetSizeAlong(0, 300);
  Step();
  EXPECT_EQ(RectOf("Picture").Height(), 150);
  EXPECT_EQ(Get<LayoutElement>("Frame").Sizes(1).min, 158);
  // Fitting is asked for vertically alone, so the width stays at -1, the value for no wish.
  EXPECT_EQ(Get<LayoutElement>("Frame").Sizes(0).min, -1);
}

TEST_F(UiLayoutTest, AMeshImageAddsUpItsShapesAndFillsItsRectangle) {
  LoadYaml(R"(
- name: Face
  components:
    - RectTransform: {size: [200, 100]}
    - AnimatedRawImage:
        mesh:
          vertices: [[0, 0], [2, 0], [2, 2]]
          triangles: [0, 1, 2]
          blendShapes: {Lean: [[0, 0], [0, 0], [-1, 0]]}
)");
  auto& face = Get<AnimatedRawImage>("Face");
  EXPECT_THAT(face.GetMesh().Positions()[2], IsNear(Vec3(100, 50, 0)));
  // Weights of one shape add up, 0.5 + 0.5 = 1, and a name that the mesh lacks changes nothing.
  // The third vertex moves from x = 2 to 1, the middle of the mesh, which is 0 in the rectangle.
  face.SetShapes({{"Lean", 0.5f}, {"Missing", 1}, {"Lean", 0.5f}});
  EXPECT_THAT(face.GetMesh().Positions()[2], IsNear(Vec3(0, 50, 0)));
  // The first two corners of the triangle are swapped, which turns its winding round.
  EXPECT_THAT(face.GetMesh().Triangles(), testing::ElementsAre(1, 0, 2));
}

}  // namespace
