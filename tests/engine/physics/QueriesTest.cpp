/*
 * Checks the geometry behind colliders and the queries that look them up. The first tests ask
 * single shapes directly, through Contains and Overlap, including outlines taken from a sprite's
 * picture. The later ones load a scene and ask Physics or Physics3D for points, boxes, spheres and
 * casts. Queries follow changes directly with no step in between, so a result must already reflect
 * the latest move, resize or switch. Most probes sit close to an edge, on a side that can be
 * worked out from the scene's numbers.
 */
#include "engine/physics/Recorder.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace {

using QueriesTest = EngineTest;

TEST_F(QueriesTest, PiecesFillExactlyAConcaveOutline) {
  // A star of uneven arms holds a point when that is on the inner side of its own slice's edge.
  for (int corners : {5, 12, 61}) {
    std::vector<Vec2> star;
    auto toward = [&](float slice) {
      return Vec2(std::cos(slice * 2 * Pi / corners), std::sin(slice * 2 * Pi / corners));
    };
    // The radii run 1, 3, 5, 2, 4 and repeat, since i * 7 is taken modulo 5 before the 1 is added.
    // Neighbouring arms thus differ and leave deep notches.
    for (int i = 0; i < corners; ++i) star.push_back(toward(i) * (1.f + i * 7 % 5));
    auto collider = SceneObject::Create("Star")->AddComponent<PolygonCollider>();
    // The corners were made counterclockwise; handing them over reversed checks that a clockwise
    // outline is filled as well.
    collider->SetPoints({star.rbegin(), star.rend()});
    for (int i = 0; i < corners; ++i) {
      // Scaling a point of the edge moves it along the ray from the centre, which crosses the
      // outline once. So 0.97 lies just inside and 1.03 just outside.
      Vec2 onEdge = Lerp(star[i], star[(i + 1) % corners], 0.4f);
      for (float part : {0.2f, 0.6f, 0.97f, 1.03f}) {
        EXPECT_EQ(collider->Contains(onEdge * part), part < 1)
            << corners << " " << i << " " << part;
      }
    }
  }
}

// A cup drawn two units wide, as a sprite: its walls and floor are shown and its inside is clear.
TEST_F(QueriesTest, PiecesOverlapWhenOneHoldsAPointOfTheOtherOrTheyTouch) {
  // Its corners lie on the axes, 2.83 from the middle, but its sides are just 2 away along the
  // diagonals. The ball at (2.5, 2.5) is within its bounds and still 1.2 units clear of it.
  Convex turned = Convex::Box({0, 0}, {4, 4}, 45);
  // The long side is x + y = 4. The ball at (3, 3) is 1.41 from it, beyond its radius of 0.5; the
  // one at (2.5, 2.5) is 0.71 away, within 0.8.
  Convex triangle{{Vec2(0, 0), Vec2(4, 0), Vec2(0, 4)}, 3};
  Convex backwards{{Vec2(0, 4), Vec2(4, 0), Vec2(0, 0)}, 3};
  // All three corners are on one line, so the piece has no area and no inner side to tell a point
  // by.
  Convex flat{{Vec2(0, 0), Vec2(1, 1), Vec2(2, 2)}, 3};
  struct Case {
    const char* what;
    Convex first, second;
    bool overlap;
  } cases[] = {
      {"a ball deep in a wide box", Convex::Box({0, 0}, {1000, 7}), Convex::Circle({3, 1}, 0.4f),
       true},
      {"a box deep in a ball", Convex::Circle({0, 0}, 5), Convex::Box({1, 0}, {1, 1}), true},
      {"a ball in a turned box's corner of its bounds", turned, Convex::Circle({2.5f, 2.5f}, 0.3f),
       false},
      {"a ball beyond a triangle's long side", triangle, Convex::Circle({3, 3}, 0.5f), false},
      {"the same of the other winding", backwards, Convex::Circle({3, 3}, 0.5f), false},
      {"a ball that reaches over that side", backwards, Convex::Circle({2.5f, 2.5f}, 0.8f), true},
      {"a ball beside a flat piece", flat, Convex::Circle({1.5f, 0.5f}, 0.2f), false},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Overlap(each.first, each.second), each.overlap) << each.what;
    // The answer must not depend on which shape comes first.
    EXPECT_EQ(Overlap(each.second, each.first), each.overlap) << each.what;
  }
}

