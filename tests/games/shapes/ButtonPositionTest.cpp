/*
 * Loads the same anchored button on four screens and checks that ButtonPosition replaces its place
 * and size with its own settings once the screen is wide enough.
 */
#include "games/shapes/ButtonPosition.h"

#include "engine/canvas/RectTransform.h"
#include "support/EngineTest.h"

namespace Shapes {
namespace {

class ButtonPositionTest : public EngineTest {};

TEST_F(ButtonPositionTest, OnlyScreensFromTheWideShapeOnMoveAndResizeTheButton) {
  struct Case {
    Vec2Int screen;
    Vec2 position, size;
  };
  // Width over height is 1.33, 2.14, 2.15 and 2.17, so the switch lies above 2.14 and no higher
  // than 2.15.
  const Case cases[] = {
      {{1024, 768}, {72, -70}, {108, 108}},
      {{2140, 1000}, {72, -70}, {108, 108}},
      {{2150, 1000}, {130, -80}, {120, 124}},
      {{1560, 720}, {130, -80}, {120, 124}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{}x{}", each.screen.x, each.screen.y));
    // The size is set before the scene loads, so the button starts on that screen.
    Screen::Resize(each.screen);
    LoadYaml(R"(
      - {name: Camera, tag: MainCamera, components: [Camera]}
      - name: Canvas
        components: [Canvas]
        children:
          - name: Home
            components:
              - RectTransform: {anchor: TopLeft, size: 108, position: [72, -70]}
              - Shapes.ButtonPosition: {rectPositionButton: [130, -80], imageSize: [120, 124]}
    )");
    Step(2);
    auto& home = Get<RectTransform>("Canvas/Home");
    EXPECT_EQ(home.AnchoredPosition(), each.position);
    EXPECT_EQ(home.Size(), each.size);
  }
}

}  // namespace
}  // namespace Shapes
