#include "engine/render/view/Camera.h"
#include "games/boats/activities/constructor/SpeechBubble.h"
#include "games/boats/activities/crane/Cargo.h"
#include "games/boats/activities/crane/Crane.h"
#include "games/boats/islands/Island.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

// A crane whose hook starts at (0, 0): rest height 2, box x −8.3 to 6 and y −2 to 4.5, carriage
// −1.9 to 6. The dispenser stands at the left, the ship at the right, the water far below.
constexpr std::string_view Crane = R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {size: 8}, ColliderRaycaster, TouchTargetDispatcher: {_touchMask: [Default]}]
- name: Carriage
  position: [0, 5]
  components: [BoxCollider: {trigger: true, size: [1, 1]}, HookBase: {_hook: /Hook}]
- name: Hook
  components:
    - Body: {type: Kinematic}
    - CircleCollider: {trigger: true, radius: 0.5}
    - Hook: {shipContainer: /Ship, blocksContainer: /Dispenser, _blockPosition: Anchor, _hookBase: /Carriage}
  children: [{name: Anchor, position: [0, -0.3]}]
- name: Dispenser
  position: [-1.5, -1]
  components:
    - BoxCollider: {trigger: true, size: [1.4, 1.4]}
    - CraneBlocks: {hookDrag: /Hook, _blocks: [BoxCrate], _pickUpPosition: Dip}
  children: [{name: Dip, position: [0, 0]}]
- name: Quay
  position: [-1.5, -2]
  components: [BoxCollider: {size: [3, 0.4]}]
- name: Ship
  position: [4, -3]
  components:
    - Body: {type: Kinematic}
    - BoxCollider: {trigger: true, size: [5, 3], offset: [0, 1.5]}
    - Animator:
        machine:
          parameters: {Hello: trigger, Funny: trigger, Sad: trigger}
          states: {Float: {to: {Hello: Hello, Sad: Sad}}, Hello: {seconds: 0.1, then: Float}, Sad: {seconds: 0.1, then: Float}}
    - ShipContainer: {_hook: /Hook, _animator: ., _xPositionOffset: 20, _sailAwayDuration: 2}
    - ShipSwipe: {_ship: .}
  children:
    - {name: Platform Ship, position: [0, 0.2], components: [BoxCollider: {size: [4.6, 0.2]}]}
- name: BoxDestroyer
  position: [0, -9]
  components: [BoxCollider: {trigger: true, size: [40, 1]}]
)";

class BoatCraneTest : public EngineTest {
 protected:
  void SetUp() override {
    UseBuiltContent();
    CraneBlock::Clicked = false;
    LoadYaml(Crane);
    Step();
  }

  static Hook& TheHook() { return Get<Hook>("Hook"); }
  static HookBase& TheCarriage() { return Get<HookBase>("Carriage"); }
  static CraneBlocks& Dispenser() { return Get<CraneBlocks>("Dispenser"); }
  static ShipContainer& Ship() { return Get<ShipContainer>("Ship"); }
  static Vec3 HookAt() { return Get("Hook").Position(); }
  static Vec2 Screen(Vec2 world) { return Vec2(Camera::Main()->WorldToScreen({world, 0})); }

  // A finger on the hook held towards `world` for as many move events as it takes to get there.
  void DragHook(Vec2 world, int finger = 1, bool lift = true) {
    ASSERT_TRUE(TheHook().TouchBegan(Screen(Vec2(HookAt())), finger));
    for (int i = 0; i < 80; ++i) {
      TheHook().TouchMoved(Screen(world), finger);
      Step();
    }
    if (lift) TheHook().TouchEnded(Screen(world), finger);
  }

  // Dips the empty hook into the dispenser and lets it go: it rises with one block.
  void FetchBlock() {
    DragHook({-1.5f, -1});
    RunFor(0.5f);
    ASSERT_TRUE(TheHook().hasBlock);
  }
};

