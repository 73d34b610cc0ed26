/*
 * Checks a friend's boat that appears behind the player's, overtakes it, greets and sails off. The
 * fixture sets the shared BoatDrag instance before it spawns the friend, and the tests follow the
 * friend's lead over the boat.
 */
#include "games/boats/sea/CompanionBoat.h"

#include "core/signals/SceneTransition.h"
#include "games/boats/boat/BoatDrag.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

class CompanionBoatTest : public EngineTest {
 protected:
  CompanionBoatTest() {
    LoadYaml(R"(
- name: Boat
  tag: Boat
  components: [Body: {gravityScale: 0}, BoatDrag]
- {name: Spawner, components: [GenerateBoat: {boats: [/Friend]}]}
- name: Friend
  position: [0, -50]
  components: [CharacterOnBoat]
  children:
    - {name: Face, components: [Animator: {machine: {parameters: {Greet: trigger}, states: {Sail: {}}}}]}
)");
    // The instance is static and outlives the fixture, so the destructor clears it for the next
    // test.
    BoatDrag::instance = &Get<BoatDrag>("Boat");
    Step(2);
    Get<GenerateBoat>("Spawner").Generate();
    Step(1);
  }
  ~CompanionBoatTest() override { BoatDrag::instance = {}; }

  static Ref<SceneObject> Companion() { return Get("Boat").FindDescendant("Friend(Clone)"); }
  // Negative while the friend is behind. It needs a living friend, as Companion is null once the
  // friend has gone.
  static float Ahead() { return Companion()->Position().x - Get("Boat").Position().x; }
};

TEST_F(CompanionBoatTest, TheFriendComesFromBehindGreetsAheadAndSailsOnOutOfSight) {
  ASSERT_TRUE(Companion());
  EXPECT_NEAR(Ahead(), -30, 1);
  auto& friendBoat = *Companion()->GetComponent<CharacterOnBoat>();
  RunFor(4);
  EXPECT_GT(Ahead(), 5);
  EXPECT_TRUE(friendBoat.IsGoingAway());
  EXPECT_LT(Ahead(), 12.5f);
  // 3.3 s after greeting it heads for 30 ahead and is gone past 23.
  RunFor(8);
  EXPECT_FALSE(Companion());
}

TEST_F(CompanionBoatTest, BackingAwayAfterTheGreetingSendsTheFriendOffAtOnce) {
  RunFor(4);
  // Backing at 1 unit a second adds only 1 to the lead, so passing 12.5 within that second shows
  // the friend itself leaving.
  Get<Body>("Boat").SetVelocity({-1, 0});
  RunFor(1);
  EXPECT_GT(Ahead(), 12.5f);
  // A scene load takes it away with its spawner.
  SceneTransition::OnSceneLoadStart();
  Step(1);
  EXPECT_FALSE(Companion());
}

}  // namespace
