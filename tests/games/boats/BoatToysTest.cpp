#include <set>

#include "engine/render/view/Camera.h"
#include "engine/tween/Tweens.h"
#include "games/boats/hero/HeroEat.h"
#include "games/boats/toys/DropToBoat.h"
#include "games/boats/toys/ObjectDrag.h"
#include "games/vehicles/track/ObjectView.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

// A boat with its hold, the hero's mouth above it, and a row of toys on a calm sea of no gravity.
constexpr std::string_view Sea = R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {size: 5}]
- name: Loose
- name: Boat
  components: [Body: {gravityScale: 0, mass: 1, type: Kinematic}]
  children:
    - name: Hold
      tag: Objects
      components: [BoxCollider: {trigger: true, size: [3, 1]}, DropToBoat: {_dropTransform: .}]
    - name: Mouth
      position: [0, 3]
      components: [BoxCollider: {trigger: true, size: [1, 1]}, HeroEat: {mouthPosition: .}]
)";

class BoatToysTest : public EngineTest {
 protected:
  BoatToysTest() {
    UseBuiltContent();
    LoadYaml(Sea);
  }
  ~BoatToysTest() override { DropToBoatShared::Instance = {}; }

  static DropToBoat& Hold() { return Get<DropToBoat>("Hold"); }

  // A toy on the sea at `x`, 6 below the boat; food when `eatable`.
  static ObjectDrag& Toy(float x, bool eatable = false) {
    Ref<SceneObject> toy = Instantiate(eatable ? "ToyApple" : "ToyBall",
                                       {.parent = &Get("Loose"), .position = Vec3(x, -4, 0)});
    toy->GetComponent<Body>()->SetGravityScale(0);
    Ref<ObjectDrag> drag = toy->GetComponent<ObjectDrag>();
    drag->SetParentNode(&Get("Loose"));
    return *drag;
  }
  static Vec3 Screen(Vec3 world) { return Camera::Main()->WorldToScreen(world); }

  // A finger takes the toy and holds it at `to`.
  void Hold(ObjectDrag& toy, Vec3 to) {
    toy.OnTouchBegan(Screen(toy.Object().Position()), 0);
    toy.Object().SetPosition(to);
    toy.Rigid()->SetPosition({to.x, to.y});
    toy.OnTouchMoved(Screen(to), 0);
    Step(2);
  }
};

TEST_F(BoatToysTest, AToyLetGoOverTheBoatJumpsAboardAndOneLetGoElsewhereStays) {
  ObjectDrag& toy = Toy(0);
  Hold(toy, {0, 0, 0});
  EXPECT_EQ(Hold().GetEntered(), &toy);
  toy.OnTouchEnded(Screen({0, 0, 0}), 0);
  RunFor(0.7f);
  EXPECT_EQ(Hold().GetDropped(), &toy);
  EXPECT_EQ(toy.Object().Parent(), &Get("Hold"));
  EXPECT_NEAR(toy.Object().WorldScale().x, 0.7f, 1e-3);
  EXPECT_NEAR(toy.Object().Angles().z, 360 - 15, 0.1f);
  EXPECT_TRUE(toy.isDroppedToBoat);

  // Out of the hold before the finger lets go: it stays where it was left.
  ObjectDrag& other = Toy(2);
  Hold(other, {0, 0, 0});
  Hold(other, {6, 0, 0});
  other.OnTouchEnded(Screen({6, 0, 0}), 0);
  RunFor(0.7f);
  EXPECT_EQ(Hold().GetDropped(), &toy);
  EXPECT_EQ(other.Object().Parent(), &Get("Loose"));
}

TEST_F(BoatToysTest, TappingTheShownToyThrowsItOutAndTheHiddenOneComesBack) {
  ObjectDrag& first = Toy(0);
  ObjectDrag& second = Toy(2);
  first.OnClick();
  RunFor(0.7f);
  second.OnClick();
  RunFor(0.7f);
  EXPECT_EQ(Hold().GetDropped(), &second);
  EXPECT_EQ(Hold().HiddenCount(), 1);
  EXPECT_FALSE(first.Object().IsActiveSelf());

  second.OnClick();
  Step();
  EXPECT_EQ(second.Rigid()->Type(), BodyType::Dynamic);
  EXPECT_EQ(Hold().GetDropped(), &first);
  EXPECT_EQ(Hold().HiddenCount(), 0);
  EXPECT_TRUE(first.Object().IsActiveSelf());
  RunFor(0.6f);
  // Thrown out upwards, and back in the sea's keeping.
  EXPECT_GT(second.Rigid()->Velocity().y, 0);
  EXPECT_EQ(second.Object().Parent(), &Get("Hold"));
  EXPECT_NEAR(first.Object().WorldScale().x, 0.7f, 1e-3);
}

TEST_F(BoatToysTest, TheTwentiethToyOverloadsTheBoatWhichThrowsOneOutFiveSecondsLater) {
  Body& boat = Get<Body>("Boat");
  for (int i = 0; i < 20; ++i) {
    Toy(static_cast<float>(i)).OnClick();
    RunFor(0.6f);
    EXPECT_EQ(boat.Mass(), i < 19 ? 1 : 10) << i;
  }
  EXPECT_TRUE(Hold().IsOverencumbered());
  // Five seconds from the twentieth toy's coming.
  RunFor(4.2f);
  EXPECT_EQ(Hold().HiddenCount(), 19);
  RunFor(0.4f);
  EXPECT_EQ(Hold().HiddenCount(), 18);
  EXPECT_FALSE(Hold().IsOverencumbered());
  EXPECT_EQ(boat.Mass(), 1);
}