TEST_F(BoatCraneTest, TheHookStaysInItsBoxAndTheCarriageOnItsRail) {
  struct Case {
    Vec2 finger, hook, carriageRange;
  } cases[] = {{{-20, -20}, {-8.3f, -2}, {-1.9f, -1.9f}}, {{20, 20}, {6, 4.5f}, {6, 6}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finger.x);
    DragHook(c.finger, 1, false);
    EXPECT_NEAR(HookAt().x, c.hook.x, 0.01f);
    EXPECT_NEAR(HookAt().y, c.hook.y, 0.01f);
    RunFor(0.1f);
    TheHook().TouchEnded({}, 1);
    EXPECT_GE(Get("Carriage").Position().x, -1.9f - 0.01f);
    EXPECT_LE(Get("Carriage").Position().x, 6.01f);
    RunFor(0.3f);
    EXPECT_NEAR(HookAt().y, 2, 0.01f) << "back at rest height in 0.2 s";
    // Let go left of the carriage's reach, the hook comes back under the carriage.
    EXPECT_NEAR(HookAt().x, Get("Carriage").Position().x, 0.01f);
  }
  EXPECT_NEAR(TheHook().GetMoveTime(HookAt().x - 14.3f), 1, 1e-4) << "the box's width in 1 s";
}

TEST_F(BoatCraneTest, OneFingerHoldsTheHookOrTheCarriageAndNoSecondTakesOver) {
  ASSERT_TRUE(TheHook().TouchBegan({}, 1));
  EXPECT_FALSE(TheHook().TouchBegan({}, 2));
  EXPECT_FALSE(TheCarriage().TouchBegan({}, 2));
  TheHook().TouchEnded({}, 1);
  ASSERT_TRUE(TheCarriage().TouchBegan({}, 2));
  EXPECT_FALSE(TheHook().TouchBegan({}, 1));
  EXPECT_FALSE(TheCarriage().TouchBegan({}, 3));
  for (int i = 0; i < 60; ++i) {
    TheCarriage().TouchMoved(Screen({4, 5}), 2);
    Step();
  }
  EXPECT_NEAR(Get("Carriage").Position().x, 4, 0.05f);
  EXPECT_NEAR(HookAt().x, 4, 0.1f) << "the hook follows its carriage";
  TheCarriage().TouchEnded({}, 2);
  EXPECT_TRUE(TheHook().TouchBegan({}, 1));
}

TEST_F(BoatCraneTest, OneDipGivesOneBlockWhichDropsOverTheShip) {
  FetchBlock();
  ASSERT_EQ(Dispenser().Blocks().size(), 1u);
  Ref<CraneBlock> block = TheHook().catchedBlock;
  EXPECT_EQ(&*block->Object().Parent(), &Get("Hook/Anchor"));
  // Let go away from the ship, the block stays on the hook.
  DragHook({0, 0});
  RunFor(0.3f);
  EXPECT_EQ(TheHook().catchedBlock, block);
  DragHook({4, -1.5f});
  EXPECT_FALSE(TheHook().hasBlock);
  RunFor(1.5f);
  EXPECT_TRUE(block->isOnShip);
  EXPECT_EQ(Dispenser().Blocks().size(), 1u) << "the ride back gave none";
}

// A tapped block that hangs from the hook falls, and the hook is free to take another one.
// Through the dispatcher: the hook moves by an eighth of the way at each move of the finger, so a
// finger that slides on brings it along and one that rests leaves it short.
TEST_F(BoatCraneTest, AFingerOnTheScreenCarriesTheHookWithItsBlockOverTheShip) {
  FetchBlock();
  const Vec2 from(HookAt()), to(4, -1.5f);
  Press(Screen(from), 1);
  for (int i = 1; i <= 60; ++i) MoveFinger(Screen(from + (to - from) * (i / 60.f)), 1);
  EXPECT_GT(HookAt().x, 3);
  for (int i = 0; i < 20; ++i) MoveFinger(Screen(to), 1);
  const float resting = HookAt().x;
  EXPECT_LT(resting, 4) << "a finger at rest moves it no further";
  Release(Screen(to), 1);
  EXPECT_FALSE(TheHook().hasBlock) << "let go over the ship";
}

