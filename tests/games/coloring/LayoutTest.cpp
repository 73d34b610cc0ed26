/*
 * Checks how a coloring screen adapts to its display: the class of the screen's shape picks the
 * frame's scale, the insets of the buttons and the layout of the row, and cameras are handed to
 * the canvases that draw through them. Where the size matters, the screen is resized first and a
 * scene is loaded after it. A component's method is then called by hand, and the transforms or
 * camera pointers it leaves are read back. The screen's size and the ScreenRatio instance are
 * static state, so a test sets the size it relies on.
 */
#include "engine/canvas/Canvas.h"
#include "engine/device/Device.h"
#include "engine/physics/colliders/Collider.h"
#include "games/coloring/layout/CameraHandOver.h"
#include "games/coloring/layout/ContentTuner.h"
#include "games/coloring/layout/Layout.h"
#include "support/EngineTest.h"

using namespace Coloring;

namespace {

class LayoutTest : public EngineTest {};

TEST_F(LayoutTest, EachShapeOfScreenGetsTheFrameAndInsetsOfItsClass) {
  using enum RatioType;
  // Width over height is about 2.17, 1.78, 1.7 and 1.33 here. The two in the middle both count as
  // HD, so a class covers a range of ratios and not one exact value. The scene lists its entries
  // in another order than this loop, which shows that they are found by ratioType.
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
    // This stops the test at once, since with a wrong class the numbers below would be held
    // against another class's entry.
    ASSERT_EQ(ScreenRatio::Instance()->Type(), ratio);
    Get<UIColoringConfigure>("Screen").Configure();
    EXPECT_FLOAT_EQ(Get("Frame").LocalScale().x, scale);
    auto& paints = Get<RectTransform>("Paints");
    // Offsets are measured from the stretched anchors, so an inset of 120 reads as 120 at the left
    // and -120 at the right. The height of 148 comes from the scene and has to survive the change
    // of width.
    EXPECT_FLOAT_EQ(paints.OffsetMin().x, inset);
    EXPECT_FLOAT_EQ(paints.OffsetMax().x, -inset);
    EXPECT_FLOAT_EQ(paints.SizeDelta().y, 148);
  }
}

// The row's content spans the class's borders as the camera shows them, and starts at the class's
// start; the camera comes to the tuner and the canvas from the screen's setter.
TEST_F(LayoutTest, TheRowIsSizedAndPlacedForItsClassThroughTheHandedCamera) {
  using enum RatioType;
  for (auto [size, ratio, left, right, start] :
       {std::tuple(Vec2Int(2340, 1080), HD_PLUS, -8.f, 8.f, 4.f),
        {{1920, 1080}, HD, -6.f, 6.f, 3.f},
        {{2048, 1536}, VGA, -4.f, 4.f, 2.f}}) {
    SCOPED_TRACE(size.x);
    Screen::Resize(size);
    LoadYaml(R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {size: 5}, ScreenRatio]
- name: Screen
  components:
    - CameraSetter: {cameraSetter: [Canvas/Row, Canvas]}
  children:
    - name: Canvas
      components: [Canvas: {mode: Camera}, CanvasCameraReceiver: {canvas: [.]}]
      children:
        - name: Row
          components:
            - RectTransform: {anchor: Stretch}
            - BoxCollider: {size: 1}
            - ContentTuner:
                scrollContent: Content
                targetObject: /Tiles
                collider2D: .
                contentPosition: [30, 0, -1]
                contentTunerData:
                  type: ContentTunerData
                  contentTunerDataItems:
                    - {screenType: VGA, startPosition: [2, 0], leftBorder: [-4, 0], rightBorder: [4, 0]}
                    - {screenType: HD, startPosition: [3, 0], leftBorder: [-6, 0], rightBorder: [6, 0]}
                    - {screenType: HD_PLUS, startPosition: [4, 0], leftBorder: [-8, 0], rightBorder: [8, 0]}
          children:
            - {name: Content, components: [RectTransform: {anchor: StretchLeft, pivot: [0, 0.5], size: [100, 0]}]}
- name: Tiles
)");
    ASSERT_EQ(ScreenRatio::Instance()->Type(), ratio);
    // Set has to come before ConfigureContent, which needs the camera to turn borders in the world
    // into sizes on the canvas.
    Get<CameraSetter>("Screen").Set();
    EXPECT_EQ(Get<Canvas>("Canvas").GetCamera(), &Get<Camera>("Camera"));
    Get<ContentTuner>("Row").ConfigureContent();

    auto& content = Get<RectTransform>("Content");
    // The camera shows 10 units of height, twice its size of 5, so at 1080 pixels a unit is 108
    // pixels before the canvas's scale is divided out. At a scale factor of 1, the HD_PLUS
    // borders, 16 units apart, make the content 1728 wide.
    float pixelsPerUnit = size.y / 10.f / Get<Canvas>("Canvas").ScaleFactor();
    EXPECT_NEAR(content.SizeDelta().x, (right - left) * pixelsPerUnit, 0.5f);
    EXPECT_FLOAT_EQ(content.SizeDelta().y, 0);
    // The pivot is on the content's left edge, so this is where the row begins: a start of 4 puts
    // that edge at -4.
    EXPECT_NEAR(content.Object().Position().x, -start, 1e-3f);
    // Tiles is loaded outside the canvas and moves under the content, where contentPosition
    // becomes its local position.
    EXPECT_EQ(Get("Tiles").Parent(), &content.Object());
    EXPECT_THAT(Get("Tiles").LocalPosition(), IsNear(Vec3(30, 0, -1), 1e-4f));
    // The collider grows from 1 to the whole stretched row, which measures as many units as the
    // screen has pixels.
    EXPECT_THAT(Get<BoxCollider>("Row").Size(), IsNear(Vec2(size), 1e-3f));
  }
}

