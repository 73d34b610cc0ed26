// A closed path of cubic Bezier segments, measured along its length: time 0 is its first anchor,
// time 1 the same place once round, and equal steps of time are equal steps of length. Points are
// taken from a fine polyline of the curve, so the closest point and time to a place are those of
// that polyline.
//
//   BezierPath loop = BezierPath::Smooth({{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}});
//   Vec3 halfway = loop.PointAtTime(0.5f);
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

class BezierPath {
 public:
  enum class EndOfPath { Loop, Stop };
  static constexpr int StepsPerSegment = 24;

  BezierPath() = default;
  // Anchors and handles in turn: anchor, its handle out, the next anchor's handle in, the next
  // anchor, and so on; the last segment closes back to the first anchor. Throws
  // `std::invalid_argument` unless the count is a multiple of three and at least three.
  explicit BezierPath(std::vector<Vec3> points);
  // Through the anchors with handles that keep the curve round at each of them. Two anchors or
  // more.
  static BezierPath Smooth(const std::vector<Vec3>& anchors, float roundness = 0.5f);

  bool IsEmpty() const { return _points.empty(); }
  float Length() const { return _length; }
  // Times outside 0..1 go round again (`Loop`) or stay at the start or the end (`Stop`).
  Vec3 PointAtTime(float t, EndOfPath end = EndOfPath::Loop) const;
  float ClosestTime(Vec3 place) const;
  Vec3 ClosestPoint(Vec3 place) const;
  // The polyline, its first point repeated at the end.
  const std::vector<Vec3>& Points() const { return _points; }

 private:
  // The index of the polyline's piece nearest to `place` and how far along it.
  std::pair<int, float> Closest(Vec3 place) const;

  std::vector<Vec3> _points;
  // The length from the start to each point.
  std::vector<float> _distances;
  float _length = 0;
};

}  // namespace engine
