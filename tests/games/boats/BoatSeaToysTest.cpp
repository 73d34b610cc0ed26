#include "engine/render/view/Camera.h"
#include "games/boats/islands/Island.h"
#include "games/boats/props/BoatSceneController.h"
#include "games/boats/toys/IslandObjects.h"
#include "games/boats/toys/Pinata.h"
#include "games/boats/toys/SeaToys.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

// The camera that touches are seen through.
constexpr std::string_view MainCamera = R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {size: 5}]
)";

class BoatSeaToysTest : public EngineTest {
 protected:
  BoatSeaToysTest() { UseBuiltContent(); }

  // A toy of the pack at `at`, which gravity leaves alone.
  static ObjectDrag& Toy(Vec3 at, std::string_view name = "ToyBall") {
    Ref<SceneObject> toy = Instantiate(name, {.position = at});
    toy->GetComponent<Body>()->SetGravityScale(0);
    return *toy->GetComponent<ObjectDrag>();
  }
  static Vec3 Screen(Vec3 world) { return Camera::Main()->WorldToScreen(world); }
};

TEST_F(BoatSeaToysTest, ACurrentPushesEachRubberToyByItsOwnBody) {
  LoadYaml(R"(
- name: Current
  components: [BoxCollider: {trigger: true, size: [20, 4]}, ToyForce: {_value: [3, 0]}]
)");
  std::vector<Ref<Body>> ducks;
  for (float x : {-4.f, 0.f, 4.f}) {
    Ref<SceneObject> duck = Instantiate("RubberDuck", {.position = Vec3(x, 0, 0)});
    duck->GetComponent<Body>()->SetGravityScale(0);
    ducks.push_back(duck->GetComponent<Body>());
  }
  RunFor(0.5f);
  for (const Ref<Body>& duck : ducks)
    EXPECT_GT(duck->Velocity().x, 1) << duck->Object().Position().x;
}

TEST_F(BoatSeaToysTest, RubberToysHideWhileAnIslandIsOpenAndLetGoAtTheFinish) {
  LoadYaml(std::string(MainCamera) + R"(
- {name: Island, position: [20, 0], components: [Island]}
)");
  Ref<SceneObject> duck = Instantiate("RubberDuck", {.position = Vec3(1, 0, 0)});
  duck->GetComponent<Body>()->SetGravityScale(0);
  auto& drag = *duck->GetComponent<RubberToyDrag>();
  Step();
  Get<Island>("Island").Open();
  EXPECT_FALSE(duck->IsActive());
  Island::CloseIsland();
  EXPECT_TRUE(duck->IsActive());
  EXPECT_NEAR(duck->Position().x, 1, 1e-3);

  drag.OnTouchBegan(Screen({1, 0, 0}), 0);
  EXPECT_TRUE(drag.Joint()->IsEnabled());
  FinishShared::onFinish();
  EXPECT_FALSE(drag.Joint()->IsEnabled());
  drag.OnTouchEnded(Screen({1, 0, 0}), 0);
  drag.OnTouchBegan(Screen({1, 0, 0}), 0);
  EXPECT_FALSE(drag.Joint()->IsEnabled());
  EXPECT_FALSE(drag.IsTouching());
}

TEST_F(BoatSeaToysTest, AGiftBoxLiftsOpensAndHandsItsGrownToyToTheSea) {
  LoadYaml(R"(
- {name: Controller, components: [BoatSceneController: {bouyContainer: /Buoys}]}
- {name: Buoys}
- name: Box
  position: [0, -1]
  components: [Body: {gravityScale: 0}, BoxCollider: {size: [1, 1]}]
  children:
    - {name: Gift, components: [GiftBoxOpen: {_gifts: [ToyBall], _move_Ease: OutQuad}]}
)");
  SceneObject& box = Get("Box");
  Get<GiftBoxOpen>("Box/Gift").OpenGiftBox();
  RunFor(0.25f);
  // Halfway through the lift, eased out, the box has risen three quarters of the way.
  EXPECT_NEAR(box.Position().y, -1 + 0.75f * GiftBoxOpen::Lift, 0.2f);
  RunFor(2.5f);
  ASSERT_EQ(box.ChildCount(), 2);
  SceneObject& gift = *box.Child(1);
  EXPECT_FALSE(gift.GetComponent<Collider>()->IsEnabled());
  EXPECT_EQ(gift.GetComponent<Body>()->Type(), BodyType::Kinematic);
  RunFor(2);
  // Grown, it floats free in the sea's container and the box is gone.
  EXPECT_EQ(&*gift.Parent(), &Get("Buoys"));
  EXPECT_TRUE(gift.GetComponent<Collider>()->IsEnabled());
  EXPECT_EQ(gift.GetComponent<Body>()->Type(), BodyType::Dynamic);
  EXPECT_FALSE(box.IsActive());
}

