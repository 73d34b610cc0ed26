#include "engine/animation/Animator.h"
#include "games/cars/race/HeroAnimation.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A driver whose moves all last long enough to be seen still playing.
class DriverTest : public EngineTest {
 protected:
  DriverTest() {
    LoadYaml(R"(
- name: Driver
  components:
    - Animator:
        machine:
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
    - HeroAnimation
)");
    Step();
  }

  static HeroAnimation& Driver() { return Get<HeroAnimation>("Driver"); }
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
    Driver().Play("Hello");
    Step();
    EXPECT_TRUE(In(busy));
    Driver().PlayAnimOnPaste();
    Step();
    EXPECT_TRUE(In("Wow") || In("Smile"));
  }
  Enter("Idle");
  Driver().PlayStun();
  Step();
  EXPECT_TRUE(In("Stun"));
}

TEST_F(DriverTest, ThePaintMakesTheDriverCoughOrSneezeOnceAtATime) {
  Driver().PlayOnPaintAnim();
  Step();
  bool coughs = In("Cough");
  EXPECT_TRUE(coughs || In("Sneeze"));
  for (int i = 0; i < 20; ++i) {
    Driver().PlayOnPaintAnim();
    Step();
  }
  EXPECT_TRUE(In(coughs ? "Cough" : "Sneeze"));
}

}  // namespace