TEST_F(BoatToysTest, ToysLoadAgainAfterASceneLoadCutTheirJumpShort) {
  Toy(0).OnClick();
  // Half way through its growing to its size aboard.
  RunFor(0.35f);
  EXPECT_EQ(Hold().ActiveProcesses(), 1);
  // A load stops every tween and empties the boat, which lives on.
  Tweens::KillAll();
  Hold().ClearStack();
  ObjectDrag& next = Toy(2);
  next.OnClick();
  RunFor(0.7f);
  EXPECT_EQ(Hold().GetDropped(), &next);
}

TEST_F(BoatToysTest, AnEmptiedBoatStillLoadsOneToyAtATime) {
  // Emptied early in a loading and in an unloading, whose ends come after it.
  Toy(0).OnClick();
  Step();
  Hold().ClearStack();
  ObjectDrag& out = Toy(1);
  out.OnClick();
  RunFor(0.7f);
  out.OnClick();
  Step();
  Hold().ClearStack();
  RunFor(0.7f);
  EXPECT_EQ(Hold().ActiveProcesses(), 0);

  ObjectDrag& first = Toy(2);
  ObjectDrag& second = Toy(4);
  first.OnClick();
  second.OnClick();
  EXPECT_EQ(Hold().GetDropped(), &first);
  EXPECT_EQ(Hold().GetEntered(), &second);
}

TEST_F(BoatToysTest, FoodHeldToTheMouthIsEatenAndOtherToysAreRefused) {
  HeroEat& mouth = Get<HeroEat>("Mouth");
  ObjectDrag& apple = Toy(0, true);
  Hold(apple, {0, 3, 0});
  EXPECT_EQ(mouth.Entered(), &apple);
  EXPECT_TRUE(apple.IsEating());
  Ref<SceneObject> eaten = &apple.Object();
  apple.OnTouchEnded(Screen({0, 3, 0}), 0);
  RunFor(0.6f);
  EXPECT_TRUE(eaten);
  RunFor(0.2f);
  EXPECT_FALSE(eaten);

  // The mouth shuts a second after eating; then it refuses a ball for a second.
  RunFor(1.1f);
  ObjectDrag& ball = Toy(2);
  Hold(ball, {0, 3, 0});
  EXPECT_EQ(mouth.Entered(), nullptr);
  EXPECT_TRUE(mouth.IsArguing());
  ObjectDrag& pear = Toy(4, true);
  Hold(pear, {0.2f, 3, 0});
  EXPECT_EQ(mouth.Entered(), nullptr);
  for (ObjectDrag* toy : {&ball, &pear}) {
    Hold(*toy, {6, 0, 0});
    toy->OnTouchEnded(Screen({6, 0, 0}), 0);
  }
  RunFor(1.1f);
  EXPECT_FALSE(mouth.IsArguing());
}

TEST_F(BoatToysTest, AShelfPutsANewToyOnHalfASecondAfterOneIsTaken) {
  LoadYaml(std::string(Sea) + R"(
- name: Left
  components: [ObjectOnShelf: {_templates: [ToyBall, ToyTeddy, ToyDuck, ToyApple]}]
- name: Right
  position: [3, 0]
  components: [ObjectOnShelf: {_templates: [ToyBall, ToyTeddy, ToyDuck, ToyApple], _commonRandomWith: /Left}]
)");
  Step();
  ObjectOnShelf& left = Get<ObjectOnShelf>("Left");
  ObjectOnShelf& right = Get<ObjectOnShelf>("Right");
  ASSERT_TRUE(left.OnShelf() && right.OnShelf());
  // One row of toys for both: all four show before any comes again.
  std::set<std::string> shown{left.OnShelf()->Object().Name(), right.OnShelf()->Object().Name()};
  RunFor(0.6f);
  Ref<ObjectDrag> taken = left.OnShelf();
  auto view = taken->GetComponent<Vehicles::Reusable::ObjectView>();
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->IsEnabled()) << "a toy on a shelf is not culled";
  taken->OnTouchBegan(Screen(taken->Object().Position()), 0);
  EXPECT_TRUE(taken->IsTouching());
  EXPECT_TRUE(view->IsEnabled()) << "taken, it is culled again";
  EXPECT_EQ(left.OnShelf(), nullptr);
  RunFor(0.45f);
  EXPECT_EQ(left.OnShelf(), nullptr);
  RunFor(0.1f);
  ASSERT_TRUE(left.OnShelf());
  shown.insert(left.OnShelf()->Object().Name());
  RunFor(0.6f);
  right.OnShelf()->OnTouchBegan(Screen(right.Object().Position()), 1);
  RunFor(0.6f);
  shown.insert(right.OnShelf()->Object().Name());
  EXPECT_EQ(shown.size(), 4u);
}

}  // namespace
