/*
 * Loads layout groups with numbered children and compares the rectangles the layout gives them.
 * Children are placed from the top or left unless the group says otherwise, while the rectangles
 * count from the bottom left. Changes to the hierarchy or to sizes take effect on the next frame,
 * or at once through Layout::Flush.
 */
#include "engine/canvas/CanvasScene.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"

namespace {

class LayoutTest : public EngineTest {
 protected:
  // A group of 320 by 320 in the screen's corner, with children named 0, 1 and so on.
  void LoadGroup(std::string_view group, int count, std::string_view child) {
    std::string children;
    for (int i = 0; i < count; ++i) {
      children += fmt::format("{{name: '{}', components: [{}]}}, ", i, child);
    }
    LoadYaml(OnCanvas(fmt::format(
        "\n- {{name: Group, components: [RectTransform: {{anchor: BottomLeft, size: 320}}, {}], "
        "children: [{}]}}",
        group, children)));
  }
};

TEST_F(LayoutTest, GroupsPlaceTheirLastChild) {
  // Three such children share 320 - 2 * 10 as 100 each, or keep 50 without expansion. Ten want 500
  // and shrink to 32. Twenty cannot go below 20, so they overflow and the last starts at 380.
  constexpr auto Wishes = "LayoutElement: {min: [20, 0], preferred: [50, 40]}";
  // In the grids, cells are 100 by 100, and three fit in a row with gaps of 10, so the seventh
  // opens the third row. Two fixed rows filled column by column put the fifth at the top of the
  // third column. A column count of 0 acts as 1.
  const struct {
    const char* group;
    int count;
    const char* child;
    Vec4 last;
  } cases[] = {
      {"HorizontalLayoutGroup: {spacing: 10}", 3, Wishes, {220, 0, 100, 320}},
      {"HorizontalLayoutGroup: {spacing: 10, expandWidth: false}", 3, Wishes, {120, 0, 50, 320}},
      {"HorizontalLayoutGroup: {}", 10, Wishes, {288, 0, 32, 320}},
      {"HorizontalLayoutGroup: {}", 20, Wishes, {380, 0, 20, 320}},
      {"VerticalLayoutGroup: {expandWidth: false, expandHeight: false, alignment: BottomRight, "
       "padding: [0, 5, 7, 0]}",
       2,
       Wishes,
       {263, 5, 50, 40}},
      {"VerticalLayoutGroup: {controlWidth: false, controlHeight: false, alignment: Center}",
       2,
       "RectTransform: {size: 60}",
       {130, 50, 60, 60}},
      {"GridLayoutGroup: {spacing: 10}", 7, Wishes, {0, 0, 100, 100}},
      {"GridLayoutGroup: {spacing: 10, startCorner: LowerRight}", 4, Wishes, {220, 220, 100, 100}},
      {"GridLayoutGroup: {startAxis: Vertical, constraint: FixedRowCount, alignment: Center}",
       5,
       Wishes,
       {210, 160, 100, 100}},
      {"GridLayoutGroup: {constraint: FixedColumnCount, constraintCount: 0}",
       2,
       Wishes,
       {0, 120, 100, 100}}};
  for (const auto& [group, count, child, last] : cases) {
    LoadGroup(group, count, child);
    EXPECT_THAT(Numbers(WorldRect(Get(std::to_string(count - 1)))), IsNear(last)) << group;
  }
}

TEST_F(LayoutTest, AFittedGroupFollowsItsChildrenAndThenRests) {
  LoadGroup("VerticalLayoutGroup: {spacing: 10}, ContentSizeFitter: {vertical: PreferredSize}", 4,
            "LayoutElement: {preferred: 50}");
  // The comma steps the frame before the height is read. Four children make 4 * 50 + 3 * 10 = 230,
  // and each one hidden or destroyed takes away 60.
  auto heightAfterAFrame = [&] { return Step(), Get<RectTransform>("Group").Height(); };
  EXPECT_EQ(heightAfterAFrame(), 230);
  Get("0").SetActive(false);
  EXPECT_EQ(heightAfterAFrame(), 170);
  Get("1").Destroy();
  EXPECT_EQ(heightAfterAFrame(), 110);
  Get("3").SetAsFirstSibling();
  Step();
  EXPECT_THAT(WorldRect(Get("3")), IsRect(0, 60, 320, 50));

  // Moving a child does not mark the layout, so the odd place must survive. A needless pass would
  // put the child back at 0.
  Get("3").SetPosition({900, 0, 0});
  Step(3);
  EXPECT_EQ(Get("3").Position().x, 900) << "a pass ran though nothing was marked";
}

TEST_F(LayoutTest, ATextsHeightFollowsTheWidthItIsGiven) {
  LoadGroup("VerticalLayoutGroup, ContentSizeFitter: {vertical: PreferredSize}", 1,
            "Text: {text: one}");
  auto& group = Get<RectTransform>("Group");
  float line = group.Height();
  Get<Text>("0").SetText("one one");
  Step();
  EXPECT_EQ(group.Height(), line);
  // At 320 wide both words share a line; at 80 they wrap, so the height must nearly double.
  group.SetSizeAlong(0, 80);
  Layout::Flush();
  EXPECT_GT(group.Height(), 1.8f * line);
}

TEST_F(LayoutTest, AnAspectFitterFollowsItsParent) {
  LoadGroup("Image", 1, "AspectRatioFitter: {ratio: 2}");
  // The child is the largest 2:1 rectangle that fits, centred: 320 by 160 here, then 200 by 100
  // once the parent is 100 high.
  EXPECT_THAT(WorldRect(Get("0")), IsRect(0, 80, 320, 160));
  Get<RectTransform>("Group").SetSize({320, 100});
  Step();
  EXPECT_THAT(WorldRect(Get("0")), IsRect(60, 0, 200, 100));
}

}  // namespace