// While it lives, the camera named in the scene is taken before the one tagged MainCamera. The
// setter chooses anew at a later Set, so one that has lost its camera still finds another.
TEST_F(LayoutTest, ACameraThatIsGoneGivesWayToTheMainOne) {
  LoadYaml(R"(
- {name: Main, tag: MainCamera, components: [Camera]}
- {name: Other, components: [Camera]}
- name: Screen
  components: [CameraSetter: {cameraSetter: [Canvas], camera: /Other}]
  children: [{name: Canvas, components: [Canvas: {mode: Camera}, CanvasCameraReceiver: {canvas: [.]}]}]
)");
  auto& setter = Get<CameraSetter>("Screen");
  setter.Set();
  EXPECT_EQ(Get<Canvas>("Canvas").GetCamera(), &Get<Camera>("Other"));
  Get("Other").Destroy();
  // The step lets the destruction take effect before the setter looks at its camera again.
  Step();
  setter.Set();
  EXPECT_EQ(Get<Canvas>("Canvas").GetCamera(), &Get<Camera>("Main"));
}

// The scene's one camera has no MainCamera tag and starts disabled. A failed search logs a message
// and leaves the canvas without a camera; once the camera is enabled, the same call finds it, tag
// or no tag.
TEST_F(LayoutTest, AnOverlayKeepsItsCanvasWhenThereIsNoMainCamera) {
  LoadYaml(R"(
- {name: Overlay, components: [Canvas: {mode: Camera}, CameraSetterToCanvas]}
- {name: Camera, components: [Camera: {enabled: false}]}
)");
  auto& canvas = Get<Canvas>("Overlay");
  Get<CameraSetterToCanvas>("Overlay").SetMainCamera();
  Step();
  EXPECT_FALSE(canvas.GetCamera());
  EXPECT_THAT(LogText(), testing::HasSubstr("Can't find camera component in CameraSetterToCanvas"));

  Get<Camera>("Camera").SetEnabled(true);
  Get<CameraSetterToCanvas>("Overlay").SetMainCamera();
  EXPECT_EQ(canvas.GetCamera(), &Get<Camera>("Camera"));
}

TEST_F(LayoutTest, BordersGiveTheScreenAndItsSafeAreaInTheWorld) {
  Screen::Resize({1280, 720});
  Screen::SetSafeArea({72, 36, 1136, 648});
  LoadYaml(
      R"(- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [Camera: {size: 5}]})");
  CameraBorders borders;
  const CameraCorners& screen = borders.GetCameraRect();
  // Half the height is 5 units, so half the width is 5 * 1280 / 720, about 8.89.
  float halfWidth = 5 * 1280 / 720.f;
  EXPECT_THAT(screen.LeftBottom, IsNear(Vec2(-halfWidth, -5), 1e-4f));
  EXPECT_THAT(screen.LeftTop, IsNear(Vec2(-halfWidth, 5), 1e-4f));
  EXPECT_THAT(screen.RightBottom, IsNear(Vec2(halfWidth, -5), 1e-4f));
  EXPECT_THAT(screen.RightTop, IsNear(Vec2(halfWidth, 5), 1e-4f));
  // 72 pixels are a unit.
  const CameraCorners& safe = borders.GetSafeAreaRect();
  // The safe area starts 72 pixels in and 36 up, so its corner is at -8.89 + 1 and -5 + 0.5. Its
  // 648 pixels of height are 9 units, which puts the top at 4.5, and its right edge comes to about
  // 7.89.
  EXPECT_THAT(safe.LeftBottom, IsNear(Vec2(-halfWidth + 1, -4.5f), 1e-4f));
  EXPECT_THAT(safe.RightTop, IsNear(Vec2(-halfWidth + 1 + 1136 / 72.f, 4.5f), 1e-4f));
}

}  // namespace
