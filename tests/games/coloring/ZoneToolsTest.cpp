/*
 * These tests drive the zone tools on small scenes written as YAML and check the colliders they
 * leave behind, mostly through outlines, point counts and log text. The combiner gathers the
 * children's polygons into the collider of the child named Zone, the generator cuts a piece down
 * to one outline, and the optimizer thins out points. Most scenes carry a bare Label child, to
 * show that a child without the needed component is logged or left out of the count. The last
 * tests cover child lookup by name and the colour comparisons, which need no scene.
 */
#include "engine/physics/Physics.h"
#include "games/coloring/zones/ColorExtensions.h"
#include "games/coloring/zones/ZoneTools.h"
#include "support/EngineTest.h"

using namespace Coloring;

namespace {

class ZoneToolsTest : public EngineTest {
 protected:
  static std::vector<Vec2> PointsOf(std::string_view path) {
    return Get<PolygonCollider>(path).Points();
  }
};

// Two triangles, the second turned a quarter about z at (1, 0) and drawn larger, which does not
// count: the zone takes taps on the two, and not between them where their hull would.
TEST_F(ZoneToolsTest, AZoneTakesTapsOnItsTurnedPiecesOnly) {
  LoadYaml(R"(
- name: Roof
  children:
    - {name: Zone, components: [PolygonCollider, ColoringZone]}
    - {name: Left, components: [PolygonCollider: {points: [[-1, -1], [0, -1], [-1, 0]]}]}
    - name: Right
      position: [1, 0]
      rotation: 90
      scale: 3
      components: [PolygonCollider: {points: [[0, 0], [1, 0], [0, 1]]}]
    - {name: Label}
)");
  ColoringZoneCollidersCombiner combiner;
  combiner.CombineColliders(Get("Roof"));
  EXPECT_THAT(LogText(),
              testing::HasSubstr("[ColoringZoneCollidersCombiner] Combined 2 colliders for Roof"));
  EXPECT_THAT(LogText(), testing::HasSubstr("No polygon collider found on Label"));
  // The outlines follow the order of the children, so index 1 is Right. Its point (1, 0) turns by
  // 90 degrees to (0, 1) and moves by (1, 0) to (1, 1); had the scale of 3 counted, it would be
  // (1, 3).
  std::vector<Vec2> right = Get<PolygonCollider>("Zone").Outlines().at(1);
  ASSERT_EQ(right.size(), 3u);
  EXPECT_THAT(right[1], IsNear(Vec2(1, 1), 1e-5f));

  // The pieces' own colliders have to go before the taps are tried, or a tap could land on a piece
  // and not on the zone.
  combiner.DestroyChildColliders();
  Step(2);
  EXPECT_FALSE(Get("Left").GetComponent<PolygonCollider>());
  Ref<Collider> zone = &Get<PolygonCollider>("Zone");
  // Right now covers (0, 0), (1, 0), (1, 1). The point (0.3, 0.4) lies above its slanted side, yet
  // inside the hull of both triangles, and it would also be hit if Right were drawn three times as
  // large. The point (-0.2, -0.2) lies in the gap beside Left.
  for (auto [point, hits] : {std::pair(Vec2(0.8f, 0.5f), true),
                             {{-0.8f, -0.8f}, true},
                             {{0.3f, 0.4f}, false},
                             {{-0.2f, -0.2f}, false},
                             {{1.5f, 0.5f}, false}}) {
    EXPECT_EQ(Physics::OverlapPoint(point) == zone, hits) << point.x << ", " << point.y;
  }
}

TEST_F(ZoneToolsTest, AZoneWithoutItsColliderIsLeftAsItIs) {
  LoadYaml(R"(
- name: Roof
  children: [{name: Left, components: [PolygonCollider: {points: [[0, 0], [1, 0], [0, 1]]}]}]
)");
  // With no zone to combine into, the call must stop before it touches the pieces, so Left still
  // has its three points.
  ColoringZoneCollidersCombiner().CombineColliders(Get("Roof"));
  EXPECT_THAT(LogText(), testing::HasSubstr("No zone collider found on Roof"));
  EXPECT_EQ(PointsOf("Left").size(), 3u);
}

TEST_F(ZoneToolsTest, EachPieceKeepsItsLongestOutline) {
  LoadYaml(R"(
- name: Roof
  children:
    - name: Piece
      components:
        - SpriteRenderer
        - PolygonCollider:
            points: [[0, 0], [1, 0], [0, 1]]
            moreOutlines: [[[0, 0], [2, 0], [2, 2], [0, 2]], [[5, 0], [6, 0], [6, 1], [5, 1]]]
    - {name: Label}
)");
  ColoringZoneColliderGenerator generator;
  // Longest means most points, not greatest length: the outlines have 3, 4 and 4 points, and the
  // unit square wins over the larger one only because it comes later.
  generator.GenerateColliders(Get("Roof"));
  // The last of the equally long ones.
  EXPECT_EQ(PointsOf("Piece"), (std::vector<Vec2>{{5, 0}, {6, 0}, {6, 1}, {5, 1}}));
  EXPECT_EQ(Get<PolygonCollider>("Piece").Outlines().size(), 1u);
  EXPECT_EQ(generator.Colliders().size(), 1u);
  EXPECT_THAT(LogText(), testing::HasSubstr("No sprite renderer found on Label inside Roof"));
  EXPECT_THAT(LogText(), testing::HasSubstr("Generated 1 colliders for Roof"));
}

TEST_F(ZoneToolsTest, SimplifyingKeepsTheCornersAndTheClosingPoint) {
  using Path = std::vector<Vec2>;
  struct Case {
    Path path;
    double tolerance;
    Path simplified;
  };
  // In the first case (1, 0.01) is 0.01 away from the line between its neighbours, less than the
  // 0.1 allowed. The last two cases give a tolerance that would swallow every point, and a path
  // with no extent at all; both come back whole.
  for (const Case& each : {
           // A point barely off a side goes; the corners stay.
           Case{
               {{0, 0}, {1, 0.01f}, {2, 0}, {2, 2}, {0, 2}}, 0.1, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
           // Within no tolerance only the points that lie on the line go.
           Case{{{0, 0}, {1, 0}, {2, 0}, {2, 2}}, 0, {{0, 0}, {2, 0}, {2, 2}}},
           // A path that closes on its start keeps both ends.
           Case{{{0, 0}, {2, 0}, {2, 2}, {0, 0}}, 0.1, {{0, 0}, {2, 0}, {2, 2}, {0, 0}}},
           Case{{{0, 0}, {1, 1}}, 5, {{0, 0}, {1, 1}}},
           Case{{{3, 3}, {3, 3}, {3, 3}}, 1, {{3, 3}, {3, 3}, {3, 3}}},
       }) {
    EXPECT_EQ(PolygonColliderOptimizer::Simplify(each.path, each.tolerance), each.simplified)
        << each.path.size() << " points at " << each.tolerance;
  }
}

TEST_F(ZoneToolsTest, NoToleranceLeavesEveryPathAsItWas) {
  LoadYaml(R"(
- name: Roof
  children:
    - {name: Piece, components: [PolygonCollider: {points: [[0, 0], [1, 0.001], [2, 0], [2, 2]]}]}
    - {name: Label}
)");
  PolygonColliderOptimizer optimizer;
  optimizer.OptimizeColliders(Get("Roof"), 0);
  EXPECT_EQ(PointsOf("Piece").size(), 4u);
  // The middle point is 0.001 off the line from (0, 0) to (2, 0), so 0.1 drops it and three of the
  // four points remain.
  optimizer.OptimizeColliders(Get("Roof"), 0.1f);
  EXPECT_EQ(PointsOf("Piece").size(), 3u);
  EXPECT_THAT(LogText(), testing::HasSubstr("Optimized 1 colliders for Roof"));
}

TEST_F(ZoneToolsTest, AChildIsFoundByAPartOfItsNameAmongTheDirectOnes) {
  LoadYaml(R"(
- name: Root
  children:
    - {name: Frame, children: [{name: Zone_2}]}
    - {name: Zone_1}
)");
  SceneObject& root = Get("Root");
  // Frame comes first and holds a Zone_2, so a search that went down into the children would not
  // give Zone_1.
  EXPECT_EQ(ChildObjectFinder::GetChildTransformByName(root, "Zone"), &Get("Zone_1"));
  EXPECT_FALSE(ChildObjectFinder::GetChildTransformByName(root, "Zone_2"));
  // The names are tried in order: Sky fails and is logged, then Fra matches as a part of Frame.
  std::vector<std::string> names = {"Sky", "Fra"};
  EXPECT_EQ(ChildObjectFinder::GetChildTransformByNames(root, names), &Get("Frame"));
  EXPECT_THAT(LogText(), testing::HasSubstr("[ChildObjectFinder] Sky is not found!"));
}

// A range holds its ends and pays no heed to alpha; near colours are the same but for rounding.
TEST(ColorExtensionsTest, ARangeHoldsItsEndsWhateverTheAlpha) {
  ColorRange pale({0.9f, 0.9f, 0.9f, 1}, {1, 1, 1, 1});
  // One channel out of range is enough to fail, as with the red of 0.89, while an alpha of 0
  // against the range's 1 passes.
  const std::pair<Color, bool> cases[] = {
      {{1, 1, 1, 1}, true},
      {{0.9f, 0.9f, 0.9f, 1}, true},
      {{0.95f, 0.95f, 0.95f, 0}, true},
      {{0.89f, 0.95f, 0.95f, 1}, false},
      {{1, 0, 0, 1}, false},
  };
  for (auto [colour, inside] : cases) {
    EXPECT_EQ(ColorExtensions::IsColorInRange(colour, pale), inside) << colour.r << " " << colour.a;
  }
  EXPECT_TRUE(ColorExtensions::Approximately({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}));
  // Unlike the range, this comparison does count alpha: 0.01 of difference there is too much.
  EXPECT_FALSE(ColorExtensions::Approximately({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.99f}));
}

}  // namespace