TEST_F(BoatCraneTest, ATappedHeldBlockFallsAndTheHookTakesAnother) {
  FetchBlock();
  Ref<CraneBlock> first = TheHook().catchedBlock;
  first->OnPressClick();
  EXPECT_FALSE(TheHook().hasBlock);
  EXPECT_FALSE(TheHook().catchedBlock);
  RunFor(1);
  DragHook({-1.5f, -1});
  RunFor(0.5f);
  ASSERT_TRUE(TheHook().hasBlock);
  EXPECT_NE(TheHook().catchedBlock, first);
}

TEST_F(BoatCraneTest, TheShipSailsOnlyWithALoadAndComesBackEmpty) {
  Ship().SailOut();
  EXPECT_FALSE(Ship().isShipSail) << "nothing aboard: it only looks sad";

  FetchBlock();
  Ref<CraneBlock> block = TheHook().catchedBlock;
  Ship().SailOut();
  EXPECT_FALSE(Ship().isShipSail) << "a block still on the hook does not count";

  Ship().DropToShip({30, 0});
  RunUntil([&] { return !TheHook().hasBlock; }, 3);
  EXPECT_NEAR(HookAt().x, 6, 0.01f) << "a drop point past the box is at its edge";
  RunUntil([&] { return block->isOnShip; }, 3);

  // A swipe to the left does nothing; one to the right sends the ship out.
  auto& swipe = Get<ShipSwipe>("Ship");
  ASSERT_TRUE(swipe.TouchBegan({500, 100}, 4));
  swipe.TouchEnded({450, 100}, 4);
  EXPECT_FALSE(Ship().isShipSail);
  ASSERT_TRUE(swipe.TouchBegan({500, 100}, 4));
  swipe.TouchEnded({503, 100}, 4);
  EXPECT_TRUE(Ship().isShipSail);
  // Out in half the sailing time, back in a quarter.
  float farthest = 0;
  for (int i = 0; i < 60; ++i, Step()) farthest = std::max(farthest, Get("Ship").Position().x);
  EXPECT_NEAR(farthest, 24, 0.01f);
  RunFor(0.55f);
  EXPECT_FALSE(Ship().isShipSail);
  EXPECT_NEAR(Get("Ship").Position().x, 4, 0.01f);
  EXPECT_FALSE(block->Object().IsActiveSelf()) << "delivered";
  ASSERT_EQ(Dispenser().Pool().size(), 1u);

  // The next dip takes the delivered block back out of the pool rather than making another.
  DragHook({-1.5f, -1});
  RunFor(0.5f);
  EXPECT_EQ(TheHook().catchedBlock, block);
  EXPECT_EQ(Dispenser().Blocks().size(), 1u);
}

TEST_F(BoatCraneTest, ABlockInTheWaterGoesBackToTheDispenser) {
  FetchBlock();
  Ref<CraneBlock> block = TheHook().catchedBlock;
  block->Object().SetParent({});
  block->DropBlock();
  block->Object().SetPosition({10, -6, 0});
  RunUntil([&] { return !block->Object().IsActiveSelf(); }, 3);
  EXPECT_EQ(Dispenser().Pool().size(), 1u);
  EXPECT_EQ(&*block->Object().Parent(), &Get("Dispenser"));
}

TEST_F(BoatCraneTest, ATapOnTheDispenserFetchesOneBlock) {
  Dispenser().PickUp();
  EXPECT_TRUE(Dispenser().isClicked);
  Dispenser().PickUp();
  RunFor(1.5f);
  ASSERT_TRUE(TheHook().hasBlock);
  EXPECT_EQ(Dispenser().Blocks().size(), 1u);
  EXPECT_FALSE(Dispenser().isClicked);
  EXPECT_NEAR(HookAt().y, 2, 0.01f) << "back up at rest height";
  Dispenser().PickUp();
  EXPECT_FALSE(Dispenser().isClicked) << "the hook holds one already";
}

