/*
 * Checks which of a driver's moves may interrupt which others, by calling HeroAnimation and then
 * asking which animator state is playing. Enter forces a starting state straight through the
 * animator, a HeroAnimation call follows, and after a Step, which lets the change take effect, In
 * reads the result. Where a move has several variants the tests accept each of them. The last two
 * tests look at the lean parameters and at what the cars list does with drivers.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "games/cars/race/HeroAnimation.h"
#include "games/cars/scenes/ScenesManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A driver whose moves all last long enough to be seen still playing.
class DriverTest : public EngineTest {
 protected:
  // Two drivers are built: one at the root with an Animator, which most tests use, and one inside
  // Car that matters only to the cars list test.
  DriverTest() {
    LoadYaml(R"(
- name: Driver
  components:
    - Animator:
        machine:
          parameters: {Speed: bool, SpeedId: int, Final: int}
          states:
            Idle: {seconds: 1, loop: true}
            StopEnter: {seconds: 5}
            Stun: {seconds: 5}
            Cake: {seconds: 5}
            Hello: {seconds: 5}
            Wow: {seconds: 5}
            Smile: {seconds: 5}
            Cough: {seconds: 5}
            Sneeze: {seconds: 5}
            BreathShort: {seconds: 5}
            BadRoad: {seconds: 5}
            Scary1: {seconds: 5}
            Scary2: {seconds: 5}
            Whistles: {seconds: 5}
            Yawns: {seconds: 5}
            JumpOut: {seconds: 5}
    - HeroAnimation
- name: Car
  children: [{name: Seated, components: [HeroAnimation]}]
)");
    Step();
  }

  static HeroAnimation& Driver() { return Get<HeroAnimation>("Driver"); }
  // Goes past HeroAnimation, whose own rules could refuse the move, so that a test can start from
  // whichever state it needs.
  void Enter(const char* state) {
    Get<Animator>("Driver").PlayOnLayer(state, 0);
    Step();
  }
  static bool In(const char* state) { return Driver().CheckCurrentAnimatorStateName(0, state); }
};

TEST_F(DriverTest, ABracedStunnedOrCakedDriverFinishesThatFirstButStillMeetsWhatIsPutOnTheCar) {
  for (const char* busy : {"StopEnter", "Stun", "Cake"}) {
    SCOPED_TRACE(busy);
    Enter(busy);
    Driver().PlayStun();
    // For the Stun pass this is the telling call, since a PlayStun that did get through would
    // leave the driver in Stun as well.
    Driver().Play("Hello");
    Step();
    EXPECT_TRUE(In(busy));
    Driver().PlayAnimOnPaste();
    Step();
    EXPECT_TRUE(In("Wow") || In("Smile"));
  }
  // The counterpart from Idle shows that PlayStun does work, so the refusals above come from the
  // busy state.
  Enter("Idle");
  Driver().PlayStun();
  Step();
  EXPECT_TRUE(In("Stun"));
}

TEST_F(DriverTest, ThePaintMakesTheDriverCoughOrSneezeOnceAtATime) {
  Driver().PlayOnPaintAnim();
  Step();
  // The first pick is remembered because either is allowed; the calls that follow must not swap it
  // for the other.
  bool coughs = In("Cough");
  EXPECT_TRUE(coughs || In("Sneeze"));
  for (int i = 0; i < 20; ++i) {
    Driver().PlayOnPaintAnim();
    Step();
  }
  EXPECT_TRUE(In(coughs ? "Cough" : "Sneeze"));
}

TEST_F(DriverTest, AStunnedDriverIgnoresHelloBracingScaresAndBadRoadsButNotTheRest) {
  const struct {
    const char* what;
    std::function<void()> play;
    // The list drives both checks below: for hello it is empty, so nothing may have played and
    // Stun must go on; for paste, Wow or Smile must play and Stun must be over.
    std::vector<const char*> plays;  // none: ignored
  } cases[] = {
      {"hello", [] { Driver().PlayHello(); }, {}},
      {"brace", [] { Driver().PlayStopEnter(); }, {}},
      {"scare", [] { Driver().PlayScary(-1); }, {}},
      {"bad road", [] { Driver().PlayBadRoad(); }, {}},
      {"paste", [] { Driver().PlayAnimOnPaste(); }, {"Wow", "Smile"}},
      {"wait", [] { Driver().PlayWait(); }, {"Whistles", "Yawns"}},
      {"breath", [] { Driver().PlayBreath(); }, {"BreathShort"}},
  };
  for (const auto& [what, play, plays] : cases) {
    // Stun is entered anew for each case, as the one before may have left it.
    Enter("Stun");
    play();
    Step();
    bool played = std::ranges::any_of(plays, [](const char* state) { return In(state); });
    EXPECT_EQ(played, !plays.empty()) << what;
    EXPECT_EQ(In("Stun"), plays.empty()) << what;
  }
}

TEST_F(DriverTest, BadRoadsScaresAndTheFinishPlayOnlyWhatTheyAreGiven) {
  Driver().PlayBadRoad();
  Step();
  EXPECT_TRUE(In("BadRoad"));
  Enter("Idle");
  // Scares count from zero: 1 plays Scary2, so 2 lies past the last one and leaves the driver
  // idle.
  Driver().PlayScary(2);
  Step();
  EXPECT_TRUE(In("Idle")) << "no third scare";
  Driver().PlayScary(1);
  Step();
  EXPECT_TRUE(In("Scary2"));
  Enter("Cake");
  Driver().PlayBadRoad();
  Step();
  EXPECT_TRUE(In("Cake"));

  // Called while Cake still plays, which held off the bad road just before but doesn't hold off
  // the finish.
  Driver().Final();
  Step();
  EXPECT_TRUE(In("JumpOut"));
  int jump = Get<Animator>("Driver").GetInt("Final");
  EXPECT_GE(jump, 0);
  EXPECT_LE(jump, 3);
}

TEST_F(DriverTest, SpeedingUpAgainChangesNothingNotEvenTheWayOfLeaning) {
  auto& animator = Get<Animator>("Driver");
  for (int i = 0; i < 20; ++i) {
    Driver().SetSpeedUp(true);
    int way = animator.GetInt("SpeedId");
    // 7 is a marker outside the two ways 0 and 1, so a second pick would overwrite it and be
    // noticed.
    animator.SetInt("SpeedId", 7);
    Driver().SetSpeedUp(true);
    Driver().PlayOnSpeedUp();
    EXPECT_EQ(animator.GetInt("SpeedId"), 7);
    EXPECT_TRUE(animator.GetBool("Speed"));
    EXPECT_TRUE(way == 0 || way == 1) << way;
    // Ending the speed-up lets the next round pick a way afresh.
    Driver().SetSpeedUp(false);
    EXPECT_FALSE(animator.GetBool("Speed"));
  }
}

TEST_F(DriverTest, TheCarsListTakesADriverLeftAtTheRootAndLeavesThoseInCars) {
  ScenesManager::OnCarsListLoaded();
  Step();
  EXPECT_FALSE(Exists("Driver"));
  EXPECT_TRUE(Exists("Seated"));
}

}  // namespace
