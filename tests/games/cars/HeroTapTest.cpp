/*
 * Checks when a menu hero may start a move, and how its waiting animation repeats. Each test puts
 * the animator into a known state or switches waiting on, lets time pass and reads the name of the
 * current state.
 */
#include "engine/animation/Animator.h"
#include "games/cars/heroes/HeroTap.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A menu hero whose moves last long enough to be seen still playing; only "Idle" and "Rest" are
// tagged as waiting.
class HeroTapTest : public EngineTest {
 protected:
  HeroTapTest() {
    LoadYaml(R"(
- name: Hero
  components:
    - Animator:
        machine:
          states:
            Idle: {seconds: 1, loop: true, tag: Idle}
            Rest: {seconds: 1, loop: true, tag: Idle}
            No: {seconds: 5}
            Laughing: {seconds: 5}
            Jump: {seconds: 5}
            LookUp: {seconds: 2, then: Idle}
            LookUp3: {seconds: 2, then: Idle}
            LookUp4x3: {seconds: 2, then: Idle}
    - Cars.HeroTap
)");
    Step();
  }

  static HeroTap& Hero() { return Get<HeroTap>("Hero"); }
  static bool In(const char* state) { return Get<Animator>("Hero").CurrentState(0).IsName(state); }
  void Enter(const char* state) {
    Get<Animator>("Hero").Play(state);
    Step();
  }
};

TEST_F(HeroTapTest, AMoveStartsOnlyFromAnIdleTaggedState) {
  Enter("Rest");
  Hero().PlayAnimation();
  Step();
  EXPECT_TRUE(In("No"));
  Hero().PlayRandom();
  Step();
  // No lasts 5 seconds and carries no tag, so the random move asked for meanwhile is dropped.
  EXPECT_TRUE(In("No"));
  Enter("Idle");
  Hero().PlayRandom();
  Step();
  EXPECT_TRUE(In("Laughing") || In("Jump"));
}

TEST_F(HeroTapTest, AWaitingHeroLooksUpAtOnceAndAgainUntilSwitchedOff) {
  Hero().SwitchWaiterAnimation(true);
  // Switching on twice must not need switching off twice: the single call below has to end it.
  Hero().SwitchWaiterAnimation(true);
  Step();
  EXPECT_TRUE(In("LookUp") || In("LookUp3"));
  RunFor(3);
  EXPECT_TRUE(In("Idle"));
  RunFor(4);
  // About 7 seconds have passed and a look lasts 2, so this one began after the fifth second and
  // cannot be the first.
  EXPECT_TRUE(In("LookUp") || In("LookUp3"));

  Hero().SwitchWaiterAnimation(false);
  RunFor(3);
  RunFor(7);
  EXPECT_TRUE(In("Idle"));
}

}  // namespace
