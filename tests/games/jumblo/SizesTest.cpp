/*
 * Plays a game of sorting pieces by size into three upright zones, one set after another. The
 * fixture starts the scene and waits a second, after which the first set stands at its spawn
 * points on the left. Tests drop pieces at the x of a zone and check where they end up, what
 * sounded and whether the zones' colliders are on, which they should be only while a piece is
 * carried. When the first set is complete the second appears, and when that is complete the game
 * ends.
 */
#include "engine/input/Input.h"
#include "games/jumblo/JumbloTest.h"
#include "games/jumblo/sizes/SizesController.h"

namespace Jumblo {
namespace {

// Two sets of three, each with its places in a row of its own. The template leaves the second
// set's colliders off.
constexpr std::string_view SizesScene = R"(
- name: Sounds
  components: [SizesSoundsController: {music: Music, final: Final, wrong: Wrong}]
  children:
    - {name: Music, components: [AudioSource]}
    - {name: Final, components: [AudioSource]}
    - {name: Wrong, components: [AudioSource: {clip: sounds/wrong}]}
- name: Shelf
  components:
    - Jumblo.SizesController:
        stackSize: [{objectSize: [//S1, //S2, //S3]}, {objectSize: [//T1, //T2, //T3]}]
        spawnPosition: [Spawns/A/P, Spawns/B/P, Spawns/C/P]
        spawnPositionXOnNarrowScreen: [-3, -3, -3]
        useClouds: false
        delayBeforeShowRaccoon: 1
    - ColliderSwitcher: {sideColliders2D: [Zones/First, Zones/Second, Zones/Third]}
    - Animator: {enabled: false, machine: {states: {Final: {}}}}
  children:
    - name: Zones
      children:
        - {name: First, position: [0, 0], components: [BoxCollider: {enabled: false, size: [1.8, 8]}]}
        - {name: Second, position: [2, 0], components: [BoxCollider: {enabled: false, size: [1.8, 8]}]}
        - {name: Third, position: [4, 0], components: [BoxCollider: {enabled: false, size: [1.8, 8]}]}
    - name: Spawns
      children:
        - {name: A, position: [0, 3], children: [{name: P, position: [-5, 0]}]}
        - {name: B, position: [0, 0], children: [{name: P, position: [-5, 0]}]}
        - {name: C, position: [0, -3], children: [{name: P, position: [-5, 0]}]}
    - name: Pieces
      children:
        - {name: S1, position: [0, 2], components: [SortingGroup, CircleCollider: {radius: 0.4}, DragObjectSize: {positionPaste: First}]}
        - {name: S2, position: [2, 2], components: [SortingGroup, CircleCollider: {radius: 0.4}, DragObjectSize: {positionPaste: Second}]}
        - {name: S3, position: [4, 2], components: [SortingGroup, CircleCollider: {radius: 0.4}, DragObjectSize: {positionPaste: Third}]}
        - {name: T1, position: [0, -2], components: [SortingGroup, CircleCollider: {enabled: false, radius: 0.4}, DragObjectSize: {positionPaste: First}]}
        - {name: T2, position: [2, -2], components: [SortingGroup, CircleCollider: {enabled: false, radius: 0.4}, DragObjectSize: {positionPaste: Second}]}
        - {name: T3, position: [4, -2], components: [SortingGroup, CircleCollider: {enabled: false, radius: 0.4}, DragObjectSize: {positionPaste: Third}]}
)";

class SizesTest : public JumbloTest {
 protected:
  void SetUp() override {
    UseBuiltContent();
    PlayGame(SizesScene, "Shelf");
    RunFor(1);
  }

  static SizesController& Controller() { return Get<SizesController>("Shelf"); }
  // Chooses a zone by x alone: 0, 2 or 4. The zones are 1.8 wide and 2 apart, so the first spans
  // -0.9 to 0.9 and the second 1.1 to 2.9. They are 8 high, so y = 1 is inside whichever one is
  // meant. A piece pasted there goes on to its own place, for S1 (0, 2), and not to the drop
  // point.
  void Put(std::string_view piece, float x) {
    Drag(ScreenOf(fmt::format("Shelf/Pieces/{}", piece)), ScreenOf(Vec3(x, 1, 0)));
    RunFor(0.4f);
  }
};

TEST_F(SizesTest, AWrongPlaceSoundsShakesAndSendsThePieceBackToWait) {
  SceneObject& small = Get("Shelf/Pieces/S1");
  Vec3 spawn = small.Position();
  // Drops whatever sounded while the game started, so that the list must match the wrong drop
  // exactly.
  sounds.clear();
  Put("S1", 4);
  EXPECT_THAT(sounds, testing::ElementsAre("wrong"));
  // Together with the wait in Put this gives the shake and the way back 0.8 s.
  RunFor(0.4f);
  EXPECT_THAT(small.Position(), IsNear(spawn, 0.01f));
  EXPECT_FALSE(Get<Collider>("Shelf/Zones/First").IsEnabled());
  // The same piece is tried again, to show that a wrong drop leaves it usable.
  Put("S1", 0);
  EXPECT_THAT(small.Position(), IsNear(Vec3(0, 2, 0), 0.01f));
}

TEST_F(SizesTest, AFingerTakenAwayByTheSystemSendsThePieceBackWithoutTheWrongSound) {
  SceneObject& small = Get("Shelf/Pieces/S1");
  Vec3 spawn = small.Position();
  Vec2 from = ScreenOf("Shelf/Pieces/S1");
  sounds.clear();
  Press(from);
  // The last of the five moves, at 5 / 5, ends over S1's own zone. A normal release there would
  // paste the piece, so going back can only come from the cancelled touch.
  for (int step = 1; step <= 5; ++step) MoveFinger(Lerp(from, ScreenOf(Vec3(0, 1, 0)), step / 5.f));
  Input::CancelTouches();
  RunFor(1);
  EXPECT_THAT(sounds, testing::IsEmpty());
  EXPECT_THAT(small.Position(), IsNear(spawn, 0.01f));
  EXPECT_FALSE(Get<Collider>("Shelf/Zones/First").IsEnabled());
}

TEST_F(SizesTest, TheThirdPasteBringsTheNextSetAndTheLastEndsTheGameOnce) {
  int completed = 0;
  Controller().GameCompleted.Add(this, [&] { ++completed; });
  Put("S1", 0);
  Put("S2", 2);
  // Two pasted pieces of three must not bring the next set yet.
  EXPECT_FALSE(Get("Shelf/Pieces/T1").IsActive());
  Put("S3", 4);
  EXPECT_TRUE(Get("Shelf/Pieces/T1").IsActive());
  // Lets the new pieces reach their spawn points before a finger looks for them there.
  RunFor(0.6f);
  Put("T1", 0);
  Put("T2", 2);
  Put("T3", 4);
  // The scene has this animator off, so finding it on shows that the final animation was started.
  EXPECT_TRUE(Get<Animator>("Shelf").IsEnabled());
  // Runs well past the end, so that a second completion would be counted as well.
  RunFor(2);
  EXPECT_EQ(completed, 1);
}

TEST_F(SizesTest, OnlyTheFirstRoundOfAVisitLeavesThePiecesAsTheTemplateHasThem) {
  Put("S1", 0);
  Put("S2", 2);
  Put("S3", 4);
  RunFor(0.6f);
  for (std::string_view piece : {"T1", "T2", "T3"}) {
    // The scene turns these colliders off, and a piece without one could not be picked up. The
    // second round must therefore turn them on itself.
    EXPECT_TRUE(Get<Collider>(fmt::format("Shelf/Pieces/{}", piece)).IsEnabled()) << piece;
  }
}

TEST_F(SizesTest, TwoPiecesInTheAirKeepTheZonesOnUntilBothLand) {
  Vec2 from0 = ScreenOf("Shelf/Pieces/S1"), from1 = ScreenOf("Shelf/Pieces/S2");
  Vec2 to0 = ScreenOf(Vec3(0, 1, 0)), to1 = ScreenOf(Vec3(2, 1, 0));
  // Leaves both fingers down at their targets; they are then lifted one by one, by index.
  CarryTwo(from0, to0, from1, to1);
  Release(to0, 0);
  // Finger 1 still holds S2, which needs this zone to land in. If the first landing turned the
  // zones off, the second piece would have nowhere to go.
  EXPECT_TRUE(Get<Collider>("Shelf/Zones/Second").IsEnabled());
  Release(to1, 1);
  EXPECT_FALSE(Get<Collider>("Shelf/Zones/Second").IsEnabled());
}

}  // namespace
}  // namespace Jumblo
