#include <numeric>

#include "engine/audio/AudioClip.h"
#include "games/cars/mud/SoundMudWater.h"
#include "games/cars/mud/WaterSimulationCars.h"
#include "support/EngineTest.h"
#include "support/RenderTest.h"

namespace {

using namespace Cars;
using Side = WaterPool::Handle;

// A pool ten units wide and two deep, its surface at zero, two points to a unit.
std::string Pool(std::string_view settings, std::string_view more = "",
                 std::string_view children = "[]") {
  return fmt::format(R"(
- name: Pool
  components:
    - WaterPool: {{top: [0, 0], bottom: [0, -2], left: [-5, -1], right: [5, -1], springs: false, segmentsPerUnit: 2}}
    - WaterSimulationCars: {{particleS: /Splash, splashSound: cars/mud/splash, {}}}
  children: {}
- {{name: Splash, active: false}}
- {{name: MudVoice, components: [SoundMudWater]}}
{})",
                     settings, children, more);
}

class MudTest : public EngineTest {
 protected:
  MudTest() {
    UseBuiltContent();
    Audio::Started().Add(this, [this](const AudioClip&) { ++sounds; });
  }

  static WaterSimulationCars& Mud() { return Get<WaterSimulationCars>("Pool"); }
  static WaterPool& Kit() { return Get<WaterPool>("Pool"); }
  static int Splashes() {
    int count = 0;
    for (auto& child : Get("Pool").Children()) count += child.Name().starts_with("Splash");
    return count;
  }
  static std::vector<float> Surface() {
    std::vector<float> heights;
    for (int i = 0; i < Mud().SurfaceCount(); ++i) heights.push_back(Mud().SurfaceHeight(i));
    return heights;
  }
  static float At(std::string_view name) { return Get(name).Position().y; }

  int sounds = 0;
};

TEST_F(MudTest, AStillPoolNeverMovesAndARippleRunsItForFiveSecondsOfPhysicsTime) {
  LoadYaml(Pool("buoyantForceMode: None", R"(
- {name: Crate, position: [0, 6.7], components: [{Body: {gravityScale: 0, velocity: [0, -3]}}, {BoxCollider: {size: [1, 1]}}]}
)"));
  EXPECT_EQ(Mud().SurfaceCount(), 21);
  EXPECT_THAT(Mud().GetTopLeftVertexWorldPosition(), IsNear(Vec3(-5, 0, 0)));
  EXPECT_THAT(Mud().GetBottomRightVertexLocalPosition(), IsNear(Vec3(5, -2, 0)));
  RunFor(2);
  EXPECT_FALSE(Mud().IsSimulating());
  EXPECT_THAT(Surface(), testing::Each(0.f));

  // It falls through the surface, which ripples, and lies deep enough to make no more.
  RunFor(1.5f);
  EXPECT_TRUE(Mud().IsSimulating());
  EXPECT_THAT(Surface(), testing::Contains(testing::Not(0.f)));
  RunFor(3);
  std::vector<float> before = Surface();
  Step();
  EXPECT_TRUE(Mud().IsSimulating());
  EXPECT_NE(Surface(), before);
  RunFor(1.5f);
  EXPECT_FALSE(Mud().IsSimulating());
  before = Surface();
  RunFor(1);
  EXPECT_EQ(Surface(), before);
}

TEST_F(MudTest, PermanentWavesKeepThePoolMovingWithNothingInIt) {
  // A single sine without springs is the surface itself: as high as its amplitude, as steep as
  // its stretch, and running.
  LoadYaml(Pool("springSimulation: false, surfaceWaves: SineWaves, waveAmplitude: 0.1"));
  for (int step = 0; step < 3; ++step) {
    RunFor(0.3f);
    std::vector<float> heights = Surface();
    EXPECT_THAT(heights, testing::Each(testing::Le(0.1f + 1e-5f)));
    EXPECT_THAT(heights, testing::Contains(testing::Gt(0.09f)));
    for (size_t i = 1; i < heights.size(); ++i)
      EXPECT_LE(std::abs(heights[i] - heights[i - 1]), 0.1f * 0.5f + 1e-5f) << i;
    RunFor(0.1f);
    EXPECT_NE(Surface(), heights);
  }
  // Random splashes stir the springs for good.
  LoadYaml(Pool("surfaceWaves: RandomSplashes, minVelocity: 0.05, maxVelocity: 0.1"));
  RunFor(8);
  EXPECT_TRUE(Mud().IsSimulating());
  std::vector<float> before = Surface();
  RunFor(0.5f);
  EXPECT_NE(Surface(), before);
  EXPECT_THAT(Surface(), testing::Contains(testing::Gt(0.f)));
}

TEST_F(MudTest, WhatFallsInSplashesOnceAndThrowsMudOnlyWhenItFallsFasterThanFour) {
  struct Case {
    float speed;
    bool ripples, particles;
  };
  for (Case c : {Case{-1, false, false}, Case{-3, true, false}, Case{-4.5f, true, true}}) {
    LoadYaml(Pool("buoyantForceMode: None", fmt::format(R"(
- {{name: Crate, position: [0, 0.7], components: [{{Body: {{gravityScale: 0, velocity: [0, {}]}}}}, {{BoxCollider: {{size: [1, 1]}}}}]}}
)",
                                                        c.speed)));
    sounds = 0;
    RunFor(1);
    EXPECT_EQ(Mud().IsSimulating(), c.ripples) << c.speed;
    EXPECT_EQ(Splashes(), c.particles ? 1 : 0) << c.speed;
    EXPECT_EQ(sounds, c.ripples ? 1 : 0) << c.speed;
    // Stood up out of the surface by three quarters of a turn about x.
    for (auto& splash : Get("Pool").Children()) {
      if (splash.Name().starts_with("Splash"))
        EXPECT_THAT(splash.Rotation() * Vec3(0, 0, 1), IsNear(Vec3(0, 1, 0)));
    }
    // The splash is gone a second later.
    RunFor(1.2f);
    EXPECT_EQ(Splashes(), 0);
  }
}

