#include "engine/device/Device.h"
#include "games/coloring/layout/Layout.h"
#include "support/EngineTest.h"

using namespace Coloring;

namespace {

class LayoutTest : public EngineTest {};

TEST_F(LayoutTest, EachShapeOfScreenGetsTheFrameAndInsetsOfItsClass) {
  using enum RatioType;
  for (auto [size, ratio, scale, inset] : {std::tuple(Vec2Int(2340, 1080), HD_PLUS, 0.9f, 120.f),
                                           {{1920, 1080}, HD, 1.f, 60.f},
                                           {{1700, 1000}, HD, 1.f, 60.f},
                                           {{2048, 1536}, VGA, 1.1f, 0.f}}) {
    SCOPED_TRACE(size.x);
    Screen::Resize(size);
    LoadYaml(R"(
- {name: Camera, components: [ScreenRatio]}
- name: Screen
  components:
    - UIColoringConfigure:
        uiObjectsData:
          type: UiObjectsData
          uiObjectPositionData:
            - {ratioType: VGA, widthPaintButton: 0, frameSize: [1.1, 1.1, 1]}
            - {ratioType: HD, widthPaintButton: 60, frameSize: [1, 1, 1]}
            - {ratioType: HD_PLUS, widthPaintButton: 120, frameSize: [0.9, 0.9, 1]}
        frame: Frame
        rectPaintButtons: Canvas/Paints
  children:
    - {name: Frame}
    - name: Canvas
      components: [Canvas]
      children: [{name: Paints, components: [RectTransform: {anchor: StretchBottom, size: [0, 148]}]}]
)");
    ASSERT_EQ(ScreenRatio::Instance()->Type(), ratio);
    Get<UIColoringConfigure>("Screen").Configure();
    EXPECT_FLOAT_EQ(Get("Frame").LocalScale().x, scale);
    auto& paints = Get<RectTransform>("Paints");
    EXPECT_FLOAT_EQ(paints.OffsetMin().x, inset);
    EXPECT_FLOAT_EQ(paints.OffsetMax().x, -inset);
    EXPECT_FLOAT_EQ(paints.SizeDelta().y, 148);
  }
}

}  // namespace
