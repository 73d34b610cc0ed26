#include "games/boats/boat/BoatFloat.h"

#include "engine/physics/water/SeaSurface.h"
#include "engine/render/view/Camera.h"
#include "engine/scene/Template.h"
#include "games/boats/activities/helicopter/HelicopterDrag.h"
#include "games/boats/boat/BoatDetection.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/islands/Island.h"
#include "games/vehicles/SwitchScene.h"
#include "games/vehicles/track/LinkPosition.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

class BoatFloatTest : public EngineTest {
 protected:
  void Load(bool motor) {
    LoadYaml(std::string(R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {size: 5}]
- name: Sea
  components: [BoatFloat]
- name: Boat
  tag: Boat
  components:
    - Body: {gravityScale: 0, mass: 1, linearDrag: 0}
    - BoxCollider: {size: [3, 1]}
    - BoatDrag: {isTouchable: true, hasMotor: )") +
             (motor ? "true" : "false") + "}\n");
    BoatDrag::instance = &Get<BoatDrag>("Boat");
  }

  static BoatFloat& Push() { return *BoatFloat::instance; }
  static Body& Hull() { return Get<Body>("Boat"); }
  static Vec2 Screen(float worldX) {
    Vec3 screen = Camera::Main()->WorldToScreen({worldX, 0, 0});
    return {screen.x, screen.y};
  }
};

TEST_F(BoatFloatTest, AFingerPushesTowardsItsSideHarderFartherAway) {
  Load(false);
  struct Case {
    float fingerX, force;
  } cases[] = {{2.5f, 0.5f}, {-10, -1}, {0, 0}, {6, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fingerX);
    ASSERT_TRUE(Push().TouchBegan(Screen(c.fingerX), 1));
    EXPECT_NEAR(Push().Force(), c.force, 1e-3);
    // A second finger cannot start another push.
    EXPECT_FALSE(Push().TouchBegan(Screen(1), 2));
    Push().TouchEnded(Screen(c.fingerX), 1);
    EXPECT_FALSE(Push().Floating);
  }
}

// A finger still on the sea when the voyage ends (it sails into the finish, and the garage loads
// with the finger down) never lifts on that sea: the next voyage's sea still takes a finger, and
// its boat is not pushed by the old one.
TEST_F(BoatFloatTest, AFingerHeldThroughTheFinishLeavesTheNextSeaFree) {
  Load(false);
  ASSERT_TRUE(Push().TouchBegan(Screen(6), 1));
  Load(false);
  EXPECT_FALSE(Push().Floating);
  RunFor(0.5f);
  EXPECT_EQ(Hull().Velocity().x, 0);
  EXPECT_TRUE(Push().TouchBegan(Screen(6), 2));
  Push().TouchEnded(Screen(6), 2);
}

TEST_F(BoatFloatTest, AtAnOpenIslandAFingerOnTheSeaLeavesTheMooredBoatBe) {
  Load(false);
  Ref<Island> island = Get("Sea").AddComponent<Island>();
  IslandShared::opened = island;
  EXPECT_FALSE(Push().TouchBegan(Screen(6), 1));
  RunFor(0.5f);
  EXPECT_EQ(Hull().Velocity().x, 0);
  IslandShared::opened = {};
  EXPECT_TRUE(Push().TouchBegan(Screen(6), 1));
  Push().TouchEnded(Screen(6), 1);
}

// A finger that comes down on the sea while a bubble carries the boat (it is not the child's to
// push) pushes it as soon as the bubble lets it go, without being lifted and put down again.
TEST_F(BoatFloatTest, AFingerHeldWhileTheBoatIsCarriedPushesItOnceItIsFree) {
  Load(false);
  BoatDrag::Current()->SetTouchable(false);
  EXPECT_TRUE(Push().TouchBegan(Screen(10), 1));
  RunFor(0.5f);
  EXPECT_FALSE(Push().Floating);
  EXPECT_EQ(Hull().Velocity().x, 0);
  BoatDrag::Current()->SetTouchable(true);
  RunFor(1);
  EXPECT_TRUE(Push().Floating);
  EXPECT_GT(Hull().Velocity().x, 0.5f);
  Push().TouchEnded(Screen(10), 1);
  EXPECT_FALSE(Push().Floating);
  // Lifted before the boat is free, it pushes nothing afterwards.
  Hull().SetVelocity({0, 0});
  BoatDrag::Current()->SetTouchable(false);
  EXPECT_TRUE(Push().TouchBegan(Screen(10), 1));
  Push().TouchEnded(Screen(10), 1);
  BoatDrag::Current()->SetTouchable(true);
  RunFor(0.5f);
  EXPECT_FALSE(Push().Floating);
  EXPECT_EQ(Hull().Velocity().x, 0);
}

