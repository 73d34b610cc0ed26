#include "engine/render/view/VirtualCamera.h"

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
  Rig().Framing().screenPosition = {0.5f, 0.25f};
  Step();
  Vec3 seen = Get<Camera>("Camera").WorldToViewport({3, 2, 0});
  EXPECT_NEAR(seen.y, 0.25f, 1e-3f);
  EXPECT_NEAR(seen.x, 0.5f, 1e-3f);
}

TEST_F(VirtualCameraTest, DampingLagsBehindAJumpAndMakesAllButOnePercentUpInItsSeconds) {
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
  RunFor(1);
  EXPECT_NEAR(At().x, 2, 1e-4f);
}

// A zone puts the camera by its game and gives it another target: the view eases over from there.
TEST_F(VirtualCameraTest, AMoveByHandIsWhereItEasesOnFrom) {
  Rig().Framing().SetXDamping(1);
  Get("Camera").SetPosition({-20, 0, -10});
  Step();
  EXPECT_LT(At().x, -15);
  RunFor(1);
  EXPECT_NEAR(At().x, -0.2f, 0.05f);
}

}  // namespace
