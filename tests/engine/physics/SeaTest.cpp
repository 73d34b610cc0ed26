#include "engine/physics/Recorder.h"
#include "engine/physics/water/SeaSurface.h"
#include "engine/physics/water/WaterPool.h"
#include "engine/physics/water/WaterRipples.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/view/Camera.h"

namespace {

class SeaTest : public EngineTest {
 protected:
  static Vec2 At(std::string_view name) { return Vec2(Get(name).Position()); }
  static float Height(float x) { return *Get<SeaSurface>("Sea").GetWaterPeak(x); }
};

constexpr const char* Sea = R"(
- {name: Camera, position: [0, 0, -10], components: [Camera, ColliderRaycaster]}
- name: Sea
  position: [0, -1]
  components: [{SeaSurface: {width: 1200, depth: 4}}]
)";

TEST_F(SeaTest, WavesRunOutFromWhereTheSeaIsStirredAndCalmDown) {
  LoadYaml(Sea);
  auto& sea = Get<SeaSurface>("Sea");
  EXPECT_FLOAT_EQ(Height(590), -1);
  EXPECT_FALSE(sea.GetWaterPeak(601));
  EXPECT_TRUE(Get("Sea/Frontwater").GetComponent<Buoyancy>());
  EXPECT_TRUE(Get<BoxCollider>("Sea/Backwater").IsTrigger());

  sea.GenerateWave({0, 0, 0}, 0.5f, 3);
  RunFor(0.1f);
  EXPECT_GT(Height(0), -0.9f);
  EXPECT_FLOAT_EQ(Height(4), -1);
  RunFor(0.6f);
  EXPECT_GT(std::abs(Height(4) + 1), 0.005f);
  EXPECT_FLOAT_EQ(Height(-20), -1);

  RunFor(12);
  for (float x : {-4.f, 0.f, 4.f}) EXPECT_NEAR(Height(x), -1, 1e-3f) << x;

  // A tap splashes where it lands.
  std::vector<Vec3> splashes;
  sea.Splashed.Add(&sea, [&](Vec3 place) { splashes.push_back(place); });
  Tap(Camera::Main()->WorldToScreen({2, -3, 0}));
  RunFor(0.2f);
  ASSERT_EQ(splashes.size(), 1u);
  EXPECT_NEAR(splashes[0].x, 2, 0.05f);
  EXPECT_LT(Height(2), -1.02f);
}

TEST_F(SeaTest, WhatFallsInFloatsAtItsOwnDepthAlsoInTheNextScene) {
  LoadYaml(Sea + std::string(R"(
- {name: Boat, position: [0, 2], components: [{Body: {mass: 1.5}}, {BoxCollider: {size: [3, 1]}}]}
- {name: Anchor, position: [4, 2], components: [{Body: {mass: 3}}, {BoxCollider: {size: [1, 1]}}]}
)"));
  Get("Boat").KeepAcrossScenes();
  RunFor(8);
  // Half a unit deep, and level.
  EXPECT_NEAR(At("Boat").y, -1, 0.05f);
  EXPECT_NEAR(DeltaAngle(Get("Boat").Angles().z, 0), 0, 1);
  EXPECT_LT(At("Anchor").y, -6);

  // The surface rises and falls under it, and it goes with it.
  Get<SeaSurface>("Sea").GenerateWave({0, 0, 0}, 3, 2);
  RunFor(0.3f);
  EXPECT_GT(At("Boat").y, -0.95f);

  LoadYaml(Sea);
  RunFor(8);
  EXPECT_NEAR(At("Boat").y, -1, 0.05f);
}

// A pool of mud three units deep, of twice the density of what falls in.
TEST_F(SeaTest, APoolRipplesWhereABodyFallsInGivesUnderItAndCalmsDown) {
  LoadYaml(R"(
- name: Mud
  position: [10, -3]
  components:
    - WaterPool: {top: [0, 0], bottom: [0, -3], left: [-4, -1.5], right: [4, -1.5], segmentsPerUnit: 2}
    - Buoyancy: {density: 2, drag: 10, angularDrag: 10}
- {name: Crate, position: [10, 1], components: [Body, {BoxCollider: {size: [1, 1]}}]}
)");
  auto& pool = Get<WaterPool>("Mud");
  std::span<const Vertex> vertices = pool.FrontMesh()->Vertices();
  ASSERT_EQ(pool.SurfaceCount(), 17);
  ASSERT_EQ(vertices.size(), 34u);
  EXPECT_THAT(vertices[0].position, IsNear(Vec3(-4, -3, 0)));
  EXPECT_THAT(vertices[33].position, IsNear(Vec3(4, 0, 0)));
  EXPECT_THAT(Get<BoxCollider>("Mud").Size(), IsNear(Vec2(8, 3.5f)));
  EXPECT_FALSE(pool.GetWaterPeak(14.1f));

  // It falls in, is slowed, and is held with half of itself under the surface.
  bool rippled = false;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    Step();
    rippled |= std::abs(*pool.GetWaterPeak(10) + 3) > 0.01f;
    ASSERT_GT(Get("Crate").Position().y, -5.5f);
  }
  EXPECT_TRUE(rippled);
  EXPECT_NEAR(Get("Crate").Position().y, -3, 0.05f);
  RunFor(5);
  for (float x : {6.f, 8.f, 10.f, 13.f}) EXPECT_EQ(*pool.GetWaterPeak(x), -3) << x;
  // The drawn surface gives under the crate by a share of how deep it lies, and only there; the
  // crate floats as high as before for it.
  auto drawn = [&](int i) { return pool.FrontMesh()->Vertices()[17 + i].position.y; };
  EXPECT_NEAR(drawn(8), -0.15f, 0.02f);
  EXPECT_LT(drawn(9), drawn(10));
  for (int i : {0, 4, 12, 16}) EXPECT_EQ(drawn(i), 0) << i;
  EXPECT_NEAR(Get("Crate").Position().y, -3, 0.05f);

  // Lifted out, it leaves a dip that springs back and calms.
  Get("Crate").SetPosition({20, 5, 0});
  Step();
  EXPECT_LT(*pool.GetWaterPeak(10), -3.1f);
  RunFor(6);
  for (float x : {6.f, 8.f, 10.f, 13.f}) EXPECT_EQ(*pool.GetWaterPeak(x), -3) << x;
  EXPECT_EQ(drawn(8), 0);
}

