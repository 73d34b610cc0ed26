/*
 * Checks the camera's size on a turned screen, the sliding in of a popup with its display, and the
 * popup window's size on screens of several shapes. Popup scenes are readied in a fixed order,
 * children first, then playing, then active, before their camera opens them. The window is checked
 * twice over, as the clip rectangle given to the shaders and as pixels in the frame.
 */
#include "bookplayer/components/camera/CameraComponent.h"

#include "bookplayer/BookTest.h"

namespace BookPlayer {
namespace {

using CameraComponentTest = BookRenderTest;

TEST_F(CameraComponentTest, ZoomsOutForAPortraitPageAndBackWhenTheScreenTurns) {
  Open("[{id: 1, camera: false, nodes: [components: {camera: {zoom: 2, orientation: portrait}}]}]");
  Camera& camera = *Find<Scene>(1).sceneCamera->renderCamera;
  // A portrait page is seen from 16 / 9 times as far, 29 * 16 / 9 = 51.6, and returns to 29 on a
  // landscape screen.
  EXPECT_NEAR(camera.OrthographicSize(), 29 * 16 / 9.f, 1e-3);
  player->screenOrientationManager->SetOrientation(CameraComponent::ScreenOrientation::Landscape);
  RunFor(0.25f);
  EXPECT_NEAR(camera.OrthographicSize(), 40, 3);
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 29);
}

TEST_F(CameraComponentTest, APopupSlidesInWithItsHudAndIsClippedToItsWindow) {
  Open(R"([{id: 1}, {id: 3, type: hud_popup},
           {id: 2, type: popup, nodes: [{box: [99, 99], color: "#ff0000"}]}])");
  for (int id : {2, 3}) {
    Find<Scene>(id).InitChildren();
    Find<Scene>(id).PreparePlaying();
    Find<Scene>(id).Object().SetActive(true);
  }
  auto height = [&](int id) {
    return Find<Scene>(id).sceneCamera->renderCamera->Object().LocalPosition().y;
  };
  bool isOpen = false;
  Find<Scene>(2).sceneCamera->OpenPopup({this, [&] { isOpen = true; }});
  RunFor(0.1f);
  EXPECT_LT(height(2), -5);
  EXPECT_NEAR(height(3), height(2) / 1.107f, 2.5f);
  ASSERT_TRUE(RunUntil([&] { return isOpen; }, 0.5f));
  Step();
  // The rectangle runs from -1 to 1 across the screen. On 1280 by 720 it is about 795 by 597
  // pixels, a 4:3 window.
  EXPECT_THAT(Shader::Globals().GetVector("_PopupClipRect"),
              IsNear(Vec4(-0.6214, -0.8286, 0.6214, 0.8286)));
  Image frame = Frame();
  EXPECT_THAT(frame.At(1030, 360), IsColor(Color{1, 0, 0, 1}));
  EXPECT_THAT(frame.At(1045, 360), testing::Not(IsColor(Color{1, 0, 0, 1})));
}

// On a narrow screen the window shrinks so that the page's corner buttons, which reach 0.18 of the
// screen's height in from its sides, stay clear of it; on wider ones it keeps its full height.
TEST_F(CameraComponentTest, APopupWindowKeepsClearOfThePagesCornerButtons) {
  Open(R"([{id: 1}, {id: 2, type: popup, nodes: [{box: [99, 99], color: "#ff0000"}]}])");
  // At 1024 by 768 the full height of 0.8286 would leave a 4:3 window some 88 pixels at each side,
  // while the buttons need 0.18 * 768 = 138. At 0.7295 it leaves just over 138.
  for (auto [size, height] : {std::pair(Vec2Int(1024, 768), 0.7295f),
                              {Vec2Int(1280, 720), 0.8286f},
                              {Vec2Int(1560, 720), 0.8286f}}) {
    Screen::Resize(size);
    Scene& popup = Find<Scene>(2);
    popup.InitChildren();
    popup.PreparePlaying();
    popup.Object().SetActive(true);
    bool isOpen = false;
    popup.sceneCamera->OpenPopup({this, [&] { isOpen = true; }});
    ASSERT_TRUE(RunUntil([&] { return isOpen; }, 1));
    Step();
    Vec4 clip = Shader::Globals().GetVector("_PopupClipRect");
    EXPECT_NEAR(clip.w, height, 1e-3) << size.x;
    // Turns the left edge into pixels: -0.6214 on a width of 1280 gives 0.3786 / 2 * 1280, about
    // 242.
    float sideRoom = (1 + clip.x) / 2 * float(size.x);
    EXPECT_GE(sideRoom, 0.18f * float(size.y) - 1) << size.x;
    // The red box is cut at the window's left edge.
    Image frame = Frame();
    int y = size.y / 2, edge = int(sideRoom);
    EXPECT_THAT(frame.At(edge + 3, y), IsColor(Color{1, 0, 0, 1})) << size.x;
    EXPECT_THAT(frame.At(edge - 3, y), testing::Not(IsColor(Color{1, 0, 0, 1}))) << size.x;
    // The same scene serves all three sizes, so it has to slide out and be switched off before the
    // next round readies it again.
    popup.sceneCamera->HidePopup();
    RunFor(1);
    popup.Object().SetActive(false);
  }
}

}  // namespace
}  // namespace BookPlayer
