/*
 * The tests share one page of four paths and a box, node 13. The first two ask the paths directly
 * for points, lengths and the closest place; the others let Move actions carry the box along the
 * paths and read its position after a time. An index runs from 0 to 1 over the sampled points,
 * while a length is measured along the path.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/components/motion/SplineComponent.h"

namespace BookPlayer {
namespace {

class SplineTest : public BookTest {
 protected:
  // The component is used without a check, so the id must be a node with a spline; node 13 has
  // none.
  SplineComponent& Spline(int id) { return *Find(id).Object().GetComponent<SplineComponent>(); }
};

// A path along x from 0 to 10, two feet above the page's middle; an arch; a closed triangle; and a
// path that stays in one place.
constexpr char Paths[] = R"(
  - id: 1
    nodes:
      - {id: 10, position: [0, 2], components: {spline: {points: [[0, 0, 0], [5, 0, 0], [5, 0, 0], [10, 0, 0]]}}}
      - {id: 11, components: {spline: {points: [[0, 0, 0], [4, 4, 0], [8, 0, 0]], smooth: 80}}}
      - {id: 12, components: {spline: {points: [[0, 0, 0], [4, 0, 0], [4, 4, 0]], closed: true, smooth: 0}}}
      - {id: 13, box: [1, 1]}
      - {id: 14, components: {spline: {points: [[5, 0, 0], [5, 0, 0]]}}}
    actions:
      - {id: 2, type: Move, object: 13, objects: [10, 11], time: 0.5, pingpong: true,
         watch: [Complete]}
      - {id: 3, type: Move, object: 13, objects: [10], loop: true}
      - {id: 4, type: Move, object: 13, objects: [13], loop: true})";

TEST_F(SplineTest, SamplesItsPointsAndAnswersWhereThingsLieOnIt) {
  Open(Paths);
  SplineComponent &straight = Spline(10), &curve = Spline(11), &loop = Spline(12);
  EXPECT_EQ(straight.points.size(), 5u);
  EXPECT_EQ(curve.points.size(), 151u);
  // A closed path repeats its first corner at the end: three corners make four points.
  EXPECT_EQ(loop.points.size(), 4u);
  EXPECT_THAT(curve.points.back(), IsNear(Vec3(8, 0, 0)));
  EXPECT_THAT(loop.points.back(), IsNear(Vec3(0, 0, 0)));
  EXPECT_NEAR(straight.totalLength, 10, 1e-3f);

  // Index 1 wraps round to the start. Point i of the five lies at i/5, so the end is reached at
  // 4/5 and 0.9 still gives it.
  EXPECT_THAT(straight.GetPointAt(1), IsNear(straight.GetPointAt(0)));
  EXPECT_THAT(straight.GetPointAt(0.9f), IsNear(Vec3(10, 2, 0)));
  EXPECT_NEAR(straight.LengthToIndex(straight.totalLength), 4.f / 5, 1e-4f);
  // A length beyond the end gives 1, not the 4/5 of the end itself.
  EXPECT_EQ(straight.LengthToIndex(50), 1);
  for (float along : {0.f, 2.5f, 7.f}) {
    EXPECT_NEAR(straight.IndexToLength(straight.LengthToIndex(along)), along, 1e-3f);
  }

  // The path runs at height 2, so the nearest place to (7, 5) is straight below it, 3 away and 7
  // along.
  SplineComponent::Closest beside = straight.GetClosestPoint({7, 5, 0});
  EXPECT_THAT(beside.point, IsNear(Vec3(7, 2, 0)));
  EXPECT_NEAR(beside.lengthAlong, 7, 1e-3f);
  EXPECT_NEAR(beside.distance, 3, 1e-3f);
}

TEST_F(SplineTest, APathOfNoLengthGivesPlacesAndNoNaN) {
  Open(Paths);
  SplineComponent& still = Spline(14);
  // The test means something only if the length is exactly 0, where a share of the length would be
  // 0 / 0.
  ASSERT_EQ(still.totalLength, 0);
  EXPECT_EQ(still.LengthToIndex(0), 0);
  SplineComponent::Closest nearest = still.GetClosestPoint({5, 3, 0});
  EXPECT_FALSE(std::isnan(nearest.index));
  EXPECT_FALSE(std::isnan(nearest.lengthAlong));
  EXPECT_THAT(nearest.point, IsNear(Vec3(5, 0, 0)));
}

TEST_F(SplineTest, AMoveGoesThereAndBackAlongEachPathAndThenCompletes) {
  Open(Paths);
  SceneObject& box = Find(13).Object();
  // Two paths there and back make four runs of half a second.
  Invoke(2);
  // Halfway along each run: the straight path, the arch, the arch backwards, the straight path.
  for (float height : {2.f, 4.f, 4.f, 2.f}) {
    // A quarter second reaches the middle of a run and the next one finishes it. The wide
    // tolerance below takes up the frames lost between runs.
    RunFor(0.25f);
    EXPECT_NEAR(box.Position().y, height, 0.6f);
    RunFor(0.25f);
  }
  // Each run starts in the frame after the last one ended.
  RunFor(0.1f);
  EXPECT_EQ(Fired(), "2.Complete");
  EXPECT_NEAR(box.Position().x, 0, 0.05f);
}

TEST_F(SplineTest, ALoopThatTakesNoTimeGoesRoundOnceAFrame) {
  Open(Paths);
  Invoke(3);
  // Action 4 names the box itself as its path, and the box has no spline, so this loop has nothing
  // to travel along and must still let the frame end.
  Invoke(4);
  RunFor(0.1f);
  // Each round finishes within its frame, which leaves the box at the far end of path 10.
  EXPECT_NEAR(Find(13).Object().Position().x, 10, 0.1f);
  Invoke(3, "Stop");
  Invoke(4, "Stop");
}

}  // namespace
}  // namespace BookPlayer