// The pools of a race speak through the first voice made; when its piece is left out of the race
// and goes, the next one speaks, never two splashes within a fifth of a second.
TEST_F(MudTest, TheMudsVoiceOutlivesAPieceLeftOutAndSplashesAtMostEveryFifthOfASecond) {
  LoadYaml(R"(
- {name: LeftOut, children: [{name: MudVoice, components: [SoundMudWater]}]}
- {name: Laid, children: [{name: MudVoice, components: [SoundMudWater]}]}
)");
  auto splash = Assets::Load<AudioClip>("cars/mud/splash");
  RunFor(1);
  Get("LeftOut").Destroy();
  Step();
  ASSERT_TRUE(SoundMudWater::instance);
  sounds = 0;
  SoundMudWater::instance->PlaySplash(splash);
  RunFor(0.1f);
  SoundMudWater::instance->PlaySplash(splash);
  EXPECT_EQ(sounds, 1);
  RunFor(0.15f);
  SoundMudWater::instance->PlaySplash(splash);
  EXPECT_EQ(sounds, 2);
}

TEST_F(MudTest, WheelsSpinningThroughMudThrowItAtMostEveryTenthOfASecond) {
  for (float speed : {19.9f, 20.f, -24.f}) {
    LoadYaml(Pool("isMud: true, buoyantForceMode: None", fmt::format(R"(
- name: Car
  position: [{}, -0.5]
  components: [{{Body: {{type: Kinematic, velocity: [{}, 0]}}}}]
  children:
    - {{name: FrontWheel, components: [{{CircleCollider: {{radius: 0.3}}}}]}}
)",
                                                                     speed > 0 ? -5 : 5, speed)));
    sounds = 0;
    std::vector<double> thrown;
    for (int frame = 0; frame < 30; ++frame) {
      int before = Splashes();
      Step();
      if (Splashes() > before) thrown.push_back(Time::Now());
    }
    if (std::abs(speed) < 20) {
      EXPECT_THAT(thrown, testing::IsEmpty());
      EXPECT_EQ(sounds, 0);
      continue;
    }
    EXPECT_GE(thrown.size(), 3u) << speed;
    for (size_t i = 1; i < thrown.size(); ++i) EXPECT_GE(thrown[i] - thrown[i - 1], 0.1 - 1e-6);
    // The mud's voice is slower still.
    EXPECT_GE(sounds, 1);
    EXPECT_LE(sounds, (thrown.size() + 1) / 2);
  }
}

