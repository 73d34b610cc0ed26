/*
 * Checks eyes that follow a finger, driven by signals on a shared channel and read back from the
 * scene. One test sends finger positions and measures the step of the point the pupil follows; the
 * others switch watching on and off and read the weight and the enabled flag of the pupil's
 * constraint as it fades.
 */
#include "games/cooking/characters/WatchingEyes.h"
#include "games/cooking/navigation/MiniGamesChannel.h"
#include "support/EngineTest.h"

namespace {

using namespace Cooking;
using VezodOdod::SimpleIoC::Modules::Signals::Bus;

// Two characters who follow a strawberry: the raccoon's eyes hear the channel, the cat's are let
// by its states. Both have an ellipse of 0.1 across and eccentricity 0.6, so 0.08 up and down.
class WatchingEyesTest : public EngineTest {
 protected:
  WatchingEyesTest() {
    LoadScene("kitchen/Watching");
    Step();
  }
  static void Enable() { Bus::GetSignal<WatchingEyesChannel::OnEnableWatch>().Dispatch(); }
  static void Disable() { Bus::GetSignal<WatchingEyesChannel::OnDisableWatch>().Dispatch(); }
  static PositionConstraint& Pupil(std::string_view who) {
    return Get<PositionConstraint>(std::string(who) + "/Body/Head/EyeL/Pupil");
  }
};

TEST_F(WatchingEyesTest, PupilsStepTowardsTheEllipsePointInTheFingersDirection) {
  SceneObject& eye = Get("/Raccoon/Body/Head/EyeL");
  SceneObject& point = Get("/Raccoon/Body/Head/EyeL/Point");
  Vec3 centre = eye.Position();
  // The part of the way that one dispatch covers, a sixth. With the finger at (3, 0) the goal is
  // 0.1 to the right, so the point ends about 0.0167 from the centre.
  const float share = 10.f / 60;
  struct Case {
    Vec2 offset, goal;
  } cases[] = {
      {{3, 0}, {0.1f, 0}}, {{0, 2}, {0, 0.08f}}, {{0, -2}, {0, -0.08f}}, {{-5, 0}, {-0.1f, 0}}};
  for (const Case& c : cases) {
    // Back to the centre for each case, or the steps would add up. The depth of 0.5 is there to
    // show that a step sets z to 0.
    point.SetPosition(centre + Vec3(0, 0, 0.5f));
    Bus::GetSignal<WatchingEyesChannel::OnWatch>().Dispatch(Vec2(centre) + c.offset);
    Vec3 at = point.Position();
    EXPECT_NEAR(at.x, centre.x + c.goal.x * share, 1e-4f) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(at.y, centre.y + c.goal.y * share, 1e-4f) << c.offset.x << "," << c.offset.y;
    EXPECT_EQ(at.z, 0);
  }
}

TEST_F(WatchingEyesTest, AnEnableDuringTheFadeOutStopsItSoTheEyesStayOn) {
  EXPECT_FALSE(Pupil("/Raccoon").IsEnabled());
  Enable();
  RunFor(0.6f);
  EXPECT_TRUE(Pupil("/Raccoon").IsEnabled());
  EXPECT_FLOAT_EQ(Pupil("/Raccoon").Weight(), 1);
  Disable();
  // Less than the fade takes, so the weight is caught between 1 and 0 with the constraint still
  // enabled.
  RunFor(0.25f);
  float half = Pupil("/Raccoon").Weight();
  EXPECT_GT(half, 0);
  EXPECT_LT(half, 1);
  EXPECT_TRUE(Pupil("/Raccoon").IsEnabled());
  Enable();
  // Long enough for the fade-out to have finished and switched the pupils off, had the enable not
  // stopped it.
  RunFor(1);
  EXPECT_TRUE(Pupil("/Raccoon").IsEnabled());
  EXPECT_FLOAT_EQ(Pupil("/Raccoon").Weight(), 1);
  Disable();
  RunFor(0.6f);
  EXPECT_FALSE(Pupil("/Raccoon").IsEnabled());
  EXPECT_FLOAT_EQ(Pupil("/Raccoon").Weight(), 0);
}

TEST_F(WatchingEyesTest, TheWayBackToTheMenuRestsEveryPairOfEyes) {
  Enable();
  RunFor(0.6f);
  ASSERT_FLOAT_EQ(Pupil("/Cat").Weight(), 1);
  // No disable is sent here; the return signal alone must rest both characters, whichever way
  // their eyes are switched on.
  Bus::GetSignal<MiniGamesChannel::ReturnBeganSignal>().Dispatch();
  RunFor(0.6f);
  for (auto who : {"/Raccoon", "/Cat"}) {
    EXPECT_FALSE(Pupil(who).IsEnabled()) << who;
    EXPECT_FLOAT_EQ(Pupil(who).Weight(), 0) << who;
  }
}

TEST_F(WatchingEyesTest, StatesThatForbidWatchingOnlyRememberTheEnable) {
  WatchingEyesStates& states = Get<WatchingEyesStates>("/Cat");
  states.SetWatchStateFalse();
  Enable();
  RunFor(0.6f);
  EXPECT_FALSE(Pupil("/Cat").IsEnabled());
  EXPECT_TRUE(Pupil("/Raccoon").IsEnabled());
  // Permission alone does not open the eyes. The enable that came while watching was forbidden
  // takes effect only with UpdateState.
  states.SetWatchStateTrue();
  RunFor(0.6f);
  EXPECT_FALSE(Pupil("/Cat").IsEnabled());
  states.UpdateState();
  RunFor(0.6f);
  EXPECT_TRUE(Pupil("/Cat").IsEnabled());
  EXPECT_FLOAT_EQ(Pupil("/Cat").Weight(), 1);
}

}  // namespace
