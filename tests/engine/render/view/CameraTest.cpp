/*
 * Checks the camera's geometry against numbers worked out by hand: conversions between world and
 * screen, fitting to screen shapes, the screen rectangles of renderers, blank captures and the
 * lifetime of a trail. The fixture sets a 200 by 100 screen, so a camera of size 5 shows 20 by 10
 * units at 10 pixels to a unit.
 */
#include "engine/render/view/Camera.h"

#include "engine/render/Graphics.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "support/EngineTest.h"

namespace {

// None of this has a window.
class CameraTest : public EngineTest {
 protected:
  CameraTest() { Screen::Resize({200, 100}); }
};

TEST_F(CameraTest, ConvertsPointsAsItDrawsThem) {
  LoadYaml(R"(
    - {name: Flat, position: [1, 2, -10], components: [Camera: {size: 5}]}
    - {name: Deep, position: [1, 2, -5], components: [Camera: {orthographic: false, fieldOfView: 90}]}
  )");
  // Both cameras see the plane z = 0 alike: at 90 degrees and 5 units away, half the view's height
  // is 5 * tan(45°) = 5, the same as the flat camera's size. The point lies 5 right of and 2 above
  // the camera, so it lands at (100 + 50, 50 + 20).
  for (const char* name : {"Flat", "Deep"}) {
    SCOPED_TRACE(name);
    Camera& camera = Get<Camera>(name);
    Vec3 point(6, 4, 0);
    EXPECT_THAT(Vec2(camera.WorldToScreen(point)), IsNear(Vec2(150, 70)));
    EXPECT_THAT(camera.VisibleRect().Min(), IsNear(Vec2(-9, -3)));

    // With the camera tilted there are no hand-made numbers, so the conversions are checked
    // against each other. ScreenToPlane can return the point because the point has z = 0.
    camera.Object().SetAngles({10, 20, 30});
    Vec3 screen = camera.WorldToScreen(point);
    EXPECT_THAT(camera.GetView().ToPixels({point, point}).Min(), IsNear(Vec2(screen)));
    EXPECT_THAT(camera.ScreenToWorld(screen), IsNear(point));
    EXPECT_THAT(camera.ScreenToPlane(screen), IsNear(point));
  }
}

TEST_F(CameraTest, ASceneFitsScreensOfAnyShape) {
  LoadYaml(R"(
    - {name: Home, components: [ScreenAnchor: {anchor: [0, 1], offset: [1, -1]}]}
    - {name: Sky, scale: 2, components: [SpriteRenderer: {sprite: white}, CoverView: {align: [0.5, 0]}]}
    - {name: Camera, position: [0, 0, -10], components: [Camera: {size: 5, minimumWidth: 16}]}
  )");
  // At 1560x720, size 5 already gives a half width of 10.83, more than the 8 that minimumWidth
  // asks for. At 1024x768 it would give only 6.67, so the half height grows to 8 / (4 / 3) = 6.
  for (auto [screen, half] :
       {std::pair{Vec2Int(1560, 720), Vec2(10.8333f, 5)}, {{1024, 768}, {8, 6}}}) {
    Screen::Resize(screen);
    Step();
    EXPECT_THAT(Get("Home").Position(), IsNear(Vec3(1 - half.x, half.y - 1, 0)));
    Bounds sky = Get<Renderer>("Sky").WorldBounds();
    EXPECT_THAT(Vec2(sky.min), IsNear(-half, 0.05f));
    // The square sprite takes the view's larger side, its width, for both sides. Aligned to the
    // bottom, it reaches past the top.
    EXPECT_THAT(Vec2(sky.Size()), IsNear(Vec2(2 * half.x), 0.1f));
  }

  Get("Home").SetPosition({});
  Step();
  EXPECT_EQ(Get("Home").Position(), Vec3()) << "An anchor leaves a moved object alone";
}

TEST_F(CameraTest, TellsWhereARendererIsOnTheScreen) {
  LoadYaml(R"(
    - {name: Camera, position: [0, 0, -10], components: [Camera: {size: 5, layers: [Default]}]}
    - {name: AtEdge, position: [10, 0], components: [SpriteRenderer: {sprite: white, size: 2}]}
    - {name: Outside, position: [12, 0], components: [SpriteRenderer: {sprite: white}]}
    - {name: Behind, position: [0, 0, -11], components: [SpriteRenderer: {sprite: white}]}
    - {name: Faded, components: [SpriteRenderer: {sprite: white, color: "#ffffff00"}]}
    - {name: OtherLayer, layer: UI, components: [SpriteRenderer: {sprite: white}]}
  )");
  Rect rect = Get<Renderer>("AtEdge").ScreenRect().value();
  // The sprite spans x from 9 to 11 but the view ends at 10, so the rectangle is cut to pixels 190
  // to 200.
  EXPECT_THAT(Vec4(rect.Min(), rect.Size()), IsNear(Vec4(190, 40, 10, 20)));
  for (const char* name : {"Outside", "Behind", "Faded", "OtherLayer"}) {
    EXPECT_FALSE(Get<Renderer>(name).ScreenRect()) << name;
  }
}

TEST_F(CameraTest, CapturesBlankPicturesWithoutAWindow) {
  LoadYaml("[{name: Camera, components: [Camera: {}]}]");
  EXPECT_EQ(Get<Camera>("Camera").Capture({9, 7}).Size(), Vec2Int(9, 7));
  EXPECT_EQ(Graphics::CaptureScreen().Size(), Vec2Int(200, 100));
}

TEST_F(CameraTest, ATrailRunsOutBehindItsObject) {
  // Width 0 keeps the trail's bounds on its points, so min.x is exactly the oldest point left. The
  // expected 60 - 30 = 30 means that a point 30 steps old is still within 0.51 seconds and one 31
  // steps old is not.
  LoadYaml("[{name: Comet, components: [TrailRenderer: {seconds: 0.51, width: 0}]}]");
  for (int x = 1; x <= 60; ++x) {
    Get("Comet").SetPosition({x, 0, 0});
    Step();
  }
  TrailRenderer& trail = Get<TrailRenderer>("Comet");
  EXPECT_EQ(trail.WorldBounds().min.x, 30);

  // Gives the trail a visible width, so that it can turn blank only by running out.
  trail.SetWidth(1);
  trail.SetEmitting(false);
  EXPECT_FALSE(trail.IsBlank());
  RunFor(0.6f);
  EXPECT_TRUE(trail.IsBlank());
}

}  // namespace