TEST_F(MudTest, APlayerIsTrackedOnceAndOneWhoseColliderGoesIsDropped) {
  LoadYaml(Pool("buoyantForceMode: None", R"(
- {name: Car, position: [-2, -0.5], tag: Player, components: [{Body: {type: Kinematic}}, {BoxCollider: {trigger: true, size: [1, 0.5]}}]}
- {name: Other, position: [2, -0.5], tag: Player, components: [{Body: {type: Kinematic}}, {BoxCollider: {trigger: true, size: [1, 0.5]}}]}
- {name: Rock, position: [0, -0.5], components: [{Body: {type: Kinematic}}, {BoxCollider: {size: [0.5, 0.5]}}]}
)"));
  Step(3);
  EXPECT_EQ(Mud().FloatingCount(), 2u);
  Get("Car").Destroy();
  Get("Rock").GetComponent<BoxCollider>()->DestroyComponent();
  Step(3);
  EXPECT_EQ(Mud().FloatingCount(), 0u);
  // The other player, ignored while the first was in, is taken when it comes in again.
  Get("Other").SetPosition({2, 5, 0});
  Step(2);
  Get("Other").SetPosition({2, -0.5f, 0});
  Step(2);
  EXPECT_EQ(Mud().FloatingCount(), 1u);
  EXPECT_TRUE(Mud().ColliderExists(0));
}

TEST_F(MudTest, ABodySinksUntilWhatItPutsAsideHoldsItAndIsBraked) {
  // Half as dense as the mud: it lies half under, in either way of cutting it.
  for (std::string_view clipping : {"Simple", "Complex"}) {
    LoadYaml(Pool(fmt::format("clippingMethod: {}, dragCoefficient: 2", clipping), R"(
- {name: Crate, position: [0, 2], components: [{Body: {mass: 0.5}}, {BoxCollider: {size: [1, 1]}}]}
)"));
    RunFor(8);
    EXPECT_NEAR(At("Crate"), 0, 0.06f) << clipping;
    EXPECT_NEAR(Get<Body>("Crate").Velocity().y, 0, 0.1f) << clipping;
  }
  // Pushed linearly, it rides on the surface.
  LoadYaml(Pool("buoyantForceMode: Linear", R"(
- {name: Crate, position: [0, 2], components: [{Body: {mass: 0.5}}, {BoxCollider: {size: [1, 1]}}]}
)"));
  RunFor(6);
  EXPECT_NEAR(At("Crate"), 0.5f, 0.15f);
}

TEST_F(MudTest, TheOutlineThatCutsABodyCanBeShown) {
  LoadYaml(Pool(
      "clippingMethod: Complex, meshSegmentsPerWaterLineSegment: 1, showClippingPlolygon: true",
      R"(
- {name: Crate, position: [0, 0.2], components: [{Body: {gravityScale: 0}}, {BoxCollider: {size: [1, 1]}}]}
)"));
  Step(2);
  Ref<SceneObject> outline = Get("Pool").Find("ClipOutline");
  ASSERT_TRUE(outline);
  Ref<LineRenderer> line = outline->GetComponent<LineRenderer>();
  // Along the surface over the crate, then down to the bottom and back.
  const std::vector<Vec3>& points = line->Points();
  ASSERT_GE(points.size(), 4u);
  EXPECT_NEAR(points.front().y, 0, 1e-4f);
  EXPECT_LE(points.front().x, -0.5f);
  EXPECT_GE(points[points.size() - 3].x, 0.5f);
  EXPECT_NEAR(points.back().y, -2, 1e-4f);
  EXPECT_NEAR(points[points.size() - 2].y, -2, 1e-4f);
  EXPECT_TRUE(line->Object().IsActive());

  Mud().SetShowClippingPlolygon(false);
  EXPECT_FALSE(line->Object().IsActive());
}

TEST_F(MudTest, ThePlayersBoxIsLiftedThreeTimesAsHard) {
  // A box of 1 by 1 of mass 1.5 in mud of density 1 lies half under, however the pool cuts what
  // else lies in it.
  for (std::string_view clipping : {"Simple", "Complex"}) {
    LoadYaml(
        Pool(fmt::format("playerBoundingBoxSize: [1, 1], dragCoefficient: 2, clippingMethod: {}",
                         clipping),
             R"(
- {name: Car, position: [0, 1.5], tag: Player, components: [{Body: {mass: 1.5, inertia: 1}}, {BoxCollider: {trigger: true, size: [1, 1]}}]}
)"));
    RunFor(6);
    EXPECT_NEAR(At("Car"), 0, 0.06f) << clipping;
  }
}

TEST_F(MudTest, AFlowToTheRightCarriesWhatLiesInItToTheRight) {
  for (std::string_view mode : {"PhysicsBased", "Linear"}) {
    LoadYaml(Pool(fmt::format("buoyantForceMode: {}, waterFlow: true, flowDirection: Right", mode),
                  R"(
- {name: Crate, position: [0, 0], components: [{Body: {mass: 0.5, gravityScale: 0, freezeRotation: true}}, {BoxCollider: {size: [1, 1]}}]}
)"));
    RunFor(0.5f);
    EXPECT_GT(Get<Body>("Crate").Velocity().x, 0.5f) << mode;
  }
}

TEST_F(MudTest, ALinearPushPointTurnsWithTheBodyButIgnoresItsScale) {
  // A car that faces left is mirrored; a big one is stretched. Neither moves the point.
  struct Case {
    std::string_view scale, angle;
    Vec2 point;
  };
  for (const Case& each : {Case{"[1, 1]", "0", {0.5f, 0}}, Case{"[-1, 1]", "0", {0.5f, 0}},
                           Case{"[2, 2]", "0", {0.5f, 0}}, Case{"[1, 1]", "90", {0, 0.5f}}}) {
    LoadYaml(Pool("buoyantForceMode: Linear, forcePositionOffset: [0.5, 0, 0]",
                  fmt::format(R"(
- {{name: Crate, position: [0, 0], rotation: {}, scale: {}, components: [{{Body: {{type: Kinematic}}}}, {{BoxCollider: {{size: [0.5, 0.5]}}}}]}}
)",
                              each.angle, each.scale)));
    Step(3);
    EXPECT_THAT(Mud().ForcePosition(), IsNear(each.point, 1e-4f)) << each.scale << each.angle;
  }
}

TEST_F(MudTest, WhatLiesInThePoolRaisesItsLevelByItsAreaOverTheWidth) {
  LoadYaml(Pool("waterDisplacement: true, buoyantForceMode: None, animationMethod: Follow", R"(
- {name: Touching, position: [3, 1], components: [{Body: {type: Kinematic}}, {BoxCollider: {size: [1, 2]}}]}
- {name: Block, position: [0, 0], components: [{Body: {type: Kinematic}}, {BoxCollider: {size: [2, 2]}}]}
)"));
  Step(3);
  // Of the block, two square units are under; the other, weighed first, only touches the surface.
  EXPECT_EQ(Mud().FloatingCount(), 2u);
  EXPECT_NEAR(Kit().HandlePosition(Side::Top).y, 0.2f, 1e-4f);
  EXPECT_NEAR(Mud().WaterLevel(), 0.2f, 1e-4f);
  EXPECT_NEAR(Get<BoxCollider>("Pool").Size().y, 2.2f + Kit().ColliderExtraHeight(), 1e-4f);
  // It is lifted out, and the level falls back.
  Get("Block").SetPosition({0, 6, 0});
  Step(3);
  EXPECT_NEAR(Kit().HandlePosition(Side::Top).y, 0, 1e-4f);
}

TEST_F(MudTest, EdgeObjectsMoveThePoolsSides) {
  std::string edges = "[{name: Top, position: [0, 0]}, {name: Left, position: [-5, -1]}]";
  // Snapped to the bottom, the top leaves no height; followed, the height moves as the edge does.
  LoadYaml(Pool("animationMethod: Snap, topEdge: /Pool/Top", "", edges));
  Get("Pool/Top").SetLocalPosition({0, -2, 0});
  Step();
  EXPECT_NEAR(Mud().DefaultWaterHeight(), 0, 1e-4f);
  LoadYaml(Pool("animationMethod: Follow, topEdge: /Pool/Top", "", edges));
  Get("Pool/Top").SetLocalPosition({0, 0.5f, 0});
  Step();
  EXPECT_NEAR(Mud().DefaultWaterHeight(), 2.5f, 1e-4f);
  EXPECT_NEAR(Kit().HandlePosition(Side::Top).y, 0.5f, 1e-4f);
  EXPECT_NEAR(Mud().SurfaceHeight(7), 0.5f, 1e-4f);

  // Wider with a constant area, the pool is lower, and has more points, which carry its shape.
  LoadYaml(Pool("animationMethod: Follow, leftEdge: /Pool/Left, constantWaterArea: true", R"(
- {name: Crate, position: [3, 0.7], components: [{Body: {gravityScale: 0, velocity: [0, -3]}}, {BoxCollider: {size: [1, 1]}}]}
)",
                edges));
  RunFor(6);
  std::vector<float> shape = Surface();
  ASSERT_THAT(shape, testing::Contains(testing::Not(0.f)));
  Get("Pool/Left").SetLocalPosition({-7, -1, 0});
  Step();
  EXPECT_NEAR(Kit().Width(), 12, 1e-4f);
  EXPECT_NEAR(Mud().DefaultWaterHeight(), 20.f / 12, 1e-4f);
  EXPECT_NEAR(Kit().HandlePosition(Side::Top).y, -2 + 20.f / 12, 1e-4f);
  ASSERT_EQ(Mud().SurfaceCount(), 25);
  float drop = 2 - 20.f / 12;
  // The first points keep their heights over the level, the new ones take that of the last kept.
  for (int i : {0, 5, 20}) EXPECT_NEAR(Mud().SurfaceHeight(i), shape[i] - drop, 0.02f) << i;
  for (int i : {21, 24}) EXPECT_FLOAT_EQ(Mud().SurfaceHeight(i), Mud().SurfaceHeight(20)) << i;
}

TEST_F(MudTest, AnAnimatedAreaGrowsThePool) {
  // By an offset that an animation sets later, or that the scene gives from the start.
  for (bool fromStart : {false, true}) {
    LoadYaml(Pool(fromStart ? "animationMethod: Follow, animateWaterArea: true, "
                              "defaultWaterAreaOffset: 5"
                            : "animationMethod: Follow, animateWaterArea: true"));
    if (!fromStart) Mud().SetDefaultWaterAreaOffset(5);
    Step();
    EXPECT_NEAR(Mud().DefaultWaterArea(), 25, 1e-4f) << fromStart;
    EXPECT_NEAR(Kit().HandlePosition(Side::Top).y, 0.5f, 1e-4f) << fromStart;
    EXPECT_NEAR(Mud().SurfaceHeight(10), 0.5f, 1e-4f) << fromStart;
  }
}

TEST_F(MudTest, APoolOfSpaceFeelsWhatFallsInWithSpheres) {
  LoadYaml(R"(
- name: Pool
  components:
    - WaterPool: {top: [0, 0], bottom: [0, -2], left: [-5, -1], right: [5, -1], springs: false, use3DCollider: true}
    - WaterSimulationCars: {particleS: /Splash, buoyantForceMode: None}
- {name: Splash, active: false}
- {name: Crate, position: [0, 0.7], components: [{Body: {gravityScale: 0, velocity: [0, -5]}}, {BoxCollider3D: {size: [1, 1, 1]}}]}
)");
  EXPECT_TRUE(Get<BoxCollider3D>("Pool").IsTrigger());
  RunFor(0.5f);
  EXPECT_TRUE(Mud().IsSimulating());
  EXPECT_EQ(Splashes(), 1);
}

TEST_F(MudTest, APoolWithDepthCarriesItsSurfaceBackAlongItsTop) {
  LoadYaml(R"(
- name: Pool
  components:
    - WaterPool: {top: [0, 0], bottom: [0, -2], left: [-5, -1], right: [5, -1], springs: false, segmentsPerUnit: 2, depthSegments: 2, length: 1.5, use3DCollider: true}
    - WaterSimulationCars: {buoyantForceMode: None, waterDisplacement: true}
- {name: Crate, position: [1, 0.7], components: [{Body: {gravityScale: 0, velocity: [0, -5]}}, {BoxCollider3D: {size: [1, 1, 1]}}]}
)");
  EXPECT_NEAR(Get<BoxCollider3D>("Pool").Center().z, 0.75f, 1e-4f);
  RunFor(0.4f);
  ASSERT_TRUE(Mud().IsSimulating());
  const std::vector<Vec3>& top = Mud().TopMeshVertices();
  int n = Mud().SurfaceCount();
  ASSERT_EQ(top.size(), 3u * n);
  EXPECT_THAT(Surface(), testing::Contains(testing::Lt(-0.01f)));
  for (int r = 0; r < 3; ++r) {
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(top[r * n + i].y, Mud().SurfaceHeight(i)) << r << " " << i;
      EXPECT_NEAR(top[r * n + i].z, 0.75f * r, 1e-5f);
    }
  }
  const Mesh& drawn = *Get<WaterPool>("Pool").TopMesh();
  EXPECT_EQ(drawn.Vertices()[2 * n + 4].position.y, Mud().SurfaceHeight(4));
}

TEST_F(MudTest, WithRingsTheSurfaceKeepsStillAndWhatEntersSplashesAtOnce) {
  LoadYaml(R"(
- name: Pool
  components:
    - WaterPool: {top: [0, 0], bottom: [0, -2], left: [-5, -1], right: [5, -1], springs: false, segmentsPerUnit: 2}
    - MeshRenderer
    - WaterRipples
    - WaterSimulationCars: {particleS: /Splash, splashSound: cars/mud/splash, buoyantForceMode: None, playerOnExitRipple: true}
- {name: Splash, active: false}
- {name: Crate, position: [-2, 0.7], components: [{Body: {gravityScale: 0, velocity: [0, -1]}}, {BoxCollider: {size: [1, 1]}}]}
- {name: Car, position: [3, -0.5], tag: Player, components: [{Body: {type: Kinematic}}, {BoxCollider: {trigger: true, size: [1, 0.5]}}]}
- name: Racer
  active: false
  position: [-4, -0.1]
  components: [{Body: {type: Kinematic, velocity: [25, 0]}}]
  children: [{name: FrontWheel, components: [{CircleCollider: {radius: 0.3}}]}]
)");
  // Slower than any ripple of the springs, it still splashes as it comes in, once; the player's
  // entry splashes too.
  RunFor(0.5f);
  EXPECT_EQ(Splashes(), 2);
  EXPECT_EQ(sounds, 2);
  Get<Body>("Crate").SetVelocity({0, -6});
  RunFor(0.3f);
  EXPECT_EQ(Splashes(), 2);
  EXPECT_FALSE(Mud().IsSimulating());
  EXPECT_THAT(Surface(), testing::Each(0.f));
  EXPECT_TRUE(Get<WaterRipples>("Pool").IsMoving());

  // The player's exit is handed to the rings.
  RunFor(10);
  ASSERT_FALSE(Get<WaterRipples>("Pool").IsMoving());
  Get("Car").SetPosition({3, 3, 0});
  Step(2);
  EXPECT_TRUE(Get<WaterRipples>("Pool").IsMoving());

  // A wheel spinning through rings it where it throws the mud.
  RunFor(10);
  ASSERT_FALSE(Get<WaterRipples>("Pool").IsMoving());
  int before = Splashes();
  Get("Racer").SetActive(true);
  Step(3);
  EXPECT_EQ(Splashes(), before + 1);
  EXPECT_TRUE(Get<WaterRipples>("Pool").IsMoving());
}

// The town's mud, eight units wide: a block that drops in and stays puts two square units aside,
// and the surface rises a quarter towards its new level, then calms five seconds after.
TEST_F(MudTest, TheTownsMudRisesUnderWhatDropsInAndCalmsAgain) {
  LoadYaml(R"(
- {template: cars/mud/MudPool, name: Pool}
- {name: Block, position: [0, 1.2], components: [{Body: {type: Kinematic, velocity: [0, -6]}}, {BoxCollider: {size: [2, 2]}}]}
)");
  RunUntil([] { return At("Block") <= 0; }, 1);
  Get<Body>("Block").SetVelocity({0, 0});
  Get("Block").SetPosition({0, 0, 0});
  RunFor(3);
  ASSERT_TRUE(Mud().IsSimulating());
  std::vector<float> surface = Surface();
  float mean = std::accumulate(surface.begin(), surface.end(), 0.f) / surface.size();
  EXPECT_NEAR(mean, 0.25f, 0.05f);
  RunFor(3);
  EXPECT_FALSE(Mud().IsSimulating());
  surface = Surface();
  RunFor(1);
  EXPECT_EQ(Surface(), surface);
}

// The tank of the parts' scene shows a pool of space with depth: the ball dropped into it is felt
// by the spheres, and the waves it makes run back along the tank's top.
TEST_F(MudTest, TheTankFeelsTheDroppedBallWithSpheresAndItsTopFollows) {
  LoadScene("carsparts/CarsParts");
  auto& tank = Get<WaterSimulationCars>("Tank");
  ASSERT_TRUE(Get<WaterPool>("Tank").HasDepth());
  Get<Body>("Ball").SetType(BodyType::Dynamic);
  ASSERT_TRUE(RunUntil([&] { return tank.IsSimulating(); }, 2));
  RunFor(0.3f);
  int n = tank.SurfaceCount();
  float deepest = 0;
  for (int i = 0; i < n; ++i) deepest = std::min(deepest, tank.SurfaceHeight(i));
  EXPECT_LT(deepest, -0.01f);
  std::span<const Vertex> top = Get<WaterPool>("Tank").TopMesh()->Vertices();
  ASSERT_EQ(top.size(), 4u * n);
  for (int i = 0; i < n; ++i) EXPECT_EQ(top[3 * n + i].position.y, tank.SurfaceHeight(i)) << i;
}

TEST_F(MudTest, EveryPoolWeighsACarByItsBoxAlone) {
  // Its body and wheels lie in the pool too, and must not be weighed as well.
  for (std::string_view pool : {"MudPool", "SlushPool", "IcePool", "Puddle"}) {
    for (std::string_view car :
         {"CarDigger", "CarMixer", "CarRacer", "CarSledge", "CarTuk", "CarWater"}) {
      LoadYaml(fmt::format(R"(
- {{template: cars/mud/{}, name: Pool}}
- {{template: cars/cars/{}, name: Car, position: [0, -0.2]}}
)",
                           pool, car));
      Step(2);
      EXPECT_EQ(Mud().FloatingCount(), 1u) << pool << " " << car;
    }
  }
}

}  // namespace

class RingedPoolTest : public RenderTest {
 protected:
  RingedPoolTest() : RenderTest({80, 80}) { UseBuiltContent(); }
};

TEST_F(RingedPoolTest, ARingedPoolShowsItsLevelFollowingItsTopEdge) {
  // Eight units of screen from y = -4 to 4; the pool's face from -4 to 0.
  LoadYaml(R"(
- {name: Camera, position: [0, 0, -10], components: [Camera: {size: 4}]}
- name: Pool
  components:
    - WaterPool: {top: [0, 0], bottom: [0, -4], left: [-4, -2], right: [4, -2], springs: false, topColor: "#0000ff", bottomColor: "#0000ff"}
    - {MeshRenderer: {material: {shader: WaterSurface}}}
    - WaterRipples: {shade: 0, rest: 1}
    - WaterSimulationCars: {buoyantForceMode: None, animationMethod: Follow, topEdge: Edge}
  children:
    - {name: Edge, position: [0, 0]}
)");
  // The blue of a pixel row a unit above the pool's top, and a unit below it.
  auto blue = [&](float y) { return Frame().At(40, static_cast<int>((y + 4) * 10)).b > 200; };
  Step(2);
  EXPECT_FALSE(blue(1));
  EXPECT_TRUE(blue(-1));

  Get("Edge").SetPosition({0, 2, 0});
  Step(2);
  EXPECT_TRUE(blue(1)) << "the face rises with the level";
  EXPECT_NEAR(Get<MeshRenderer>("Pool").SharedMaterial()->GetFloat("_HeightOffset"), 2, 1e-4f);
  EXPECT_NEAR(Get<BoxCollider>("Pool").WorldBounds().max.y,
              2 + Get<WaterPool>("Pool").ColliderExtraHeight(), 1e-3f);
  Get("Edge").SetPosition({0, -2, 0});
  Step(2);
  EXPECT_FALSE(blue(-1)) << "and falls with it";
}
