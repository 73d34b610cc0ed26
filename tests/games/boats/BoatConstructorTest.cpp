#include <algorithm>

#include "SailingTest.h"
#include "engine/render/view/Camera.h"
#include "games/boats/activities/constructor/ConstuctorManager.h"
#include "games/boats/activities/constructor/SpeechBubble.h"
#include "games/boats/boat/BoatFloat.h"
#include "games/boats/hero/HeroDrag.h"
#include "games/boats/islands/Island.h"
#include "games/boats/sea/WaterBubbles.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

// The island as the voyage has it, opened, with the child's boat moored at its landing.
class BoatConstructorTest : public SailingTest {
 protected:
  void SetUp() override {
    UseBuiltContent();
    Sail(R"(
- name: Camera
  tag: MainCamera
  position: [-1, 1.5, -10]
  components: [Camera: {size: 5}, TouchTargetDispatcher: {_touchMask: [Default]}]
- {template: Constructor, name: Isle, position: [0, 0.5]}
# A calm sea up to the opened island's slipway, for the finished boat to sail in.
- name: Sea
  position: [0, 2]
  components: [SeaSurface: {width: 100, depth: 4, swellHeight: 0}]
- {name: SeaTouch, layer: Water, components: [BoatFloat: {water: /Sea}]}
)");
    Get<Island>("Isle").Open();
    Step(2);
  }
  void TearDown() override {
    IslandShared::opened = {};
    SailingTest::TearDown();
  }

  static ConstuctorManager& Manager() { return *ConstuctorManager::instance; }
  static DragShipSide& Part(std::string_view path) {
    return Get<DragShipSide>(std::string("Isle/Activity/Conveyor/") + std::string(path));
  }
  static SceneObject& Fox() { return Get("Isle/Activity/Fox"); }
  static HeroDrag& Drag() { return Get<HeroDrag>("Isle/Activity/Fox"); }
  static Vec2 Screen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }

  // A tap on a part: the dispatcher's began, end and click.
  static void TapPart(DragShipSide& part) {
    ASSERT_TRUE(part.TouchBegan({}, 1));
    part.TouchEnded({}, 1);
    part.TouchClick({}, 1);
  }
};

TEST_F(BoatConstructorTest, EachMountedPartMovesTheConveyorOnAndARemovedBodyTakesItBack) {
  RunFor(1.05f);
  EXPECT_NEAR(Manager().ConveyorX(), 0.03f, 1e-3) << "opening brings the bodies in";
  EXPECT_FALSE(Manager().canJumpToBoat);

  DragShipSide& body = Part("Bodies/Shelf1/Boat");
  TapPart(body);
  RunFor(0.55f);
  EXPECT_TRUE(Manager().canJumpToBoat) << "a body makes a boat to board";
  EXPECT_FALSE(Part("Bodies/Shelf2/Race").TouchBegan({}, 2)) << "no touch while it moves";
  RunFor(1);
  EXPECT_NEAR(Manager().ConveyorX(), -25.32f, 1e-3);

  // With a big propeller on, a mast skips the propellers.
  TapPart(Part("Propellers/Shelf1/Big"));
  RunFor(1.6f);
  EXPECT_NEAR(Manager().ConveyorX(), -76.28f, 1e-3);
  TapPart(Part("Masts/Shelf1/Sail"));
  RunFor(1.6f);
  EXPECT_NEAR(Manager().ConveyorX(), -76.28f, 1e-3);
  EXPECT_TRUE(Get("Isle/Activity/Slipway/Building/Boat/MastMount").ChildCount() > 0);

  // A second body flown to the taken place goes back to its shelf.
  DragShipSide& race = Part("Bodies/Shelf2/Race");
  TapPart(race);
  RunFor(1.2f);
  EXPECT_EQ(race.Object().Parent(), race.ShelfParent());
  EXPECT_FALSE(race.IsOnPosition());

  // Dragged off the boat and let go, the body falls away and the conveyor goes back.
  ASSERT_TRUE(body.TouchBegan({}, 1));
  body.Object().SetPosition({-8, 3, 0});
  RunFor(0.1f);
  body.TouchEnded({}, 1);
  EXPECT_FALSE(Manager().canJumpToBoat);
  RunFor(2.2f);
  EXPECT_NEAR(Manager().ConveyorX(), -0.04f, 1e-3);
  EXPECT_EQ(body.Object().Parent(), body.ShelfParent()) << "back on its shelf";
  EXPECT_FALSE(Manager().isAction);
}