TEST_F(QueriesTest, AFittedOutlineFollowsWhatASpriteShows) {
  Image cup({64, 64});
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Row 0 is the bottom of the sprite. At 32 pixels a unit the walls are half a unit thick and
      // the floor's top is at y = -0.5.
      if (x < 16 || x >= 48 || y < 16) cup.Pixels()[y * 64 + x] = {200, 80, 40, 255};
    }
  }
  auto sprite = Sprite::Create(Texture::Create(cup), {.pixelsPerUnit = 32});
  // Without points of its own the collider follows the sprite. The convex outline closes over the
  // cup's opening, so the two probes in the cavity change their answer with the flag.
  for (bool concave : {false, true}) {
    auto object = SceneObject::Create("Cup");
    object->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    auto collider = object->AddComponent<PolygonCollider>();
    collider->SetConcave(concave);
    struct Case {
      Vec2 point;
      bool inside;
    };
    for (auto [point, inside] : std::vector<Case>{{{-0.8f, 0.8f}, true},
                                                  {{0.8f, 0.8f}, true},
                                                  {{0, -0.8f}, true},
                                                  {{0, 0.5f}, !concave},
                                                  {{0, -0.4f}, !concave},
                                                  {{0, 1.1f}, false}}) {
      EXPECT_EQ(collider->Contains(point), inside) << concave << " " << point.x << "," << point.y;
    }
  }
}

TEST_F(QueriesTest, ATracedOutlineKeepsToTheEdgeOfAFlatPicture) {
  // A wide slab inside a clear border four pixels wide, as pictures are drawn.
  Image slab({368, 138});
  for (int y = 4; y < 134; ++y) {
    for (int x = 4; x < 364; ++x) slab.Pixels()[y * 368 + x] = {255, 255, 255, 255};
  }
  auto object = SceneObject::Create("Slab");
  object->AddComponent<SpriteRenderer>()->SetSprite(
      Sprite::Create(Texture::Create(slab), {.pixelsPerUnit = 100}));
  auto collider = object->AddComponent<PolygonCollider>();
  collider->SetConcave(true);
  // Probes lie 0.02 units, two pixels, to either side of the slab's edges at 0.65 and 1.80, which
  // bounds how far the trace may stray.
  struct Case {
    Vec2 point;
    bool inside;
  };
  // The border begins 0.69 and 1.84 units from the middle, and the slab 0.04 units further in.
  for (auto [point, inside] : std::vector<Case>{{{0, -0.67f}, false},
                                                {{0, 0.67f}, false},
                                                {{1.82f, 0}, false},
                                                {{0, -0.63f}, true},
                                                {{1.78f, 0.6f}, true}}) {
    EXPECT_EQ(collider->Contains(point), inside) << point.x << "," << point.y;
  }
}

TEST_F(QueriesTest, AConcaveColliderTakesThePackedOutlineOverTheAlpha) {
  // The picture is a full square, and the outline it was packed with only its lower left half.
  auto sprite = Sprite::Create(Texture::Create(Image({64, 64}, {200, 80, 40, 255})),
                               {.pixelsPerUnit = 32, .outline = {{0, 0}, {64, 0}, {0, 64}}});
  auto object = SceneObject::Create("Wedge");
  object->AddComponent<SpriteRenderer>()->SetSprite(sprite);
  // Stretches the outline too: its slanted side becomes x / 2 + y = 0. The probe (0.5, 0.2) gives
  // 0.45 and is outside, though the full picture would hold it.
  object->SetLocalScale({2, 1, 1});
  auto collider = object->AddComponent<PolygonCollider>();
  collider->SetConcave(true);
  EXPECT_TRUE(collider->Contains({-1.5f, -0.5f}));
  EXPECT_FALSE(collider->Contains({1.5f, 0.5f}));
  EXPECT_FALSE(collider->Contains({0.5f, 0.2f}));
}