TEST_F(BoatCraneTest, ATapOnTheShipWithAnEmptyHookOnlyLiftsIt) {
  Ship().TouchClick(Screen({4, -2}), 1);
  RunFor(0.3f);
  EXPECT_NEAR(HookAt().x, 0, 0.01f);
  EXPECT_NEAR(HookAt().y, 2, 0.01f);
  EXPECT_FALSE(Ship().Clicked());
}

}  // namespace

namespace {

// The island as the voyage has it, closed.
class CraneIslandTest : public EngineTest {
 protected:
  void SetUp() override {
    UseBuiltContent();
    CraneBlock::Clicked = false;
    LoadYaml(R"(
- name: Camera
  tag: MainCamera
  position: [-1, 1.5, -10]
  components: [Camera: {size: 5}, TouchTargetDispatcher: {_touchMask: [Default]}]
- {template: Crane, name: Crane, position: [0, 0.5]}
)");
  }
  void TearDown() override { IslandShared::opened = {}; }
};

// The crane plays only while its island is open, and closing it takes away its blocks and puts the
// crane back.
TEST_F(CraneIslandTest, OpenedTheCraneFetchesABlockAtATapAndClosedItLeavesNothingBehind) {
  auto& island = Get<Island>("Crane");
  EXPECT_FALSE(Get("Crane/Activity").IsActiveSelf());
  island.Open();
  Step(2);
  ASSERT_TRUE(Get("Crane/Activity").IsActiveSelf());
  const Vec3 rest = Get("Crane/Activity/Hook").LocalPosition();
  Tap(Vec2(Camera::Main()->WorldToScreen(Get("Crane/Activity/Dispenser").Position())));
  RunFor(2);
  ASSERT_TRUE(Get<Hook>("Crane/Activity/Hook").hasBlock);
  island.Close();
  Step(2);
  EXPECT_FALSE(Get("Crane/Activity").IsActiveSelf());
  EXPECT_FALSE(Get<Hook>("Crane/Activity/Hook").hasBlock);
  EXPECT_EQ(Get("Crane/Activity/Hook").LocalPosition(), Vec3(Vec2(rest), 0));
  EXPECT_TRUE(Get<CraneBlocks>("Crane/Activity/Dispenser").Blocks().empty());
}

// However low the hook brings its block down over the ship, let go it lands on the deck and does
// not sink through it.
TEST_F(CraneIslandTest, ABlockLetGoLowOverTheShipStaysAboard) {
  auto& island = Get<Island>("Crane");
  island.Open();
  Step(2);
  auto& hook = Get<Hook>("Crane/Activity/Hook");
  Get<CraneBlocks>("Crane/Activity/Dispenser").PickUp();
  RunFor(2);
  ASSERT_TRUE(hook.hasBlock);
  Ref<CraneBlock> block = hook.catchedBlock;
  auto screen = [](Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); };
  ASSERT_TRUE(hook.TouchBegan(screen(hook.Object().Position()), 1));
  const Vec3 deep = Get("Crane/Activity/Ship").Position() + Vec3(0, -6, 0);
  for (int i = 0; i < 80; ++i, Step()) hook.TouchMoved(screen(deep), 1);
  hook.TouchEnded(screen(deep), 1);
  EXPECT_FALSE(hook.hasBlock);
  RunFor(2);
  EXPECT_TRUE(block->Object().IsActiveSelf()) << "it did not fall into the water";
  EXPECT_TRUE(block->isOnShip);
  EXPECT_GT(block->Object().Position().y, Get("Crane/Activity/Ship/Platform Ship").Position().y);
}

}  // namespace