TEST_F(BoatConstructorTest, TappedBeforeThereIsABoatTheFoxStaysAndAfterHeBoardsAndSailsOff) {
  RunFor(1.05f);
  SceneObject& fox = Fox();
  HeroDrag& drag = Drag();
  drag.TouchClick({}, 3);
  RunFor(2);
  EXPECT_FALSE(Manager().jumping);
  EXPECT_EQ(fox.Parent().Get(), &Get("Isle/Activity")) << "no boat to board";

  SceneObject& boat = Part("Bodies/Shelf1/Boat").Object();
  TapPart(Part("Bodies/Shelf1/Boat"));
  RunFor(1.6f);
  drag.TouchClick({}, 3);
  EXPECT_TRUE(Manager().jumping);
  EXPECT_FALSE(drag.TouchBegan({}, 4)) << "no drag while boarding";
  RunFor(0.5f + 1.24f + 0.1f);
  EXPECT_FALSE(Manager().jumping);
  EXPECT_TRUE(Manager().isOnBoat);
  EXPECT_FALSE(IslandShared::opened) << "the island closes";
  EXPECT_FALSE(boat.Parent()) << "the boat has left the island";
  EXPECT_EQ(fox.Parent().Get(), &boat);
  // Behind the closing flash it comes down onto the sea beside the child's boat, in view.
  EXPECT_NEAR(boat.Position().x, BoatDrag::Current()->Object().Position().x + 5, 1e-3);
  EXPECT_NEAR(boat.Position().y, 2, 1e-3);
  const float x = boat.Position().x;
  RunFor(2.9f);
  EXPECT_NEAR(boat.Position().x, x, 1e-3) << "it waits 3 s";
  RunFor(1.1f);
  EXPECT_GT(boat.Position().x, x + 1);
  const auto wake = std::ranges::count_if(PoolingWaterBubbles::Pool(), [](const auto& bubble) {
    return bubble && bubble->Object().IsActiveSelf();
  });
  EXPECT_GT(wake, 0) << "bubbles rise behind it";

  // Opened again, only the conveyor starts anew: the fox stays on his boat.
  Get<Island>("Isle").Open();
  Step(2);
  EXPECT_EQ(fox.Parent().Get(), &boat);
  RunFor(1.05f);
  EXPECT_NEAR(Manager().ConveyorX(), 0.03f, 1e-3);
  // The full reset brings everything back.
  Manager().OnOpenReseter();
  EXPECT_EQ(fox.Parent().Get(), &Get("Isle/Activity"));
  EXPECT_FALSE(Manager().isOnBoat);
  EXPECT_FALSE(Manager().BoatMove());
  EXPECT_EQ(&Part("Bodies/Shelf1/Boat").Object(), &boat) << "a body on its shelf again";
}

TEST_F(BoatConstructorTest, TheFoxLetGoAwayFromTheBoatGoesBackAndOneFingerCarriesHim) {
  RunFor(1.05f);
  const Vec3 home = Fox().Position();
  ASSERT_TRUE(Drag().TouchBegan(Screen(home), 1));
  EXPECT_FALSE(Drag().TouchBegan(Screen(home), 2)) << "a second finger cannot take him";
  for (int i = 1; i <= 20; ++i) {
    Drag().TouchMoved(Screen(home + Vec3(-0.1f * i, 0.05f * i, 0)), 1);
    RunFor(0.05f);
  }
  EXPECT_LT(Fox().Position().x, home.x - 1) << "he follows the finger";
  // The app goes away and comes back mid-drag: he is let go.
  Drag().OnPause(true);
  Drag().OnPause(false);
  EXPECT_FALSE(Manager().isAction);
  RunFor(0.55f);
  EXPECT_NEAR(Fox().Position().x, home.x, 1e-3);
  EXPECT_NEAR(Fox().Position().y, home.y, 1e-3);
  EXPECT_NEAR(Fox().Angles().z, 0, 1e-3) << "upright";
  EXPECT_TRUE(Drag().TouchBegan(Screen(home), 2));
}

}  // namespace