TEST_F(QueriesTest, APointSeesWhatWasJustMovedResizedOrSwitched) {
  LoadYaml(R"(
- name: Tray
  components: [{Body: {type: Kinematic}}]
  children:
    - {name: Plate, components: [BoxCollider, {SpriteRenderer: {sprite: white, size: [4, 2]}}]}
- {name: Nearer, position: [10, 0, -1], layer: UI, components: [CircleCollider]}
- {name: Ghost, position: [-10, 0], layer: IgnoreRaycast, components: [CircleCollider]}
)");
  Ref<Collider> plate = Get<Collider>("Plate"), nearer = Get<Collider>("Nearer");
  // The Plate's box has no size of its own and takes the sprite's 4 by 2, so it reaches to (2, 1).
  EXPECT_EQ(Physics::OverlapPoint({1.9f, 0.9f}), plate);
  EXPECT_FALSE(Physics::OverlapPoint({-10, 0}));
  // The default query leaves out the IgnoreRaycast layer, while an explicit LayerMask() takes in
  // every layer.
  EXPECT_EQ(Physics::OverlapPoint({-10, 0}, LayerMask()).Get(), &Get<Collider>("Ghost"));
  Get("Tray").SetPosition({10, 0, 0});
  EXPECT_FALSE(Physics::OverlapPoint({1.9f, 0.9f}));
  // Results come nearest first by z, and Nearer is at -1.
  EXPECT_THAT(Physics::OverlapPointAll({10, 0}), ElementsAre(nearer, plate));
  EXPECT_EQ(Physics::OverlapPoint({10, 0}, ~LayerMask::Of({"UI"})), plate);
  EXPECT_FALSE(Physics::Overlap(Convex::Box({10, 3}, {5, 1})));
  // Turned upright, the box reaches from 0.75 to 5.25 and dips below the Plate's top at 1. The one
  // before lies flat and ends at 2.5.
  EXPECT_EQ(Physics::Overlap(Convex::Box({10, 3}, {4.5f, 1}, 90)), plate);
  Get<SpriteRenderer>("Plate").SetSize({4, 8});
  EXPECT_EQ(Physics::OverlapPoint({10, 3}), plate);
  // Switching off the parent's body also takes the child's collider out of the queries.
  Get<Body>("Tray").SetEnabled(false);
  EXPECT_FALSE(Physics::OverlapPoint({10, 3}));
}

