#include "games/boats/voyage/StartButtonBoats.h"

#include "support/EngineTest.h"

namespace {

using namespace Boats;

class StartButtonTest : public EngineTest {
 protected:
  StartButtonTest() {
    LoadYaml(R"(
- {name: Hub, components: [AnalyticCompositor, Ruzud, EventParams, AppTrackZolt]}
- name: Start
  components: [StartButtonBoats: {startButton: Button}]
  children: [{name: Button}]
)");
    button = &Get<StartButtonBoats>("Start");
    Step();
  }
  ~StartButtonTest() override {
    IslandShared::opened = {};
    BoatFloatShared::Floating = false;
  }

  // Shown once the boat is out, then tapped and faded.
  void Fade() {
    StartButtonBoats::CallOnShowAction();
    EXPECT_TRUE(button->IsShown());
    button->StartButtonFade();
    button->StartButtonDisable();
  }

  StartButtonBoats* button;
};

TEST_F(StartButtonTest, ItShowsWhenTheBoatIsOutAndNotAgainBeforeItsFirstFade) {
  EXPECT_FALSE(button->IsShown());
  StartButtonBoats::CallOnShowAction();
  EXPECT_TRUE(button->IsShown());
  button->StartButtonDisable();
  button->ChangeCanRevealState(true);
  RunFor(20);
  EXPECT_FALSE(button->IsShown());
}

TEST_F(StartButtonTest, StillnessCountsOnlyWhileTheBoatRestsAndAnIslandOpeningStartsItAgain) {
  Fade();
  button->ChangeCanRevealState(true);
  RunFor(6);
  // Pushed by a finger on the sea: the count waits, and goes on from where it was.
  BoatFloatShared::Floating = true;
  RunFor(3);
  BoatFloatShared::Floating = false;
  EXPECT_FALSE(button->IsShown());
  RunFor(1.1f);
  EXPECT_TRUE(button->IsShown());

  button->StartButtonDisable();
  button->ChangeCanRevealState(true);
  RunFor(5);
  IslandShared::onOpenAction();
  RunFor(6);
  EXPECT_FALSE(button->IsShown());
  RunFor(1.1f);
  EXPECT_TRUE(button->IsShown());
}

TEST_F(StartButtonTest, AfterTheFinishItNeverComesBack) {
  Fade();
  button->ChangeCanRevealState(true);
  FinishShared::onFinish();
  RunFor(20);
  EXPECT_FALSE(button->IsShown());
}

}  // namespace
