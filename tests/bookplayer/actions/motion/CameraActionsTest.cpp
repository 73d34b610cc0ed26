/*
 * Opens a page with a camera zone and a camera move, drives it by finger or by Invoke, and reads
 * where the camera ends up. Fired() hands over the events logged since its last call, so each
 * expectation names only what is new.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/components/camera/CameraComponent.h"

namespace BookPlayer {
namespace {

using CameraActionsTest = BookTest;

// A page whose camera may roam a zone of 60 by 35 units, a little more than it sees.
constexpr char Roaming[] = R"(
  - id: 1
    camera: false
    nodes:
      - {id: 5, position: [0, 0, -20], components: {camera: {}}}
      - {id: 10, scale: [6, 3.5, 1], components: {tapzone: {}}}
    actions:
      - {id: 2, type: CameraZone, object: 10, autostart: true}
      - {id: 3, type: Camera, object: 5, target_vector: [4, 1, -20], target_zoom: 2, time: 0.5,
         ease_type: easeOut, ease_function: Circ, watch: [Start, Complete]})";

TEST_F(CameraActionsTest, AZoneLetsTheFingerMoveTheCameraButNeverShowBeyondIt) {
  Open(Roaming);
  SceneObject& camera = Find(5).Object();
  Vec2 middle(640, 360);
  Drag(middle, middle + Vec2(-100, 0), 0.3f);
  EXPECT_GT(camera.Position().x, 1.f);
  // Two long drags push well past the corner, so the upper and lower limits below prove the clamp
  // and the near checks prove that the edge is reached.
  Drag(middle, middle + Vec2(-600, 600), 0.3f);
  Drag(middle, middle + Vec2(-600, 600), 0.3f);
  Ref<Camera> view = Find(5).cameraComponent->renderCamera;
  // The camera stands at z = -20, so a depth of 20 reads the view's corners at z = 0, where the
  // zone ends at x = 30 and y = -17.5.
  Vec3 low = view->ViewportToWorld({0, 0, 20}), high = view->ViewportToWorld({1, 1, 20});
  EXPECT_LE(high.x, 30.01f);
  EXPECT_GE(low.y, -17.51f);
  EXPECT_NEAR(high.x, 30, 0.05f);
  EXPECT_NEAR(low.y, -17.5f, 0.05f);
}

TEST_F(CameraActionsTest, ACameraGoesToItsPlaceAndZoomAndCompletes) {
  Open(Roaming);
  Invoke(3);
  EXPECT_EQ(Fired(), "3.Start");
  RunFor(0.6f);
  EXPECT_EQ(Fired(), "3.Complete");
  EXPECT_THAT(Find(5).Object().LocalPosition(), IsNear(Vec3(4, 1, -20)));
  EXPECT_NEAR(Find(5).cameraComponent->Zoom(), 2, 1e-3f);
}

}  // namespace
}  // namespace BookPlayer