TEST_F(QueriesTest, CastsFindTheNearestSurface) {
  LoadYaml(R"(
- {name: Ball, position: [10, 0], scale: 2, components: [CircleCollider]}
- {name: Box, position: [5, 0], components: [{BoxCollider: {size: [2, 2]}}]}
- {name: Road, components: [{EdgeCollider: {points: [[-10, -5], [10, -5]]}}]}
)");
  // Fields a case leaves out are zero, so a miss must report an empty point and normal. A cast
  // without direction tests the place itself: it gives the nearest point of what it overlaps and
  // no normal.
  struct Case {
    Vec2 origin;
    float radius;
    Vec2 direction;
    float reach;
    std::string name;
    Vec2 point, normal;
  } cases[] = {
      {{0, 0}, 0, {3, 0}, INFINITY, "Box", {4, 0}, {-1, 0}},
      {{0, 0}, 0, {1, 0}, 3.9f, ""},
      {{0, 1.5f}, 0, {1, 0}, INFINITY, ""},
      {{0, 0}, 0, {1, -1}, INFINITY, "Road", {5, -5}, {0, 1}},
      {{10.6f, 9}, 0, {0, -1}, INFINITY, "Ball", {10.6f, 0.8f}, {0.6f, 0.8f}},
      {{0, 1.6f}, 1, {1, 0}, INFINITY, "Box", {4, 1}, {-0.8f, 0.6f}},
      {{5.5f, 0}, 0, {0, 0}, INFINITY, "Box", {5.5f, 0}},
      {{3.5f, 0}, 0.9f, {0, 0}, 0, "Box", {4, 0}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    RayHit hit = Physics::CircleCast(each.origin, each.radius, each.direction, each.reach);
    EXPECT_EQ(hit ? hit.collider->Object().Name() : "", each.name);
    EXPECT_THAT(hit.point, IsNear(each.point, 0.005f));
    EXPECT_THAT(hit.normal, IsNear(each.normal, 0.05f));
  }
  // Hits are ordered by distance: the Box at 4, then the Ball, whose scale of 2 gives it a radius
  // of 1, at 10 - 1 = 9.
  std::vector<RayHit> hits = Physics::RaycastAll({}, {1, 0});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_NEAR(hits[1].distance, 9, 0.005f);
}

TEST_F(QueriesTest, RaysAndBoxesFindTheCollidersOfSpace) {
  LoadYaml(R"(
- {name: Paper, scale: [4, 2, 0], components: [{MeshRenderer: {mesh: quad}}, MeshCollider]}
- {name: Block, position: [0, 0, 5], rotation: 45, components: [{BoxCollider3D: {size: 2}}]}
)");
  RayHit3D hit = Physics3D::Raycast({{1, -0.25f, -10}, {0, 0, 2}});
  // The quad spans 4 by 2 units, so the hit is at ((1 + 2) / 4, (-0.25 + 1) / 2). The normal must
  // hold up although the scale along z is 0.
  EXPECT_THAT(hit.uv, IsNear(Vec2(0.75f, 0.375f)));
  EXPECT_THAT(hit.normal, IsNear(Vec3(0, 0, -1)));
  std::vector<RayHit3D> hits = Physics3D::RaycastAll({{0, 0, 10}, {0, 0, -1}});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_FLOAT_EQ(hits[0].distance, 4);
  // Passes above the Paper and beside the turned Block: 1.70 from its axis along the diagonal,
  // where its side is at 1, yet within its bounds of 1.41.
  EXPECT_FALSE(Physics3D::Raycast({{1.2f, 1.2f, -10}, {0, 0, 1}}));

  // The box's nearest corner is (0.8, 0.8), 1.13 along the diagonal and so beyond the Block's side
  // at 1; in the next line it is (0.6, 0.6), or 0.85. The third box is wholly inside.
  EXPECT_THAT(Physics3D::OverlapBox({1.3f, 1.3f, 5}, Vec3(1)), IsEmpty());
  EXPECT_EQ(Physics3D::OverlapBox({1.1f, 1.1f, 5}, Vec3(1)).size(), 1u);
  EXPECT_EQ(Physics3D::OverlapBox({0.1f, 0.2f, 5}, Vec3(0.1f)).size(), 1u);

  // Spheres fill as many as they are given room for.
  std::array<Ref<Collider3D>, 2> found;
  // The Block's edge points at the sphere from x = 1.41, a gap of 1.09 that a radius of 0.5 does
  // not bridge and 1.2 does.
  EXPECT_EQ(Physics3D::OverlapSphere({2.5f, 0, 5}, 0.5f, found), 0u);
  EXPECT_EQ(Physics3D::OverlapSphere({2.5f, 0, 5}, 1.2f, found), 1u);
  EXPECT_EQ(found[0]->Object().Name(), "Block");
  EXPECT_EQ(Physics3D::OverlapSphere({0, 0, 2.5f}, 3, found), 2u);
  // Both colliders are in reach, but the count stops at the room given.
  EXPECT_EQ(Physics3D::OverlapSphere({0, 0, 2.5f}, 3, std::span(found).first(1)), 1u);
}

}  // namespace
