#include "engine/physics/Recorder.h"

namespace {

class EffectorsTest : public EngineTest {
 protected:
  static Vec2 At(std::string_view name) { return Vec2(Get(name).Position()); }
};

// A pool four units deep whose water weighs one a square unit.
constexpr const char* Pool = R"(
- {name: Floor, components: [{EdgeCollider: {points: [[-30, 0], [30, 0]]}}]}
- name: Water
  position: [0, 2]
  components: [{BoxCollider: {trigger: true, size: [60, 4]}}, {Buoyancy: {surfaceLevel: 2, drag: 6}}]
)";

TEST_F(EffectorsTest, FloatingBodiesSettleAtTheirOwnDepthAndHeavyOnesSink) {
  struct Case {
    const char* shape;
    float mass, height;
  };
  // A body of a unit's width floats as deep as its mass, a ball of half the water's weight with
  // its middle at the surface.
  std::vector<Case> cases{
      {"BoxCollider: {size: [1, 1]}", 0.25f, 4.25f},
      {"BoxCollider: {size: [1, 1]}", 0.75f, 3.75f},
      {"BoxCollider: {size: [2, 1]}", 1, 4},
      {"CircleCollider: {radius: 0.5}", Pi / 8, 4},
      {"BoxCollider: {size: [1, 1]}", 1.5f, 0.5f},
      // A quarter of this ball lies below, its middle 0.404 of its radius above the surface.
      {"CircleCollider: {radius: 0.5}", Pi / 16, 4.202f},
  };
  std::string yaml = Pool;
  for (size_t i = 0; i < cases.size(); ++i) {
    yaml += fmt::format(
        "- {{name: Toy{}, position: [{}, 6], components: [{{Body: {{mass: {}}}}}, {{{}}}]}}\n", i,
        4.f * i - 8, cases[i].mass, cases[i].shape);
  }
  LoadYaml(yaml);
  RunFor(8);
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_NEAR(At(fmt::format("Toy{}", i)).y, cases[i].height, 0.06f) << i;
  }

  // Switched off, the water holds nothing up.
  Get<Buoyancy>("Water").SetEnabled(false);
  RunFor(3);
  EXPECT_NEAR(At("Toy0").y, 0.5f, 0.05f);
}

// Water lifts only what lies within its sides: a long plank that reaches into a narrow well
// stays on the floor, however deep the well.
TEST_F(EffectorsTest, WaterLiftsOnlyWhatLiesWithinItsSides) {
  LoadYaml(R"(
- {name: Floor, components: [{EdgeCollider: {points: [[-30, 0], [30, 0]]}}]}
- name: Well
  position: [0, 2]
  components: [{BoxCollider: {trigger: true, size: [1, 4]}}, {Buoyancy: {surfaceLevel: 2}}]
- {name: Plank, position: [0, 0.25], components: [{Body: {mass: 1}}, {BoxCollider: {size: [8, 0.5]}}]}
)");
  RunFor(3);
  EXPECT_NEAR(At("Plank").y, 0.25f, 0.02f);
}

TEST_F(EffectorsTest, AnAreaPushSendsABallUpARampWhileItIsOn) {
  LoadYaml(R"(
- name: Ramp
  components: [{PolygonCollider: {points: [[-10, 0], [10, 0], [10, 4], [-10, 0.01]]}}]
- name: Push
  position: [0, 2]
  rotation: 11.3
  components:
    - {BoxCollider: {trigger: true, size: [20, 3]}}
    - {AreaPush: {axes: Area, magnitude: 6, enabled: false}}
- {name: Ball, position: [2, 3], components: [Body, {CircleCollider: {radius: 0.4, friction: 1}}]}
)");
  auto speed = [] { return Get<Body>("Ball").Velocity().x; };
  RunFor(1);
  EXPECT_LT(speed(), -1);

  Get<AreaPush>("Push").SetEnabled(true);
  RunFor(1.5f);
  EXPECT_GT(speed(), 1);

  Get<AreaPush>("Push").SetEnabled(false);
  RunFor(4);
  EXPECT_LT(speed(), -1);
}

TEST_F(EffectorsTest, PushesActInTheirOwnDirections) {
  LoadYaml(R"(
- name: Fan
  components:
    - {CircleCollider: {trigger: true, radius: 5}}
    - {PointPush: {magnitude: 4}}
- {name: Left, position: [-2, 0], components: [{Body: {gravityScale: 0}}, CircleCollider]}
- {name: Above, position: [0, 2], rotation: 90, components: [{Body: {gravityScale: 0}}, CircleCollider]}
- name: Wind
  position: [30, 0]
  components:
    - {BoxCollider: {trigger: true, size: [10, 10]}}
    - {AreaPush: {axes: Body, magnitude: 2}}
- {name: Kite, position: [30, 0], rotation: 90, components: [{Body: {gravityScale: 0, angularDrag: 100}}, CircleCollider]}
)");
  RunFor(0.5f);
  EXPECT_LT(Get<Body>("Left").Velocity().x, -1);
  EXPECT_NEAR(Get<Body>("Left").Velocity().y, 0, 0.01f);
  EXPECT_GT(Get<Body>("Above").Velocity().y, 1);
  // Its own x axis points up.
  EXPECT_THAT(Get<Body>("Kite").Velocity(), IsNear(Vec2(0, 1), 0.05f));
}

}  // namespace
