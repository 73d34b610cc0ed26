/*
 * Sails a boat past a whale, a group of fishes and a shoal, and checks how each reacts to where
 * the boat is or to its neighbours. Each test builds its scene with Sail, then puts the boat in
 * place and steps the simulation so that triggers and states can catch up before they are read.
 */
#include "games/boats/creatures/SeaCreatures.h"

#include "games/boats/SailingTest.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/props/BoatSceneController.h"
#include "games/boats/selection/BoatData.h"

namespace {

using namespace Boats;

using BoatSeaCreaturesTest = SailingTest;

// The trigger spans x from -2 to 2, so a boat at -1.5 is on the whale's back, left of its middle,
// and one at 20 is well clear.
constexpr std::string_view Whale = R"(
- name: Whale
  position: [0, 0]
  components: [BoxCollider: {trigger: true, size: [4, 3]}, WhaleBoat]
)";

TEST_F(BoatSeaCreaturesTest, TheWhaleDrawsOnlyASlowFreeBoatInAndGivesBackItsDragOnEveryExit) {
  struct Case {
    const char* name;
    Vec2 velocity;
    bool dragged, pulled;
  };
  for (const Case& c : {Case{"slow", {1, 0}, false, true}, Case{"fast", {6, 0}, false, false},
                        Case{"dragged", {1, 0}, true, false}}) {
    SCOPED_TRACE(c.name);
    Sail(Whale);
    Hull().SetLinearDrag(0.2f);
    Drag().SetIsDraggingBool(c.dragged);
    PlaceBoat({-1.5f, 0}, c.velocity);
    Hull().SetGravityScale(0);
    Step(2);
    EXPECT_EQ(Hull().LinearDrag(), 1) << "the whale slows every boat on its back";
    EXPECT_EQ(Drag().joint().IsEnabled(), c.pulled);
    if (c.pulled) {
      EXPECT_GT(Drag().joint().Target().x, Hull().Position().x) << "towards the whale's middle";
    }
    // Out of the whale, dragged or not, the boat has its own drag again, so the next ride keeps it.
    Drag().SetIsDraggingBool(true);
    // The boat leaves while dragged here and while free further down, as both ways out must
    // restore the 0.2 set above.
    PlaceBoat({20, 0});
    Step(2);
    EXPECT_FLOAT_EQ(Hull().LinearDrag(), 0.2f);
    Drag().SetIsDraggingBool(false);
    PlaceBoat({-1.5f, 0});
    Step(2);
    PlaceBoat({20, 0});
    Step(2);
    EXPECT_FLOAT_EQ(Hull().LinearDrag(), 0.2f);
  }
}

TEST_F(BoatSeaCreaturesTest, OfFishesTooCloseTogetherOneKeepsAwayAndTheOthersStay) {
  Sail(R"(
- {name: Controller, components: [BoatSceneController]}
- {name: A, position: [0, -3], components: [OverlappingObjects]}
- {name: B, position: [2, -3], components: [OverlappingObjects]}
- {name: C, position: [3.5, -3], components: [OverlappingObjects]}
- {name: D, position: [20, -3], components: [OverlappingObjects]}
- {name: Horse, position: [1, -3], components: [OverlappingObjects: {_type: Seahorse}]}
)");
  RunFor(1);
  int left = 0;
  for (const char* name : {"A", "B", "C"}) left += Get(name).IsActive();
  // A, B and C stand within 5 of each other: the first two to look leave the last one alone.
  EXPECT_EQ(left, 1);
  EXPECT_TRUE(Get("D").IsActive());
  EXPECT_TRUE(Get("Horse").IsActive()) << "a seahorse minds only seahorses";
  // The one left of A, B and C, and D, which stands 16.5 from its nearest fish. The seahorse is
  // not counted among them.
  EXPECT_EQ(BoatSceneController::instance->fishes.size(), 2u);
}

TEST_F(BoatSeaCreaturesTest, AShoalFollowsTheBoatWithinItsDepthsAndSwimsHomeThirtyAway) {
  Sail(R"(
- name: Shoal
  position: [0, -5]
  components: [BoxCollider: {trigger: true, size: [3, 12]}, Fishes]
)");
  Fishes& shoal = Get<Fishes>("Shoal");
  // The shoal's trigger reaches from -11 to 1 in height, so a boat at 0 touches it.
  PlaceBoat({0, 0});
  Step(3);
  EXPECT_EQ(shoal.State(), Fishes::FishState::Attaching);
  RunFor(2.2f);
  EXPECT_EQ(shoal.State(), Fishes::FishState::Following);
  // Below and behind the boat, but never above -4 nor below -8.
  for (float y : {0.f, -12.f}) {
    PlaceBoat({5, y});
    Step(2);
    // The shoal keeps 3 behind the boat: 5 - 3 = 2. Its depth is held at the nearer bound, -4 for
    // a boat at 0 and -8 for one at -12.
    EXPECT_NEAR(Get("Shoal").Position().x, 2, 0.01f);
    EXPECT_NEAR(Get("Shoal").Position().y, y == 0 ? -4 : -8, 0.01f);
  }
  // The shoal is still near x 2, so this puts the boat about 38 away, past the thirty at which it
  // gives up.
  PlaceBoat({40, 0});
  Step(2);
  EXPECT_EQ(shoal.State(), Fishes::FishState::Returning);
  RunFor(0.7f + 0.5f + 2.2f);
  EXPECT_EQ(shoal.State(), Fishes::FishState::Waiting);
  EXPECT_NEAR(Get("Shoal").Position().x, 0, 0.01f);
}

}  // namespace