TEST_F(BoatFloatTest, ThePushRampsUpOverASecondAndStopsAtTopSpeed) {
  Load(false);
  ASSERT_TRUE(Push().TouchBegan(Screen(10), 1));
  // The push grows from 0 to its full 2 over the first second, then holds.
  RunFor(1);
  EXPECT_NEAR(Hull().Velocity().x, 1, 0.08f);
  RunFor(1);
  EXPECT_NEAR(Hull().Velocity().x, 3, 0.08f);

  Hull().SetVelocity({5, 0});
  Step(3);
  EXPECT_FLOAT_EQ(Hull().Velocity().x, 5);
}

TEST_F(BoatFloatTest, ATapOnTheSeaBrakesTheBoatToATenth) {
  Load(false);
  Hull().SetVelocity({4, 1});
  Push().TouchClick(Screen(3), 1);
  EXPECT_FLOAT_EQ(Hull().Velocity().x, 0.4f);
  EXPECT_FLOAT_EQ(Hull().Velocity().y, 1);

  // Nothing while the boat is being dragged.
  BoatDrag::Current()->SetIsDraggingBool(true);
  Push().TouchClick(Screen(3), 1);
  EXPECT_FLOAT_EQ(Hull().Velocity().x, 0.4f);
  EXPECT_FALSE(Push().TouchBegan(Screen(3), 1));
}

TEST_F(BoatFloatTest, AMotorBoatBrakesWhenTheFingerIsAgainstItsWay) {
  Load(true);
  // Before its engine starts a motor boat takes no direction.
  Push().SetFloating(false);
  ASSERT_TRUE(Push().TouchBegan(Screen(-3), 1));
  EXPECT_EQ(Push().Force(), 0);
  Push().TouchEnded(Screen(-3), 1);
}

// A trigger on the boat's way that counts what it hears.
class CountingArea : public BoatDetection {
 public:
  int enters = 0, stays = 0, exits = 0;

 private:
  void OnBoatEnter(BoatDrag&) override { ++enters; }
  void OnBoatStay(BoatDrag&) override { ++stays; }
  void OnBoatExit(BoatDrag&) override { ++exits; }
  ENGINE_COMPONENT(CountingArea, BoatDetection);
};

class BoatDetectionTest : public EngineTest {
 protected:
  BoatDetectionTest() {
    LoadYaml(R"(
- name: Area
  position: [0, 0]
  components: [BoxCollider: {size: [2, 2]}, CountingArea]
- name: Boat
  tag: Boat
  position: [-5, 0]
  components:
    - Body: {gravityScale: 0}
    - BoxCollider: {size: [1, 1]}
    - BoatDrag
- name: Toy
  position: [5, 0]
  components: [Body: {gravityScale: 0}, BoxCollider: {size: [1, 1]}]
)");
  }
  ~BoatDetectionTest() override { Vehicles::SwitchScene::BackButtonSelected = false; }

  static CountingArea& Area() { return Get<CountingArea>("Area"); }
  static void Sail(std::string_view what, float x) {
    Get(what).GetComponent<Body>()->SetPosition({x, 0});
  }
};

