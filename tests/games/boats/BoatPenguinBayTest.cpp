#include "games/boats/activities/minigame/MiniGame.h"

#include "engine/render/Graphics.h"
#include "games/boats/activities/minigame/Penguins.h"
#include "games/boats/selection/BoatData.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

// The camera shows x from -10 to 10 and y from -5 to 5, ten pixels a unit, on a screen whose rows
// count from the top as a finger's do.
class BoatPenguinBayTest : public EngineTest {
 protected:
  BoatPenguinBayTest() { Screen::Resize({200, 100}); }

  void LoadBay() {
    LoadYaml(R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [Camera: {size: 5}]}
- name: Home
  children:
    - {name: Penguin1, position: [-6, 0], components: [SortingGroup, Body: {type: Kinematic, gravityScale: 0}, CircleCollider: {trigger: true, radius: 0.5}, PenguinDrag], children: [{name: Art, children: [{name: Picture, components: [SpriteRenderer: {sprite: white, size: 1}, PenguinReturn]}]}]}
    - {name: Penguin2, position: [-3, 0], components: [SortingGroup, Body: {type: Kinematic, gravityScale: 0}, CircleCollider: {trigger: true, radius: 0.5}, PenguinDrag]}
- name: Place
  position: [4, 0]
  components: [BoxCollider: {trigger: true, size: [2, 2]}, PenguinDrop]
)");
    Step();
  }

  static Vec3 Screen(Vec2 world) { return {100 + world.x * 10, 50 - world.y * 10, 0}; }

  // A finger picks the penguin up, carries it to `to` and lets go there.
  void Carry(const char* name, Vec2 to) {
    PenguinDrag& penguin = Get<PenguinDrag>(name);
    penguin.OnTouchBegan(Screen(Vec2(penguin.Object().Position())), 1);
    penguin.OnTouchMoved(Screen(to), 1);
    RunFor(1);
    penguin.OnTouchEnded(Screen(to), 1);
    RunFor(0.6f);
  }

  SceneObject* ParentOf(const char* name) { return &*Get(name).Parent(); }
};

// Let go inside a free place a penguin jumps in; a taken place refuses the next one, and carried
// out again the first frees its place and goes home.
TEST_F(BoatPenguinBayTest, APlaceTakesOnePenguinLetGoInsideItAndFreesItWhenItLeaves) {
  LoadBay();
  PenguinDrop& place = Get<PenguinDrop>("Place");
  Carry("Penguin1", {4, 0});
  EXPECT_EQ(ParentOf("Penguin1"), &Get("Place"));
  EXPECT_TRUE(place.IsTaken());
  EXPECT_TRUE(Get<PenguinDrag>("Penguin1").isOnIsland);
  EXPECT_NEAR(Get("Penguin1").Position().x, 4, 0.01f);

  Carry("Penguin2", {4, 0});
  EXPECT_EQ(ParentOf("Penguin2"), &Get("Home"));
  EXPECT_FALSE(Get<PenguinDrag>("Penguin2").isDropped);

  Carry("Penguin1", {-4, 0});
  EXPECT_EQ(ParentOf("Penguin1"), &Get("Home"));
  EXPECT_FALSE(place.IsTaken());
  EXPECT_FALSE(Get<PenguinDrag>("Penguin1").isDropped);
}

// A penguin that drifts in without a finger on it is not taken.
TEST_F(BoatPenguinBayTest, APenguinThatComesInUnheldIsNotTaken) {
  LoadBay();
  PenguinDrag& penguin = Get<PenguinDrag>("Penguin2");
  penguin.Play();
  penguin.rigid->SetPosition({4, 0});
  RunFor(1);
  EXPECT_FALSE(Get<PenguinDrop>("Place").IsTaken());
  EXPECT_EQ(ParentOf("Penguin2"), &Get("Home"));
}

