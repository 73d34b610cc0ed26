#include "games/boats/voyage/StartButtonBoats.h"

#include "games/boats/ConstantsBoat.h"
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

// The voyage's own start button, as it is shipped.
class ShippedStartButtonTest : public EngineTest {
 protected:
  ShippedStartButtonTest() {
    UseBuiltContent();
    // By its name in its pack: the test packs hold a stand-in under the game's own key.
    LoadScene(ConstantsBoat::BoatsScene);
    button = &Get<StartButtonBoats>("/Ui/Start");
  }
  ~ShippedStartButtonTest() override { StartButtonShared::OnShow.RemoveAll(); }

  // The largest the button grows over that time.
  float LargestOver(float seconds) {
    float largest = 0;
    for (float passed = 0; passed < seconds; passed += 0.1f) {
      RunFor(0.1f);
      largest = std::max(largest, Get("/Ui/Start/Button").LocalScale().x);
    }
    return largest;
  }

  StartButtonBoats* button;
};

TEST_F(ShippedStartButtonTest, ATappedButtonStaysFadedUntilTheReminderBringsItBack) {
  StartButtonBoats::CallOnShowAction();
  EXPECT_GT(LargestOver(1), 0.9f);
  button->StartButtonFade();
  RunFor(0.6f);
  EXPECT_LT(LargestOver(5), 0.01f);
  // Seven still seconds after the fade: the reminder, which fades again when tapped.
  RunFor(2);
  EXPECT_GT(LargestOver(1), 0.9f);
  button->StartButtonFade();
  RunFor(0.6f);
  EXPECT_LT(LargestOver(3), 0.01f);
}

}  // namespace
