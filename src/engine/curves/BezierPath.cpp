#include "engine/curves/BezierPath.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

Vec3 Cubic(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  float u = 1 - t;
  return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

}  // namespace

BezierPath::BezierPath(std::vector<Vec3> points) {
  if (points.size() < 3 || points.size() % 3 != 0)
    throw std::invalid_argument("A closed path takes an anchor and two handles for each segment");
  size_t segments = points.size() / 3;
  for (size_t s = 0; s < segments; ++s) {
    Vec3 a = points[3 * s], b = points[3 * s + 1], c = points[3 * s + 2];
    Vec3 d = points[(3 * s + 3) % points.size()];
    for (int i = 0; i < StepsPerSegment; ++i)
      _points.push_back(Cubic(a, b, c, d, static_cast<float>(i) / StepsPerSegment));
  }
  _points.push_back(_points.front());
  _distances.push_back(0);
  for (size_t i = 1; i < _points.size(); ++i)
    _distances.push_back(_distances.back() + glm::distance(_points[i - 1], _points[i]));
  _length = _distances.back();
}

BezierPath BezierPath::Smooth(const std::vector<Vec3>& anchors, float roundness) {
  if (anchors.size() < 2) throw std::invalid_argument("A closed path needs two anchors or more");
  size_t n = anchors.size();
  std::vector<Vec3> points;
  auto tangent = [&](size_t i) {
    return (anchors[(i + 1) % n] - anchors[(i + n - 1) % n]) * (roundness / 2);
  };
  for (size_t i = 0; i < n; ++i) {
    size_t next = (i + 1) % n;
    points.push_back(anchors[i]);
    points.push_back(anchors[i] + tangent(i) * (2.f / 3));
    points.push_back(anchors[next] - tangent(next) * (2.f / 3));
  }
  return BezierPath(std::move(points));
}

Vec3 BezierPath::PointAtTime(float t, EndOfPath end) const {
  if (_points.empty()) return Vec3(0);
  t = end == EndOfPath::Loop ? t - std::floor(t) : Clamp01(t);
  float along = t * _length;
  auto after = std::upper_bound(_distances.begin(), _distances.end(), along);
  if (after == _distances.end()) return _points.back();
  size_t i = static_cast<size_t>(after - _distances.begin());
  if (i == 0) return _points.front();
  float piece = _distances[i] - _distances[i - 1];
  float share = piece > 0 ? (along - _distances[i - 1]) / piece : 0;
  return LerpUnclamped(_points[i - 1], _points[i], share);
}

std::pair<int, float> BezierPath::Closest(Vec3 place) const {
  int best = 0;
  float bestShare = 0, bestDistance = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i + 1 < _points.size(); ++i) {
    Vec3 from = _points[i], piece = _points[i + 1] - from;
    float lengthSquared = glm::dot(piece, piece);
    float share = lengthSquared > 0 ? Clamp01(glm::dot(place - from, piece) / lengthSquared) : 0;
    float distance = glm::distance(place, from + piece * share);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
      bestShare = share;
    }
  }
  return {best, bestShare};
}

float BezierPath::ClosestTime(Vec3 place) const {
  if (_points.size() < 2 || _length <= 0) return 0;
  auto [i, share] = Closest(place);
  float along = _distances[i] + (_distances[i + 1] - _distances[i]) * share;
  return along / _length;
}

Vec3 BezierPath::ClosestPoint(Vec3 place) const {
  if (_points.empty()) return Vec3(0);
  if (_points.size() < 2) return _points.front();
  auto [i, share] = Closest(place);
  return LerpUnclamped(_points[i], _points[i + 1], share);
}

}  // namespace engine