// Put back home, the penguin can be picked up again: its collider is on.
TEST_F(BoatPenguinBayTest, AResetPenguinRestsAtHomeAndCanBePickedUpAgain) {
  LoadBay();
  Carry("Penguin1", {4, 0});
  PenguinDrag& penguin = Get<PenguinDrag>("Penguin1");
  penguin.ResetPenguin();
  EXPECT_EQ(ParentOf("Penguin1"), &Get("Home"));
  EXPECT_EQ(Get("Penguin1").LocalPosition(), Vec3(-6, 0, 0));
  EXPECT_TRUE(penguin.isOnIsland);
  EXPECT_FALSE(penguin.isDropped);
  const CircleCollider& collider = Get<CircleCollider>("Penguin1");
  EXPECT_TRUE(collider.IsEnabled());
  EXPECT_TRUE(collider.IsTrigger());
  EXPECT_EQ(penguin.rigid->Type(), BodyType::Kinematic);
}

// Out of sight, a penguin far above is stopped and left to fall back; far below or to the side,
// and just off the screen's edge, it swims back.
TEST_F(BoatPenguinBayTest, APenguinLostOffTheScreenComesBackUnlessItIsAbove) {
  struct Case {
    Vec2 at;
    bool stopped, comesBack;
  };
  for (const Case& each :
       {Case{{0, 10}, false, false}, Case{{0, 20}, true, false}, Case{{0, -20}, false, true},
        Case{{16, 0}, false, true}, Case{{11, 0}, false, true}, Case{{0, 0}, false, false}}) {
    SCOPED_TRACE(testing::PrintToString(each.at));
    LoadBay();
    PenguinDrag& penguin = Get<PenguinDrag>("Penguin1");
    penguin.Play();
    penguin.isOnIsland = false;
    penguin.rigid->SetPosition(each.at);
    penguin.rigid->SetVelocity({0, 3});
    Step(2);
    EXPECT_EQ(penguin.isComingBack, each.comesBack);
    if (!each.comesBack) {
      EXPECT_EQ(penguin.rigid->Velocity() == Vec2(0, 0), each.stopped);
      continue;
    }
    RunFor(2.98f);
    EXPECT_NEAR(Get("Penguin1").Position().y, -4.5f, 0.05f);
    EXPECT_NEAR(std::abs(Get("Penguin1").Position().x), 15, 0.15f);
  }
}

// The island's icon shows while the boat is at it and goes back to how it was as the boat leaves;
// its load opens the bay, where the first penguins stand on their places and the boat is away.
TEST_F(BoatPenguinBayTest, ThePenguinsIslandInvitesWhileTheBoatIsThereAndOpensTheBay) {
  UseBuiltContent();
  LoadYaml("- {template: SceneManager}", "Loader");
  LoadYaml(R"(
- {name: Data, components: [BoatData]}
- {name: Icon, components: [SpriteRenderer: {sprite: white}]}
- name: Island
  components: [MiniGame: {_sceneToLoad: PenguinBay}]
  children:
    - {name: Tap, components: [BoxCollider: {trigger: true, size: [2, 2]}, OnObjectClick]}
    - {name: Zone, components: [BoxCollider: {trigger: true, size: [4, 2]}, OnBoatDetected]}
)");
  MiniGame& island = Get<MiniGame>("Island");
  island.miniGameIcon = &Get("Icon");
  island.Handle();
  OnBoatDetected& zone = Get<OnBoatDetected>("Island/Zone");
  for (bool shownBefore : {true, false}) {
    SCOPED_TRACE(shownBefore);
    Get("Icon").SetActive(shownBefore);
    zone.OnEnter()();
    EXPECT_TRUE(Get("Icon").IsActiveSelf());
    zone.OnExit()();
    EXPECT_EQ(Get("Icon").IsActiveSelf(), shownBefore);
  }
  island.LoadMiniGame();
  RunFor(2);
  EXPECT_EQ(Scenes::Active().Name(), "PenguinBay");
  EXPECT_TRUE(BoatData::instance->FromMiniGame);
  int resting = 0;
  for (const Ref<PenguinDrop>& place : FindComponents<PenguinDrop>()) {
    if (!place->IsTaken()) continue;
    ++resting;
    EXPECT_EQ(&*place->Dropped()->Object().Parent(), &place->Object());
  }
  EXPECT_EQ(resting, 3);
}

}  // namespace
