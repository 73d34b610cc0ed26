/*
 * Checks closed Bezier paths: their length, the point at a given time, the closest point to a
 * place, and smoothing through anchors. Time is the share of the path's length covered, from 0 to
 * 1. A square with known sides gives exact answers, and a smooth loop is held against a circle.
 */
#include <gtest/gtest.h>

#include "engine/curves/BezierPath.h"

namespace engine {
namespace {

// A square with straight sides: each handle lies a third of the way along its side.
BezierPath Square(float side) {
  std::vector<Vec3> corners{{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}};
  std::vector<Vec3> points;
  for (size_t i = 0; i < corners.size(); ++i) {
    Vec3 a = corners[i], d = corners[(i + 1) % corners.size()];
    // A side adds its corner and two handles but not its end, which the next side supplies. The
    // last side leads back to the first corner, so 12 points close the path.
    points.insert(points.end(), {a, a + (d - a) / 3.f, a + (d - a) * (2.f / 3)});
  }
  return BezierPath(points);
}

TEST(BezierPathTest, MeasuresTimeByLengthAndWrapsOrStopsAtTheEnds) {
  BezierPath square = Square(2);
  EXPECT_NEAR(square.Length(), 8, 1e-4);
  // With a length of 8, a time of 0.125 is 1 unit along. Loop takes -0.125 as 0.875, while Stop
  // holds times outside the range at the ends, which are the same place here.
  const struct {
    float time;
    BezierPath::EndOfPath end;
    Vec3 point;
  } cases[] = {
      {0, BezierPath::EndOfPath::Loop, {0, 0, 0}},
      {0.125f, BezierPath::EndOfPath::Loop, {1, 0, 0}},
      {0.5f, BezierPath::EndOfPath::Loop, {2, 2, 0}},
      {1, BezierPath::EndOfPath::Loop, {0, 0, 0}},
      {1.125f, BezierPath::EndOfPath::Loop, {1, 0, 0}},
      {-0.125f, BezierPath::EndOfPath::Loop, {0, 1, 0}},
      {1.125f, BezierPath::EndOfPath::Stop, {0, 0, 0}},
      {-0.5f, BezierPath::EndOfPath::Stop, {0, 0, 0}},
      {0.99f, BezierPath::EndOfPath::Stop, {0, 0.08f, 0}},
  };
  for (const auto& [time, end, point] : cases) {
    Vec3 at = square.PointAtTime(time, end);
    EXPECT_NEAR(glm::distance(at, point), 0, 1e-3) << time;
  }
}

TEST(BezierPathTest, FindsTheClosestPointAndTimeToAPlaceOffThePath) {
  BezierPath square = Square(2);
  const struct {
    Vec3 place, point;
    float time;
  } cases[] = {
      {{1, -3, 0}, {1, 0, 0}, 0.125f},
      {{2.5f, 1, 5}, {2, 1, 0}, 0.375f},
      {{0.2f, 1.2f, 0}, {0, 1.2f, 0}, 0.85f},
      {{-1, -1, 0}, {0, 0, 0}, 0},
  };
  for (const auto& [place, point, time] : cases) {
    EXPECT_NEAR(glm::distance(square.ClosestPoint(place), point), 0, 1e-3);
    float found = square.ClosestTime(place);
    // The start is the same place as the end.
    EXPECT_NEAR(std::min(std::abs(found - time), 1 - std::abs(found - time)), 0, 1e-3);
  }
}

// Straight lines between the anchors would fail both checks: they are 5.66 long instead of about
// 6.28, and their middles lie 0.71 from the centre.
TEST(BezierPathTest, ASmoothLoopPassesThroughItsAnchorsRoundly) {
  BezierPath loop = BezierPath::Smooth({{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}});
  // Near a circle of radius 1.
  EXPECT_NEAR(loop.Length(), 2 * Pi, 0.5f);
  for (Vec3 anchor : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(-1, 0, 0)})
    EXPECT_NEAR(glm::distance(loop.ClosestPoint(anchor), anchor), 0, 1e-4);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(glm::length(loop.PointAtTime(i / 8.f)), 1, 0.12f);
  // A path takes three points for each segment, so two points are refused.
  EXPECT_THROW(BezierPath(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
