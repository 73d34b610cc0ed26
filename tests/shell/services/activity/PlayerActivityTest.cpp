/*
 * Checks when the player counts as active, released or idle, by writing the three signals into one
 * string as "down", "up" and "idle". ToldWithin lets time pass, then hands over and clears that
 * string, so each expectation covers just its own stretch of time.
 */
#include "shell/services/activity/PlayerActivity.h"

#include "support/EngineTest.h"

using namespace Common::PlayerActivity;

namespace {

class PlayerActivityTest : public EngineTest {
 protected:
  PlayerActivityTest() {
    Signals::Get<PlayerActivitySignal>().AddListener(this, [this] { _told += "down "; });
    Signals::Get<PlayerInactivitySignal>().AddListener(this, [this] { _told += "up "; });
    Signals::Get<PlayerLongInactivitySignal>().AddListener(this, [this] { _told += "idle "; });
  }
  std::string ToldWithin(float seconds) {
    RunFor(seconds);
    return std::exchange(_told, "");
  }

 private:
  std::string _told;
};

TEST_F(PlayerActivityTest, CountsThePauseFromTheLastFingersRelease) {
  LoadYaml("- {name: Idle, components: [PlayerActivity]}");
  // Idleness is told about every 10 seconds, thus twice in 25.
  EXPECT_EQ(ToldWithin(25), "idle idle ");
  Press({10, 10});
  Press({50, 50}, 1);
  Release({10, 10});
  // The second finger brings no second "down", and while it stays down neither "up" nor "idle"
  // comes, even in 30 seconds.
  EXPECT_EQ(ToldWithin(30), "down ");
  Release({50, 50}, 1);
  EXPECT_EQ(ToldWithin(9.8f), "up ");
  EXPECT_EQ(ToldWithin(0.4f), "idle ");
}

TEST_F(PlayerActivityTest, CanWaitForTheSignalToStart) {
  LoadYaml("- {name: Idle, components: [PlayerActivity: {canTimerTick: false}]}");
  Tap({10, 10});
  EXPECT_EQ(ToldWithin(15), "");
  Signals::Get<EnablePlayerActivityTimerSignal>().Dispatch();
  // The 15 seconds before the signal do not count; the wait starts with it.
  EXPECT_EQ(ToldWithin(9.8f), "");
  EXPECT_EQ(ToldWithin(0.4f), "idle ");
}

}  // namespace
