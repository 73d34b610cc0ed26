#include "games/boats/activities/helicopter/HelicopterDrag.h"

#include "engine/audio/Audio.h"
#include "engine/render/view/Camera.h"
#include "games/boats/islands/Island.h"
#include "games/boats/islands/IslandProps.h"
#include "games/vehicles/track/LinkPosition.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;
using Vehicles::Reusable::LinkPos::LinkPositionCamera;

// A helicopter parked at (0, 1) on an island that opens where it stands, above a pad at (6, 0);
// gravity leaves it alone.
constexpr std::string_view HelicopterIsland = R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {size: 5}, LinkPositionCamera: {x: false, y: false}]
- name: Island
  components: [Island: {_farScale: 1, _onOpenOffset: [0, 1, 0]}]
  children:
    - name: Helicopter
      position: [0, 1]
      components:
        - Body: {mass: 1, gravityScale: 0, linearDrag: 0}
        - BoxCollider: {size: [1.6, 1]}
        - TargetJoint: {enabled: false}
        - HelicopterDrag: {_helicopterBoundary: /Walls}
    - {name: HelicopterExit, position: [6, 0], components: [BoxCollider: {size: [2, 0.4]}]}
- name: Walls
  components: [HelicopterBoundary: {_leftSideCollider: Left, _rightSideCollider: Right}]
  children:
    - {name: Left, components: [BoxCollider: {size: [1, 20]}]}
    - {name: Right, components: [BoxCollider: {size: [1, 20]}]}
)";

class BoatHelicopterTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadYaml(HelicopterIsland);
    Step();
  }
  ~BoatHelicopterTest() override { IslandShared::opened = {}; }

  static HelicopterDrag& Helicopter() { return Get<HelicopterDrag>("Island/Helicopter"); }
  static TargetJoint& Joint() { return Get<TargetJoint>("Island/Helicopter"); }
  static Body& Hull() { return Get<Body>("Island/Helicopter"); }
  static Vec3 Screen(Vec2 world) { return Camera::Main()->WorldToScreen({world, 0}); }
  // Flying and held by a finger that came down on it.
  static void TakeHold() {
    Helicopter().EnterHelicopter();
    Helicopter().OnTouchBegan(Screen({0, 1}), 3);
  }
};

TEST_F(BoatHelicopterTest, ItTrailsTheFingerMoreSidewaysThanUpAndBanksAgainstItsSpeed) {
  Helicopter().OnTouchBegan(Screen({0, 1}), 3);
  EXPECT_FALSE(Joint().IsEnabled()) << "parked, it takes no touches";

  TakeHold();
  ASSERT_TRUE(Joint().IsEnabled());
  Hull().SetVelocity({0, 0});
  // A finger 10 to the right and 10 up: a fifth of the way across and half of the way up per move.
  Helicopter().OnTouchMoved(Screen({10, 11}), 3);
  EXPECT_NEAR(Joint().Target().x, 2, 1e-3);
  EXPECT_NEAR(Joint().Target().y, 6, 1e-3);
  Helicopter().OnTouchMoved(Screen({10, 11}), 3);
  EXPECT_NEAR(Joint().Target().x, 3.6f, 1e-3);

  struct Case {
    float vx, bank;
  };
  for (Case c : {Case{60, -45}, Case{-10, 10}, Case{-90, 45}, Case{0, 0}})
    EXPECT_EQ(HelicopterDrag::BankAngle(c.vx), c.bank) << c.vx;
}

TEST_F(BoatHelicopterTest, ZoomingOutMovesTheWallsAtOnceAndZoomingInOverHalfASecond) {
  auto edges = [](float size) {
    return LinkPositionCamera::Instance->GetCameraMinMaxHorizontalWorldPosition(size);
  };
  Helicopter().CameraZoomOut();
  EXPECT_NEAR(Get("Walls/Left").Position().x, edges(7).x, 1e-4);
  EXPECT_NEAR(Get("Walls/Right").Position().x, edges(7).y, 1e-4);
  RunFor(0.6f);
  EXPECT_NEAR(Camera::Main()->OrthographicSize(), 7, 1e-3);

  Helicopter().CameraZoomIn();
  Step();
  EXPECT_LT(Get("Walls/Right").Position().x, edges(7).y - 0.01f);
  EXPECT_GT(Get("Walls/Right").Position().x, edges(5.3f).y + 0.01f);
  RunFor(0.6f);
  EXPECT_NEAR(Get("Walls/Right").Position().x, edges(5.3f).y, 1e-3);
  EXPECT_NEAR(Camera::Main()->OrthographicSize(), 5.3f, 1e-3);
}

