/*
 * Checks the geometry behind floating bodies: cutting a polygon at a water line, intersecting
 * outlines on an integer grid, and turning a collider into an outline. The float cases go through
 * ClipBelow and then Measure, the integer ones through IntersectEvenOdd and the signed Area below.
 * Comparing areas and piece counts rather than corner lists leaves the results free to begin at
 * any corner.
 */
#include "engine/physics/water/Clipping.h"
#include "engine/physics/water/FloatingObject.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

double Area(const IntPath& path) {
  // From the first corner, which keeps far ones exact.
  double twice = 0;
  // The sum is positive for counterclockwise paths and negative for clockwise ones. With corners
  // near 2^30, products of plain coordinates would reach 2^60, beyond the 53 bits a double holds
  // exactly. An empty path gives 0.
  for (size_t i = 0; i < path.size(); ++i) {
    const IntPoint &a = path[i], &b = path[(i + 1) % path.size()], &o = path[0];
    twice += double(a.x - o.x) * (b.y - o.y) - double(a.y - o.y) * (b.x - o.x);
  }
  return twice / 2;
}

// Counterclockwise as long as left < right and bottom < top.
IntPath Box(int64_t left, int64_t bottom, int64_t right, int64_t top) {
  return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

TEST(ClippingTest, WhatLiesBelowALineIsWeighedByItsArea) {
  struct Case {
    std::vector<Vec2> polygon;
    Vec2 left, right;
    float area;
    Vec2 centroid;
  };
  std::vector<Vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  // An arch of two legs, one unit wide, under a roof: the water cuts both legs.
  std::vector<Vec2> arch{{0, 0}, {1, 0}, {1, 2}, {2, 2}, {2, 0}, {3, 0}, {3, 3}, {0, 3}};
  // The second case shows that the winding does not change the sign. In the third the line begins
  // at x 1, and only what lies under its span counts: a 1 by 1 piece. The arch's centroid falls in
  // the gap between its legs.
  std::vector<Case> cases{
      {square, {-10, 1}, {10, 1}, 2, {1, 0.5f}},
      {{square.rbegin(), square.rend()}, {-10, 1}, {10, 1}, 2, {1, 0.5f}},
      {square, {1, 1}, {10, 1}, 1, {1.5f, 0.5f}},
      {square, {0, 2}, {2, 0}, 2, {2.f / 3, 2.f / 3}},
      {square, {-10, -1}, {10, -1}, 0, {}},
      {arch, {-10, 1}, {10, 1}, 2, {1.5f, 0.5f}},
  };
  std::vector<Vec2> below;
  for (size_t i = 0; i < cases.size(); ++i) {
    // The same vector serves all the cases, so each call must replace what the last one left.
    ClipBelow(cases[i].polygon, cases[i].left, cases[i].right, below);
    AreaAndCentroid measured = Measure(below);
    EXPECT_NEAR(measured.area, cases[i].area, 1e-4f) << i;
    if (cases[i].area > 0) EXPECT_THAT(measured.centroid, IsNear(cases[i].centroid, 1e-4f)) << i;
  }
}

TEST(ClippingTest, IntersectionsAreExactAndComeInPieces) {
  struct Case {
    const char* name;
    IntPath subject, clip;
    size_t pieces;
    double area;
  };
  IntPath arch{{0, 0}, {10, 0}, {10, 20}, {20, 20}, {20, 0}, {30, 0}, {30, 30}, {0, 30}};
  IntPath water{{-5, 15}, {35, 15}, {35, -5}, {-5, -5}};  // clockwise
  // A surface with a crest that touches the roof, closed downwards as a pool's outline is.
  IntPath wavy{{-5, -5}, {35, -5}, {35, 10}, {15, 30}, {-5, 10}};
  // Worked out by hand: each leg stands 15 deep in water and is 10 wide, giving 2 * 150 = 300.
  // Under the crest each leg gives 200 and the roof between them 75, joined into one piece of 475.
  std::vector<Case> cases{
      {"overlapping", Box(0, 0, 10, 10), Box(5, 5, 15, 15), 1, 25},
      {"inside", Box(2, 2, 4, 4), Box(0, 0, 10, 10), 1, 4},
      {"around", Box(0, 0, 10, 10), Box(2, 2, 4, 4), 1, 4},
      {"apart", Box(0, 0, 10, 10), Box(20, 0, 30, 10), 0, 0},
      {"sharing sides", Box(0, 0, 10, 10), Box(0, 5, 10, 20), 1, 50},
      {"touching", Box(0, 0, 10, 10), Box(10, 0, 20, 10), 0, 0},
      {"legs in water", arch, water, 2, 300},
      {"roof above the crest", arch, wavy, 1, 475},
      {"far out", Box(1 << 29, 1 << 29, (1 << 29) + 3, (1 << 29) + 3),
       Box((1 << 29) + 1, 0, 1 << 30, 1 << 30), 1, 6},
  };
  for (const Case& c : cases) {
    std::vector<IntPath> pieces = IntersectEvenOdd(c.subject, c.clip);
    EXPECT_EQ(pieces.size(), c.pieces) << c.name;
    double total = 0;
    for (const IntPath& piece : pieces) {
      // Pieces must come out counterclockwise even where an input is clockwise, and an empty
      // sliver along a shared side would fail here.
      EXPECT_GT(Area(piece), 0) << c.name;
      total += Area(piece);
    }
    EXPECT_NEAR(total, c.area, 1e-9) << c.name;
  }
}

TEST(FloatingObjectTest, ABodyIsSeenAsTheConvexOutlineOfItsPiecesAndRoundOnesGetCorners) {
  auto object = SceneObject::Create("Car");
  object->SetPosition({10, 2, 0});
  auto body = object->AddComponent<Body>();
  auto box = object->AddComponent<BoxCollider>();
  box->SetSize({2, 1});
  // The box keeps its four corners though 8 are passed; that number shapes round colliders, as the
  // wheel's 6 shows.
  FloatingObject floating(*box, 8, false);
  EXPECT_THAT(floating.Outline(),
              testing::UnorderedElementsAre(IsNear(Vec2(9, 1.5f)), IsNear(Vec2(11, 1.5f)),
                                            IsNear(Vec2(11, 2.5f)), IsNear(Vec2(9, 2.5f))));
  EXPECT_FLOAT_EQ(Measure(floating.Outline()).area, 2);
  EXPECT_TRUE(floating.Wraps(*box));

  auto wheel = object->AddComponent<CircleCollider>();
  wheel->SetRadius(0.5f);
  FloatingObject round(*wheel, 6, true);
  EXPECT_EQ(round.Outline().size(), 6u);
  EXPECT_TRUE(round.IsPlayer());
  // Set after the floating object was made, so the velocity must be read from the body when asked
  // for.
  body->SetVelocity({3, 0});
  EXPECT_THAT(round.Velocity(), IsNear(Vec2(3, 0)));

  // The floating object outlives its collider and must be able to tell that it is gone.
  wheel->DestroyComponentNow();
  EXPECT_FALSE(round.ColliderExists());
  object->DestroyNow();
}

}  // namespace
