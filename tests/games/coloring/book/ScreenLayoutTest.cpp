#include "games/coloring/book/ScreenLayout.h"
#include "support/EngineTest.h"

using namespace ColoringBook;

namespace {

// Two tools in a bar, laid out by a table of two screen shapes: on screens wider than 2:1 the
// tools grow and the pencil's face sits higher; wider than 4:3 they stand closer.
class ScreenLayoutTest : public EngineTest {
 protected:
  ScreenLayoutTest() {
    Screen::Resize({1280, 720});
    LoadYaml(R"(
- {name: Camera, tag: MainCamera, position: [0, 1, -10], components: [Camera: {size: 5}]}
- name: Bar
  position: [0, 0, 2]
  children:
    - name: Row
      children:
        - name: Brush
          components: [ColoringBook.PaletteTool: {toolTypes: Brush}]
          children: [{name: Face, components: [SpriteRenderer: {size: 1}]}]
        - name: Pencil
          components: [ColoringBook.PaletteTool: {toolTypes: Pencil}]
          children: [{name: Face, components: [SpriteRenderer: {size: 1}]}]
- name: Layout
  components:
    - ColoringBook.ResizingByAspectRation:
        toolsPanel: /Bar
        paletteTools: /Bar/Row
        palettes: [/Bar/Row/Brush, /Bar/Row/Pencil]
        aspectData:
          type: ColoringBook.AspectData
          aspectParameters:
            - aspect: 2
              verticalLayoutGroupSpacing: 1
              toolsOffset: [1, 2]
              paletteToolsOffsetMin: [-4, -1]
              paletteToolsOffsetMax: [4, 1]
              paletteDefaultScale: [2, 2]
              parametersList: [{toolTypes: Pencil, paletteAnchorMin: [0, 0.5], paletteLocalScale: [3, 3]}]
            - aspect: 1.3
              verticalLayoutGroupSpacing: 0.5
              toolsOffset: [-1, 1]
              paletteToolsOffsetMin: [-4, -1]
              paletteToolsOffsetMax: [2, 1]
)");
  }
  static Vec3 At(std::string_view path) { return Get(path).Position(); }
  static float Scale(std::string_view path) { return Get(path).LocalScale().x; }
};

// The first layout whose aspect lies below the screen's; a screen exactly at a layout's aspect
// takes the next one down.
TEST_F(ScreenLayoutTest, AScreenTakesTheFirstLayoutNarrowerThanItself) {
  struct Case {
    float aspect;
    std::optional<float> layout;
  };
  const AspectData& table = *Get<ResizingByAspectRation>("Layout").Data();
  for (Case c : {Case{2.17f, 2}, Case{2.0001f, 2}, Case{2, 1.3f}, Case{16.f / 9, 1.3f},
                 Case{4.f / 3, 1.3f}, Case{1.3f, std::nullopt}, Case{1.25f, std::nullopt}}) {
    const AspectParameters* found = table.For(c.aspect);
    EXPECT_EQ(found ? std::optional(found->Aspect()) : std::nullopt, c.layout) << c.aspect;
  }
}

TEST_F(ScreenLayoutTest, TheBarStandsAboveTheBottomOfTheViewWithItsToolsSpacedInARow) {
  // 16:9 is laid out as 4:3: the bar stands 1 above the bottom of the view and 1 to the left of
  // its middle; the row's box is centred 1 to the left in it, and the tools, 1 wide, stand 0.5
  // apart.
  EXPECT_EQ(At("Bar"), Vec3(-1, -3, 2));
  EXPECT_FLOAT_EQ(At("Bar/Row/Brush").x, -1 - 1 - 0.75f);
  EXPECT_FLOAT_EQ(At("Bar/Row/Pencil").x, -1 - 1 + 0.75f);
  EXPECT_FLOAT_EQ(At("Bar/Row/Pencil").y, -3);
  EXPECT_EQ(Scale("Bar/Row/Brush"), 1);

  // Wider than 2:1 the brush takes the default scale and the pencil its own, its face resting
  // higher; the row widens with them.
  Screen::Resize({1560, 720});
  Step();
  EXPECT_EQ(At("Bar"), Vec3(1, -2, 2));
  EXPECT_EQ(Scale("Bar/Row/Brush"), 2);
  EXPECT_EQ(Scale("Bar/Row/Pencil"), 3);
  EXPECT_EQ(Get("Bar/Row/Pencil/Face").LocalPosition(), Vec3(0, 0.5f, 0));
  EXPECT_EQ(Get("Bar/Row/Brush/Face").LocalPosition(), Vec3());
  // 2 and 3 wide, 1 apart: 6 in all, about the box's middle.
  EXPECT_FLOAT_EQ(At("Bar/Row/Brush").x, 1 - 3 + 1);
  EXPECT_FLOAT_EQ(At("Bar/Row/Pencil").x, 1 + 3 - 1.5f);

  // Narrower than every layout: the last one stays.
  Screen::Resize({1000, 1000});
  Step();
  EXPECT_EQ(At("Bar"), Vec3(1, -2, 2));
}

// A chosen tool's face rises from where the layout rests it.
TEST_F(ScreenLayoutTest, AChosenToolRisesFromItsNewRestingPlace) {
  Get<PaletteTool>("Bar/Row/Pencil").OnToggleChange(true);
  Screen::Resize({1560, 720});
  Step();
  EXPECT_GT(Get("Bar/Row/Pencil/Face").LocalPosition().y, 0.5f);
  Get<PaletteTool>("Bar/Row/Pencil").OnToggleChange(false);
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(Get("Bar/Row/Pencil/Face").LocalPosition().y, 0.5f);
}

}  // namespace

namespace {

class PaintPageLayoutTest : public EngineTest {
 protected:
  PaintPageLayoutTest() {
    UseBuiltContent();
    Screen::Resize({1280, 720});
    LoadScene("PaintPicture");
  }
  struct Row {
    float left, right, scale;
  };
  static Row Tools() {
    return {Get("ToolBar/Tools/Brush").Position().x, Get("ToolBar/Tools/Stickers").Position().x,
            Get("ToolBar/Tools/Brush").LocalScale().x};
  }
};

// The page's tool bar spreads out on a long phone and draws in to the left on a tablet, where the
// camera sits at the bottom right; it follows the screen as its shape changes.
TEST_F(PaintPageLayoutTest, TheToolBarFollowsTheShapeOfTheScreen) {
  Row wide = Tools();
  Screen::Resize({1560, 720});
  Step();
  Row longer = Tools();
  EXPECT_GT(longer.right - longer.left, wide.right - wide.left + 0.5f);
  EXPECT_GT(longer.scale, wide.scale);
  Screen::Resize({1024, 768});
  Step();
  Row tablet = Tools();
  EXPECT_LT(tablet.right - tablet.left, wide.right - wide.left);
  EXPECT_LT(tablet.left + tablet.right, wide.left + wide.right);
  Screen::Resize({1280, 720});
  Step();
  Row back = Tools();
  EXPECT_FLOAT_EQ(back.left, wide.left);
  EXPECT_FLOAT_EQ(back.right, wide.right);
}

}  // namespace
