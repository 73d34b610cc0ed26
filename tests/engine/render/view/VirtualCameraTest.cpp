/*
 * Checks how a virtual camera follows a target: framing distance and screen point, damping, soft
 * zone, offset and confinement to a box. Each fixture loads a scene and steps once, so the camera
 * already stands in place when a test changes something. Tests then move the target or the
 * settings and step again before reading the position.
 */
#include "engine/render/view/VirtualCamera.h"

#include <cmath>
#include <numbers>

#include "support/EngineTest.h"

namespace {

class VirtualCameraTest : public EngineTest {
 protected:
  void SetUp() override {
    LoadYaml(R"(
- name: Target
  position: [0, 0, 0]
- name: Camera
  components:
    - Camera: {orthographic: false, fieldOfView: 60}
    - VirtualCamera:
        follow: /Target
        framing: {screenPosition: [0.5, 0.5], cameraDistance: 10}
        extensions: [{type: CameraOffset}]
)");
    Step();
  }
  static VirtualCamera& Rig() { return Get<VirtualCamera>("Camera"); }
  static Vec3 At() { return Get("Camera").Position(); }
};

TEST_F(VirtualCameraTest, ItStandsItsDistanceInFrontOfTheTargetAndPutsItAtItsScreenPoint) {
  Get("Target").SetPosition({3, 2, 0});
  Step();
  EXPECT_NEAR(At().x, 3, 1e-4f);
  EXPECT_NEAR(At().y, 2, 1e-4f);
  EXPECT_NEAR(At().z, -10, 1e-4f);
  // Moves the target's place on the screen rather than the target, so the result is read in
  // viewport coordinates, from 0 to 1.
  Rig().Framing().screenPosition = {0.5f, 0.25f};
  Step();
  Vec3 seen = Get<Camera>("Camera").WorldToViewport({3, 2, 0});
  EXPECT_NEAR(seen.y, 0.25f, 1e-3f);
  EXPECT_NEAR(seen.x, 0.5f, 1e-3f);
}

TEST_F(VirtualCameraTest, DampingLagsBehindAJumpAndMakesAllButOnePercentUpInItsSeconds) {
  // Damping of 2 seconds leaves 1% of the distance after 2 seconds and so the square root of that,
  // 10%, after one: 9 of 10 units, then 9.9. Y has no damping set and stays put.
  Rig().Framing().SetXDamping(2);
  Get("Target").SetPosition({10, 0, 0});
  RunFor(1);
  EXPECT_NEAR(At().x, 9, 0.05f);
  RunFor(1);
  EXPECT_NEAR(At().x, 9.9f, 0.02f);
  EXPECT_NEAR(At().y, 0, 1e-4f);
}

TEST_F(VirtualCameraTest, TheOffsetShiftsTheViewWithoutFeedingTheDamping) {
  Rig().Framing().SetXDamping(1);
  Rig().Extension<CameraOffset>()->offset = {2, 0, 0};
  Step();
  EXPECT_NEAR(At().x, 2, 1e-4f);
  // If the shifted position were taken as the start of the next damping step, x would drift away
  // from 2 during this second.
  RunFor(1);
  EXPECT_NEAR(At().x, 2, 1e-4f);
}

// A zone puts the camera by its game and gives it another target: the view eases over from there.
TEST_F(VirtualCameraTest, AMoveByHandIsWhereItEasesOnFrom) {
  Rig().Framing().SetXDamping(1);
  Get("Camera").SetPosition({-20, 0, -10});
  Step();
  EXPECT_LT(At().x, -15);
  // One second of damping leaves 1% of the 20 units, hence -0.2.
  RunFor(1);
  EXPECT_NEAR(At().x, -0.2f, 0.05f);
}

// A box 40 wide and 20 high about (0, 5) at the target's depth; at 60 degrees and 10 away the view
// is 11.55 high, 20.5 wide at 16:9.
class ConfinedCameraTest : public EngineTest {
 protected:
  void SetUp() override {
    LoadYaml(R"(
- name: Target
- name: Bounds
  position: [0, 5, 0]
- name: Camera
  components:
    - Camera: {orthographic: false, fieldOfView: 60}
    - VirtualCamera:
        follow: /Target
        framing: {cameraDistance: 10}
        extensions: [{type: CameraOffset}, {type: CameraConfiner, bounds: /Bounds, size: [40, 20]}]
)");
    Step();
  }
  static Vec3 At() { return Get("Camera").Position(); }
  // Half the view's width and height at the target's depth. The angle is fixed at 60 degrees, so
  // this no longer holds once a test changes the field of view.
  static Vec2 HalfView() {
    float half = 10 * std::tan(std::numbers::pi_v<float> / 6);
    return {half * Get<Camera>("Camera").Aspect(), half};
  }
};

TEST_F(ConfinedCameraTest, TheViewNeverShowsBeyondTheBoxWhereverTheTargetGoes) {
  struct Case {
    Vec2 target;
    float x, y;
  };
  Vec2 half = HalfView();
  // The box spans x from -20 to 20 and y from -5 to 15, and the camera's centre must stay half a
  // view inside it. The first target is far enough in to be followed exactly; the others are held
  // on one or both axes.
  for (auto [target, x, y] :
       {Case{{3, 6}, 3, 6}, Case{{0, -30}, 0, -5 + half.y},
        Case{{100, 200}, 20 - half.x, 15 - half.y}, Case{{-100, 6}, -20 + half.x, 6}}) {
    Get("Target").SetPosition(Vec3(target, 0));
    Step();
    EXPECT_NEAR(At().x, x, 1e-3f) << target.x << "," << target.y;
    EXPECT_NEAR(At().y, y, 1e-3f) << target.x << "," << target.y;
  }
  // The lead offset comes first, and is held back too.
  Get("Target").SetPosition({100, 6, 0});
  Get<VirtualCamera>("Camera").Extension<CameraOffset>()->offset = {5, 0, 0};
  Step();
  EXPECT_NEAR(At().x, 20 - half.x, 1e-3f);
}

TEST_F(ConfinedCameraTest, MovingTheBoxMovesTheEdgeAndAViewTooBigForItIsCentred) {
  Get("Target").SetPosition({0, -30, 0});
  Get("Bounds").SetPosition({0, 2, 0});
  Step();
  // The moved box spans y from -8 to 12, so the lower limit moves from -5 to -8.
  EXPECT_NEAR(At().y, -8 + HalfView().y, 1e-3f);
  // Wider than the box's 20: the middle of it.
  Get<VirtualCamera>("Camera").SetFieldOfView(120);
  Step();
  EXPECT_NEAR(At().y, 2, 1e-3f);
  EXPECT_NEAR(At().x, 0, 1e-3f);
}

// A target that outruns the damping stays within the soft zone; a zone of 0 holds it in place.
TEST_F(VirtualCameraTest, TheSoftZoneBoundsHowFarTheDampingLetsTheTargetDrift) {
  Rig().Framing().SetXDamping(5);
  float halfWidth =
      10 * std::tan(30 * std::numbers::pi_v<float> / 180) * Get<Camera>("Camera").Aspect();
  Rig().Framing().softZone = {0.2f, 0.2f};
  Get("Target").SetPosition({20, 0, 0});
  Step();
  // The damping alone would leave the camera far behind, so the zone decides. The target may sit
  // 0.2 of half the view's width off centre: half the width is about 10.26 at 16:9, so the camera
  // ends near 20 - 2.05 = 17.95.
  EXPECT_NEAR(At().x, 20 - 0.2f * halfWidth, 1e-3f);
  Rig().Framing().softZone = {0, 0};
  Get("Target").SetPosition({40, 0, 0});
  Step();
  EXPECT_NEAR(At().x, 40, 1e-3f);
}

}  // namespace