TEST_F(BoatSeaToysTest, TheTornadoPullsToysDownAndFromFifteenLetsTheOneAtTheBottomGo) {
  LoadYaml(R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [Camera: {orthographic: true, size: 5}]}
- name: Tornado
  components: [BoxCollider: {trigger: true, size: [40, 20]}, ObjectsDown: {_bottomPoint: Bottom}]
  children: [{name: Bottom, position: [0, -8]}]
)");
  ObjectsDown& tornado = Get<ObjectsDown>("Tornado");
  std::vector<Ref<SceneObject>> toys;
  // Copies of one toy, all of one name; the child holds the first up high.
  for (int i = 0; i < 14; ++i) toys.push_back(&Toy({-13.f + 2 * i, 5, 0}).Object());
  ObjectDrag& held = *toys[0]->GetComponent<ObjectDrag>();
  RunFor(0.2f);
  EXPECT_EQ(tornado.Count(), 14);
  EXPECT_NEAR(toys[1]->GetComponent<Body>()->Mass(), 0.5f + 5, 1e-4);
  held.OnTouchBegan({-13, 5, 0}, 0);
  for (int frame = 0; frame < 360; ++frame) {
    held.OnTouchMoved({-13, 5, 0}, 0);
    Step();
  }
  // All the others at the bottom, and none goes while there are fewer than fifteen.
  for (auto& toy : toys) EXPECT_TRUE(toy);
  EXPECT_NEAR(toys[3]->Position().y, -8, 0.5f);
  EXPECT_GT(toys[0]->Position().y, 1);

  toys.push_back(&Toy({0, 5, 0}).Object());
  auto gone = [&] { return std::ranges::count_if(toys, [](auto& toy) { return !toy; }); };
  for (int frame = 0; frame < 36; ++frame) {
    held.OnTouchMoved({-13, 5, 0}, 0);
    Step();
  }
  // One at the bottom shrank away, and one at a time; the held one stays in the child's hand.
  EXPECT_EQ(gone(), 1);
  EXPECT_TRUE(toys[0]);
  EXPECT_EQ(tornado.Count(), 14);
}

TEST_F(BoatSeaToysTest, TheTornadosFootGivesCaughtToysBackLastCaughtFirst) {
  LoadYaml(std::string(MainCamera) + R"(
- name: Eye
  components: [BoxCollider: {trigger: true, size: [4, 4]}, ObjectDragPhysicsDisabler]
)");
  auto& eye = Get<ObjectDragPhysicsDisabler>("Eye");
  std::vector<ObjectDrag*> caught;
  for (int i = 0; i < 3; ++i) {
    caught.push_back(&Toy({0, 0, 0}));
    RunFor(1.1f);
  }
  ASSERT_EQ(eye.Caught(), 3);
  for (ObjectDrag* toy : caught) EXPECT_TRUE(toy->isUnderTornado);

  // A second finger does nothing.
  eye.OnTouchBegan(Screen({0, 0, 0}), 1);
  EXPECT_EQ(eye.Caught(), 3);
  for (int i = 2; i >= 0; --i) {
    eye.OnTouchBegan(Screen({0, 0, 0}), 0);
    EXPECT_TRUE(caught[i]->IsTouching()) << i;
    // Pulled out of the foot before it is let go.
    caught[i]->Object().SetPosition({10, 10, 0});
    caught[i]->Rigid()->SetPosition({10, 10});
    eye.OnTouchEnded(Screen({10, 10, 0}), 0);
    RunFor(0.6f);
    EXPECT_FALSE(caught[i]->isUnderTornado);
    EXPECT_EQ(eye.Caught(), i);
  }
}

TEST_F(BoatSeaToysTest, APinataCountsTapsOnlyOnItsOpenIslandAndHitsLeftAndRight) {
  LoadYaml(R"(
- name: Pinata
  components:
    - Body: {gravityScale: 0}
    - CircleCollider: {radius: 0.5}
    - PinataController: {_pinataToy: Launcher, _timeBetweenClicks: 0.3}
  children:
    - {name: Launcher, components: [PinataToyShoot: {_templates: [ToyBall]}]}
)");
  auto& pinata = Get<PinataController>("Pinata");
  pinata.PinataClick();
  RunFor(0.4f);
  EXPECT_EQ(pinata.Counter(), 10);

  pinata.SetOnIsland();
  std::vector<int> directions;
  for (int i = 0; i < 12; ++i) {
    int before = pinata.Direction();
    pinata.PinataClick();
    // A tap while it still swings counts for nothing.
    pinata.PinataClick();
    directions.push_back(before);
    RunFor(0.35f);
  }
  for (int i = 0; i < 12; ++i) EXPECT_EQ(directions[i], i % 2 ? -1 : 1) << i;
  // The twelfth was the super hit: the count starts again from it.
  EXPECT_EQ(pinata.Counter(), 1);
}

TEST_F(BoatSeaToysTest, ADispenserOffersOneToyAtATimeAndClearsOnlyItsOwnTakenToys) {
  LoadYaml(std::string(MainCamera) + R"(
- name: Elsewhere
- name: Spot
- name: Basket
  components: [GenerationObjects: {objectsDrag: [ToyBall], pullingParent: /Spot, scaleOffset: 1}]
)");
  auto& basket = Get<GenerationObjects>("Basket");
  RunFor(0.9f);
  std::vector<Ref<SceneObject>> taken;
  for (int i = 0; i < 3; ++i) {
    Ref<ObjectDrag> toy = basket.Offered();
    ASSERT_TRUE(toy);
    EXPECT_EQ(Get("Spot").ChildCount(), 1);
    toy->OnTouchBegan(Screen(toy->Object().Position()), 0);
    Step(2);
    toy->OnTouchEnded(Screen(toy->Object().Position()), 0);
    taken.push_back(&toy->Object());
    RunFor(0.9f);
  }
  // One went aboard elsewhere, as a loaded or eaten toy does.
  taken[1]->SetParent(&Get("Elsewhere"));
  Get("Basket").SetActive(false);
  Step();
  EXPECT_FALSE(taken[0]);
  EXPECT_TRUE(taken[1]);
  EXPECT_FALSE(taken[2]);
}

}  // namespace
