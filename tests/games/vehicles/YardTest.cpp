/*
 * Checks the garage gate, the object pool, the button's pulse and the sky's colours, each in a
 * small scene on top of the built content. Timed movements are looked at shortly before and
 * shortly after the moment they should end, so both a movement that is too quick and one that is
 * too slow fail. The pool is checked by the state and parent of its objects instead.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/physics/Body.h"
#include "engine/render/Material.h"
#include "games/vehicles/yard/ButtonAnimation.h"
#include "games/vehicles/yard/GarageMenuObject.h"
#include "games/vehicles/yard/ObjectsPool.h"
#include "games/vehicles/yard/SkyView.h"
#include "support/EngineTest.h"

namespace {

using namespace Vehicles;

class YardTest : public EngineTest {
 protected:
  YardTest() { UseBuiltContent(); }
};

// Opening waits half a second and moves for half a second; closing moves at once.
TEST_F(YardTest, AGateStandsAfterOneSecondOpeningAndHalfASecondClosing) {
  LoadYaml(R"(
- name: Garage
  components: [GarageMenuObject: {gate: Gate, openedGatePosY: 2}]
  children: [{name: Gate}]
)");
  auto& garage = Get<GarageMenuObject>("Garage");
  SceneObject& gate = Get("Garage/Gate");
  // Opening has to come first: closing starts from the height of 2 that the first pass leaves.
  for (bool opening : {true, false}) {
    SCOPED_TRACE(opening);
    int stood = 0;
    // The callback holds `stood` by reference, so each pass must run on until the gate stands, as
    // it does here.
    garage.OpenOrCloseGate(opening, {this, [&] { ++stood; }});
    // The answer changes with the order given, before the gate has moved.
    EXPECT_EQ(garage.IsOpenGate(), opening);
    RunFor(opening ? 0.45f : 0.2f);
    if (opening) {
      EXPECT_FLOAT_EQ(gate.LocalPosition().y, 0);
    } else {
      EXPECT_GT(gate.LocalPosition().y, 0);
    }
    // This makes 0.95 s for opening and 0.45 s for closing, just short of the end. The next 0.1 s
    // goes past it.
    RunFor(opening ? 0.5f : 0.25f);
    EXPECT_EQ(stood, 0);
    RunFor(0.1f);
    EXPECT_EQ(stood, 1);
    EXPECT_FLOAT_EQ(gate.LocalPosition().y, opening ? 2 : 0);
  }
}

// The set-up stops at the first object without a body: the later ones are never handed out.
TEST_F(YardTest, APoolHandsOutOnlyTheObjectsBeforeOneWithoutABody) {
  LoadYaml(R"(
- {name: One, components: [Body]}
- {name: Two, children: [{name: Inner, components: [Body]}]}
- {name: Three}
- {name: Four, components: [Body]}
- name: Pool
  position: [3, 4]
  components: [ObjectsPool: {poolObjects: [/One, /Two, /Three, /Four]}]
)");
  auto& pool = Get<ObjectsPool>("Pool");
  // `Two` counts because its body is found on a child. `Three` has none and ends the set-up, so
  // `Four` is left out although it has one.
  EXPECT_EQ(pool.objectsCount(), 2);
  EXPECT_FALSE(Get("Pool/One").IsActiveSelf());
  EXPECT_EQ(Get("Pool/One").Position(), Vec3(3, 4, 0));
  auto& body = Get<Body>("Pool/Two/Inner");
  EXPECT_EQ(body.Type(), BodyType::Kinematic);

  Ref<SceneObject> first = pool.Pop(), second = pool.Pop();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Name(), "One");
  EXPECT_EQ(second->Name(), "Two");
  EXPECT_FALSE(first->Parent());
  EXPECT_TRUE(first->IsActiveSelf());
  // An empty pool gives an empty reference.
  EXPECT_FALSE(pool.Pop());

  // Takes back both objects that were handed out, without their being returned one by one.
  pool.ResetPool();
  EXPECT_EQ(pool.objectsCount(), 2);
  EXPECT_EQ(&*first->Parent(), &pool.Object());
}

// The pulse grows by `delta` in 0.7 s and back, again and again; stopped, it shrinks home in 0.3 s
// and stays.
TEST_F(YardTest, AStoppedPulseGoesBackToItsSizeAndStays) {
  LoadYaml(R"(
- name: Canvas
  components: [Canvas]
  children:
    - name: Button
      components: [RectTransform: {size: [200, 100]}, ButtonAnimation: {button: ., delta: 40}]
)");
  Step();
  auto& pulse = Get<ButtonAnimation>("Canvas/Button");
  auto& rect = RectTransform::Of(Get("Canvas/Button"));
  pulse.ScaleAnimation();
  RunFor(0.7f);
  EXPECT_NEAR(rect.SizeDelta().x, 240, 0.5f);
  RunFor(0.7f);
  EXPECT_NEAR(rect.SizeDelta().y, 100, 0.5f);
  RunFor(0.35f);
  // A quarter of the way into the second pulse, the button is larger than its own size, so the
  // stop below has something to undo.
  EXPECT_GT(rect.SizeDelta().x, 200.5f);

  pulse.StopAnimation();
  RunFor(0.32f);
  EXPECT_NEAR(rect.SizeDelta().x, 200, 0.01f);
  // Longer than a whole pulse of 1.4 s, so one that started again would show.
  RunFor(2);
  EXPECT_NEAR(rect.SizeDelta().x, 200, 0.01f);
  EXPECT_NEAR(rect.SizeDelta().y, 100, 0.01f);
}

// Over twice the time given; the material has its colours back when the sky goes.
TEST_F(YardTest, TheSkyReachesItsColoursAndLeavesTheMaterialAsItWas) {
  LoadYaml(R"(
- name: Sky
  components:
    - SpriteRenderer: {sprite: white, material: {shader: planes/sky/SkyGradient, properties: {_Color: "#ff0000", _Color2: "#00ff00"}}}
    - SkyView: {sprite: .}
)");
  Step();
  // The test keeps its own share of the material, to read its colours after the sky is destroyed.
  std::shared_ptr<Material> material = Get<SpriteRenderer>("Sky").SharedMaterial();
  ASSERT_TRUE(material);
  Get<SkyView>("Sky").ColorTo(Color::Black, Color::White, 1);
  RunFor(1);
  // The time given has passed, but the change takes 2 s: the bottom is on its way from red to
  // white, so its green has only begun to rise.
  EXPECT_GT(material->GetColor(SkyView::BottomColor).g, 0.1f);
  RunFor(1.05f);
  EXPECT_EQ(material->GetColor(SkyView::TopColor), Color::Black);
  EXPECT_EQ(material->GetColor(SkyView::BottomColor), Color::White);

  Get("Sky").Destroy();
  Step();
  // The bottom goes back to `_Color`, red, and the top to `_Color2`, green.
  EXPECT_EQ(material->GetColor(SkyView::BottomColor), Color(1, 0, 0, 1));
  EXPECT_EQ(material->GetColor(SkyView::TopColor), Color(0, 1, 0, 1));
}

}  // namespace