TEST_F(SeaTest, RingsSpreadOverAPoolFromWhereABodyFallsInAndDieAway) {
  LoadYaml(R"(
- name: Pond
  components:
    - WaterPool: {top: [0, 0], bottom: [0, -2], left: [-4, -1], right: [4, -1], springs: false}
    - MeshRenderer
    - WaterRipples: {texelsPerUnit: 4}
- {name: Stone, position: [-2, 1], components: [{Body: {gravityScale: 0, velocity: [0, -4]}}, {BoxCollider: {size: [0.5, 0.5]}}]}
)");
  auto& rings = Get<WaterRipples>("Pond");
  ASSERT_EQ(rings.FieldSize(), Vec2Int(32, 8));
  EXPECT_EQ(Get<MeshRenderer>("Pond").SharedMaterial()->MainTexture(), rings.RippleTexture());
  RunFor(0.1f);
  EXPECT_FALSE(rings.IsMoving());
  // It crosses the surface above texel 8 and rings there; the far side hears it later.
  auto loudest = [&](int from, int to) {
    float most = 0;
    for (int x = from; x < to; ++x) {
      for (int y = 0; y < 8; ++y) most = std::max(most, std::abs(rings.HeightAt(x, y)));
    }
    return most;
  };
  bool nearFirst = false;
  for (int frame = 0; frame < 30 && !nearFirst; ++frame) {
    Step();
    nearFirst = loudest(6, 11) > 0.01f && loudest(26, 32) == 0;
  }
  EXPECT_TRUE(nearFirst);
  Get("Stone").SetPosition({20, 5, 0});
  // A ring, not a stain: where it fell in the face swings back above rest.
  bool rebounded = false;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    for (int y = 0; y < 8; ++y) rebounded |= rings.HeightAt(8, y) > 0.001f;
  }
  EXPECT_TRUE(rebounded);
  EXPECT_GT(loudest(26, 32), 0);
  RunFor(10);
  EXPECT_FALSE(rings.IsMoving());
  EXPECT_EQ(loudest(0, 32), 0);

  // Where a body left, once told.
  rings.exitRipplePosition = {3, 0, 0};
  rings.exitRipple = true;
  Step();
  EXPECT_FALSE(rings.exitRipple);
  EXPECT_GT(loudest(26, 30), 0);
}

// A wide, flat hull with its weight set low, under where it floats, started on its back or its
// side.
TEST_F(SeaTest, ABoatWeightedLowRightsItselfFromOnItsBackOrSide) {
  for (const char* rotation : {"180", "120", "-100"}) {
    LoadYaml(Sea + std::string("- {name: Boat, position: [0, -1], rotation: ") + rotation + R"(,
   components: [{Body: {mass: 0.8, centerOfMass: [0, -1.8], angularDrag: 1}},
                {PolygonCollider: {points: [[-1.6, -0.95], [1.5, -0.95], [1.2, -1.55], [-1.2, -1.55]]}}]}
)");
    RunFor(5);
    EXPECT_NEAR(DeltaAngle(Get("Boat").Angles().z, 0), 0, 5) << rotation;
    EXPECT_NEAR(At("Boat").y, 0.25f, 0.1f) << rotation;
  }
}

}  // namespace
