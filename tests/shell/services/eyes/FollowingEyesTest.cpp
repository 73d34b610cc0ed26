/*
 * Checks where pupils move when the shared HeroFocusPoint, here the Plane, flies about the
 * Playroom. FlyTo moves it and gives the eyes two seconds to settle.
 */
#include "shell/services/eyes/FollowingEyes.h"

#include "shell/services/ShellTest.h"

using namespace Common::EyesStaring;

namespace {

class FollowingEyesTest : public ShellTest {
 protected:
  FollowingEyesTest() {
    LoadScene("Playroom");
    HeroFocusPoint = Get("Plane");
  }
  void FlyTo(Vec3 position) {
    HeroFocusPoint->SetPosition(position);
    RunFor(2);
  }
};

TEST_F(FollowingEyesTest, StaringEyesCopyTheFirstOneUntilTheyGoBlank) {
  Vec3 centre = Get("Starer/Left").Position();
  // Targets are relative to the left eye. A distance of 0.3 moves the pupil 0.15, while 5 moves it
  // no further than 0.2.
  const std::pair<Vec3, Vec3> cases[] = {{{0, -5, 0}, {0, -0.2f, 0}},
                                         {{0.3f, 0, 0}, {0.15f, 0, 0}}};
  for (auto [target, offset] : cases) {
    FlyTo(centre + target);
    EXPECT_THAT(Get("Starer/Left/Pupil").LocalPosition(), IsNear(offset));
    EXPECT_THAT(Get("Starer/Right/Pupil").LocalPosition(), IsNear(offset));
  }
  Get<EyesStaring>("Starer").SetDeadpanLook();
  // The look must still return to the centre after the component is disabled.
  Get<EyesStaring>("Starer").SetEnabled(false);
  RunFor(0.6f);
  EXPECT_EQ(Get("Starer/Right/Pupil").LocalPosition(), Vec3());
}

TEST_F(FollowingEyesTest, AStalkerLooksOnlyWhileSomethingIsNear) {
  FlyTo({-3, 2, 0});
  EXPECT_EQ(Get("Stalker/Left/Pupil").LocalPosition(), Vec3());
  FlyTo({4, 2.3f, 0});
  EXPECT_THAT(Get("Stalker/Left/Pupil").LocalPosition(), IsNear(Vec3(0.2f, 0, 0)));
  // The opposite offsets show that these eyes aim separately, unlike the staring pair.
  EXPECT_THAT(Get("Stalker/Right/Pupil").LocalPosition(), IsNear(Vec3(-0.2f, 0, 0)));
}

}  // namespace