TEST_F(BoatHelicopterTest, HalfASecondOnTheExitPadClosesTheIslandAndLeavingItStartsTheWaitAgain) {
  Get<Island>("Island").Open();
  Helicopter().EnterHelicopter();
  Hull().SetGravityScale(1);
  Hull().SetPosition({6, 0.75f});
  Hull().SetVelocity({0, 0});
  RunFor(0.3f);
  EXPECT_TRUE(Island::Current());
  // Off the pad before the half second, and back on: it waits a whole half second again.
  Hull().SetPosition({0, 5});
  RunFor(0.1f);
  Hull().SetPosition({6, 0.75f});
  Hull().SetVelocity({0, 0});
  RunFor(0.3f);
  EXPECT_TRUE(Island::Current());
  RunFor(0.3f);
  EXPECT_FALSE(Island::Current());
}

// A helicopter landed under the finger is parked where it started, and stays there.
TEST_F(BoatHelicopterTest, ExitParksItForGoodWithAFingerStillOnIt) {
  Ref<LinkPositionCamera> camera = LinkPositionCamera::Instance;
  TakeHold();
  Helicopter().LinkCamera();
  EXPECT_EQ(camera->yLimitMinMax, Vec2(-6.5f, 15));
  EXPECT_FALSE(camera->x);
  Helicopter().OnTouchMoved(Screen({8, 6}), 3);
  RunFor(0.5f);

  Helicopter().OnExit();
  EXPECT_FALSE(Joint().IsEnabled());
  EXPECT_FALSE(Helicopter().IsTouchable());
  EXPECT_EQ(camera->yLimitMinMax, Vec2(-6.5f, 10));
  EXPECT_EQ(camera->yParallax, 0.5f);
  EXPECT_TRUE(camera->x);
  // The finger goes on moving and lets go: the helicopter keeps its place.
  Helicopter().OnTouchMoved(Screen({8, 6}), 3);
  RunFor(1);
  Helicopter().OnTouchEnded(Screen({8, 6}), 3);
  RunFor(1);
  EXPECT_NEAR(glm::distance(Vec2(Get("Island/Helicopter").Position()), Vec2(0, 1)), 0, 1e-3);
}

// The island as it is shipped.
class BoatHelicopterIslandTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseBuiltContent();
    LoadYaml(R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [Camera: {size: 5}]}
- {template: IslandHelicopter, name: Island}
)");
    Audio::Started().Add(this, [this](const AudioClip& clip) { hums += clip.Name() == "rotor"; });
  }

  ~BoatHelicopterIslandTest() override { IslandShared::opened = {}; }

  // What a boat would stand on: the island's switched-on colliders that are not triggers.
  static std::vector<std::string> Solid() {
    std::vector<std::string> names;
    for (const Ref<Collider>& each : Get("Island").GetComponentsInChildren<Collider>(Search::All)) {
      if (each->IsActiveAndEnabled() && !each->IsTrigger()) names.push_back(each->Object().Name());
    }
    std::ranges::sort(names);
    return names;
  }

  int hums = 0;
};

// Far and small in the sky, the closed island holds nothing solid that a boat lifted by a bubble
// could come to rest on; open, the helicopter, its pads and its walls are solid.
TEST_F(BoatHelicopterIslandTest, OnlyTheOpenIslandIsSolid) {
  Step();
  EXPECT_THAT(Solid(), testing::IsEmpty());
  Get<Island>("Island").Open();
  RunFor(2);
  EXPECT_THAT(Solid(),
              testing::ElementsAre("Ground", "Helicopter", "HelicopterExit", "Left", "Right"));
  Island::CloseIsland();
  RunFor(2);
  EXPECT_THAT(Solid(), testing::IsEmpty());
}

// The blades' hum starts once at take-off and loops on, unbroken, while it flies.
TEST_F(BoatHelicopterIslandTest, TheRotorHumsUnbrokenInFlightAndStopsWhenParked) {
  auto& helicopter = Get<HelicopterDrag>("Island/Helicopter");
  auto& rotor = Get<AudioSource>("Island/Helicopter/Rotor");
  EXPECT_EQ(hums, 0);
  helicopter.EnterHelicopter();
  RunFor(0.3f);
  EXPECT_EQ(hums, 1);
  RunFor(3);
  EXPECT_EQ(hums, 1);
  EXPECT_TRUE(rotor.IsPlaying());
  helicopter.OnExit();
  RunFor(0.5f);
  EXPECT_FALSE(rotor.IsPlaying());
}

}  // namespace