TEST_F(BoatDetectionTest, OnlyTheVoyagesBoatIsHeard) {
  Sail("Toy", 0);
  Sail("Boat", 0);
  RunFor(0.1f);
  EXPECT_EQ(Area().enters + Area().stays, 0);  // a toy, and a boat before its voyage
  Sail("Boat", -5);
  Sail("Toy", 5);
  RunFor(0.1f);

  BoatDrag::instance = &Get<BoatDrag>("Boat");
  Sail("Boat", 0);
  Step(1);
  const int stays = Area().stays;
  EXPECT_EQ(Area().enters, 1);
  Step(6);  // 0.1 s, five physics steps
  EXPECT_EQ(Area().stays - stays, 5);
  Sail("Boat", -5);
  Step(2);
  EXPECT_EQ(Area().exits, 1);
  EXPECT_EQ(Area().enters, 1);
  EXPECT_TRUE(Get<Collider>("Area").IsTrigger());
}

TEST_F(BoatDetectionTest, AfterTheBackButtonTheBoatLeavesUnheard) {
  BoatDrag::instance = &Get<BoatDrag>("Boat");
  Sail("Boat", 0);
  RunFor(0.1f);
  Vehicles::SwitchScene::BackButtonSelected = true;
  Sail("Boat", -5);
  RunFor(0.1f);
  EXPECT_EQ(Area().enters, 1);
  EXPECT_EQ(Area().exits, 0);
}

class VoyagePaceTest : public EngineTest {
 protected:
  ~VoyagePaceTest() override { BoatDrag::instance = {}; }

  // The voyage with a boat that has sailed out at `start` and is the child's to touch.
  BoatDrag& SailOut(Vec3 start) {
    LoadScene("boats/Boats");
    auto& boat =
        *Instantiate("boats/BoatTransformers", {.position = start})->GetComponent<BoatDrag>();
    boat.BoatInitialize(start);
    boat.SetWater();
    boat.Run(start, {});
    RunFor(4);
    EXPECT_TRUE(boat.isTouchable());
    return boat;
  }
};

// A child who holds a finger on the sea ahead of the boat reaches the finish port at x 1000 in a
// minute and a half, whatever the sea's hold on the hull.
TEST_F(VoyagePaceTest, AFingerHeldOnTheSeaCarriesTheBoatToTheFinishInAMinuteAndAHalf) {
  const Vec3 start(4, -1, 0);
  BoatDrag& boat = SailOut(start);

  const Vec3 ahead = Camera::Main()->WorldToScreen(start + Vec3(8, -2, 0));
  Press({ahead.x, ahead.y});
  EXPECT_TRUE(RunUntil([&] { return boat.Object().Position().x > 995; }, 90));
}

// A finger that pulls the boat down to the foot of the screen and holds it there: the camera
// follows it down as far as it will, and sea fills the screen to its foot all the while. The
// helicopter's island gives the camera back these same limits when its flight ends.
TEST_F(VoyagePaceTest, ABoatHeldDownAtTheScreensFootShowsSeaToTheFootBeforeAndAfterTheHelicopter) {
  BoatDrag& boat = SailOut({20, -1.5f, 0});

  auto& camera = Get<Vehicles::Reusable::LinkPos::LinkPositionCamera>("Camera");
  EXPECT_EQ(camera.yLimitMinMax, HelicopterDrag::VoyageYLimits);
  const auto& sea = Get<SeaSurface>("Sea");
  const float seaFloor = sea.Level() - sea.Depth();
  Camera& view = *Camera::Main();
  auto foot = [&] {
    Vec3 at = view.WorldToScreen(boat.Object().Position());
    return Vec3(at.x, 2, 0);
  };
  Vec3 hull = view.WorldToScreen(boat.Object().Position());
  boat.OnTouchBegan(hull, 1);
  ASSERT_TRUE(boat.IsDragged());
  float lowest = view.Object().Position().y;
  for (int step = 0; step < 40; ++step) {
    boat.OnTouchMoved(foot(), 1);
    RunFor(0.1f);
    lowest = std::min(lowest, view.Object().Position().y);
    ASSERT_GE(view.Object().Position().y - view.OrthographicSize(), seaFloor) << step;
  }
  boat.OnTouchEnded(foot(), 1);
  EXPECT_LT(lowest, -1) << "the camera stays at the surface";
}

}  // namespace
