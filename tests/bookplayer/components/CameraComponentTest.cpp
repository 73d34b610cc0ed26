/*
 * Checks the size a scene's camera takes for the page's orientation, and the way a popup's camera
 * slides in and clips its page. The popup test readies its scenes by hand, opens one, waits for
 * the callback and then looks at the drawn frame. The clip rectangle is a shader global, so it is
 * read after a further step.
 */
#include "bookplayer/components/CameraComponent.h"

#include "bookplayer/BookTest.h"

namespace BookPlayer {
namespace {

using CameraComponentTest = BookRenderTest;

TEST_F(CameraComponentTest, ZoomsOutForAPortraitPageAndBackWhenTheScreenTurns) {
  Open("[{id: 1, camera: false, nodes: [components: {camera: {zoom: 2, orientation: portrait}}]}]");
  Camera& camera = *Find<Scene>(1).sceneCamera->renderCamera;
  EXPECT_NEAR(camera.OrthographicSize(), 29 * 16 / 9.f, 1e-3);
  player->screenOrientationManager->SetOrientation(CameraComponent::ScreenOrientation::Landscape);
  RunFor(0.25f);
  // Half way through the change the size is near the middle of 51.6 and 29, about 40.3.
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
  // Only scene 2 was told to open; the popup's display follows it at a slightly smaller distance.
  EXPECT_NEAR(height(3), height(2) / 1.107f, 2.5f);
  ASSERT_TRUE(RunUntil([&] { return isOpen; }, 0.5f));
  Step();
  EXPECT_THAT(Shader::Globals().GetVector("_PopupClipRect"),
              IsNear(Vec4(-0.6214, -0.8286, 0.6214, 0.8286)));
  Image frame = Frame();
  // The right edge lies at (1 + 0.6214) / 2 * 1280, about pixel 1038, between the two points
  // looked at.
  EXPECT_THAT(frame.At(1030, 360), IsColor(Color{1, 0, 0, 1}));
  EXPECT_THAT(frame.At(1045, 360), testing::Not(IsColor(Color{1, 0, 0, 1})));
}

}  // namespace
}  // namespace BookPlayer
