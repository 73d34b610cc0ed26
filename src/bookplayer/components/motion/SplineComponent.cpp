/*
 * Turns control points into a smoothed polyline and answers questions about places on it.
 * `Initialize` samples the curve into `points` and `length`, both in the node's own space, and the
 * other methods read them. An index runs from 0 to 1 by the count of points, not by distance;
 * `LengthToIndex` and `IndexToLength` convert between the two.
 */
#include "bookplayer/components/motion/SplineComponent.h"

#include "bookplayer/model/Node.h"

namespace BookPlayer {
namespace {

const ComponentKind<SplineComponent> kind("spline");

}  // namespace

void SplineComponent::Initialize(Hashtable data) {
  std::vector<Vec3> control = ItemsOf<Vec3>(data["points"]);
  closed = data.Get("closed", false);
  int smooth = std::min(NumberOf(data["smooth"], 1), MostSmoothing);
  if (smooth < 2) smooth = 1;
  points.clear();
  length.clear();
  totalLength = 0;
  if (control.empty()) return;
  // Four control points with a `smooth` of 5 give 21 points. In a closed spline the last falls on
  // the first.
  int n = static_cast<int>(control.size()) * smooth;
  for (int i = 0; i <= n; ++i)
    points.push_back(GetInterpolatedPoint(control, float(i) / n, closed));
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    length.push_back(glm::distance(points[i + 1], points[i]));
    totalLength += length.back();
  }
  // No piece follows the last point. The 0 keeps `length` as long as `points`, so one index serves
  // both.
  length.push_back(0);
}

Vec3 SplineComponent::GetInterpolatedPoint(std::span<const Vec3> p, float t, bool closed) {
  int c = static_cast<int>(p.size());
  if (c == 0) return Vec3(0);
  // A closed curve has one piece more, from the last control point back to the first. With four
  // points and t = 0.5, u is 2 when closed and 1.5 when open.
  float u = closed ? c * t : (c - 1) * t;
  int a = static_cast<int>(std::floor(u));
  float f = u - a;
  int p0, p1, p2, p3;
  if (closed) {
    a = ((a % c) + c) % c;
    p1 = a, p2 = (a + 1) % c, p3 = (a + 2) % c, p0 = (a + c - 1) % c;
  } else {
    auto wrap = [c](int i) { return ((i % c) + c) % c; };
    p1 = wrap(a), p2 = wrap(std::min(a + 1, c - 1)), p3 = wrap(std::min(a + 2, c - 1));
    p0 = wrap(std::max(a - 1, 0));
  }
  // Cubic Hermite with Catmull-Rom tangents, so the curve passes through the control points. At an
  // open end the end point stands for its missing neighbour.
  Vec3 m1 = (p[p2] - p[p0]) / 2.f, m2 = (p[p3] - p[p1]) / 2.f;
  return p[p1] + m1 * f + (3.f * p[p2] - 3.f * p[p1] - 2.f * m1 - m2) * f * f +
         (2.f * p[p1] - 2.f * p[p2] + m1 + m2) * f * f * f;
}

Vec3 SplineComponent::GetPointAt(float index) const {
  int count = static_cast<int>(points.size());
  if (count == 0) return Vec3(0);
  if (count == 1) return ToWorld(points[0]);
  // Each point has an equal share of the index: with five, 0.3 gives u = 1.5, halfway between
  // `points[1]` and `points[2]`.
  float u = std::clamp(index, 0.f, 1.f) * count;
  int b = static_cast<int>(std::floor(u)) % count;
  if (b == count - 1) return ToWorld(points.back());
  float f = std::clamp(std::fmod(u, 1.f), 0.f, 1.f);
  return ToWorld(glm::mix(points[b], points[b + 1], f));
}

Quat SplineComponent::GetRotationAt(float index, Vec3 direction) const {
  int count = static_cast<int>(points.size());
  if (count < 2) return Quat(1, 0, 0, 0);
  int i = static_cast<int>(std::floor(std::clamp(index, 0.f, 1.f) * count)) % count;
  Vec3 way = i + 1 < count ? points[i + 1] - points[i] : points[count - 1] - points[count - 2];
  if (glm::length(way) < 1e-6f || glm::length(direction) < 1e-6f) return Quat(1, 0, 0, 0);
  Vec3 from = glm::normalize(direction), to = glm::normalize(way);
  float d = glm::dot(from, to);
  if (d < -0.99999f) {
    // Half a turn, about any axis across the direction.
    Vec3 axis = glm::cross(Vec3(1, 0, 0), from);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(Vec3(0, 1, 0), from);
    axis = glm::normalize(axis);
    return Quat(0, axis.x, axis.y, axis.z);
  }
  // Once normalised, this is the shortest turn from `from` to `to`. For opposite directions all
  // parts vanish, hence the branch above. The points are local, so the turn is too.
  Vec3 c = glm::cross(from, to);
  return glm::normalize(Quat(1 + d, c.x, c.y, c.z));
}

// A piece of no length is passed over at once: a length that ends there lies at its start.
float SplineComponent::LengthToIndex(float along) const {
  int count = static_cast<int>(points.size());
  if (count == 0) return 1;
  for (int i = 0; i < count; ++i) {
    // With pieces of 2, 2 and 0, a length of 3 leaves 1 in the second: (0.5 + 1) / 3 = 0.5.
    // `IndexToLength` turns 0.5 back into 3.
    if (along <= length[i]) return ((length[i] > 0 ? along / length[i] : 0) + i) / count;
    along -= length[i];
  }
  return 1;
}

float SplineComponent::IndexToLength(float index) const {
  int count = static_cast<int>(points.size());
  if (count == 0) return totalLength;
  int k = static_cast<int>(std::floor(count * index));
  if (k < 0 || k >= count) return totalLength;
  float before = 0;
  for (int i = 0; i < k; ++i) before += length[i];
  return before + std::fmod(count * index, 1.f) * length[k];
}

SplineComponent::Closest SplineComponent::GetClosestPoint(Vec3 worldPoint) const {
  // The search runs in the node's own space, so `distance` and `lengthAlong` are local lengths;
  // just the point is taken back to the world.
  Mat4 toWorld = Object().LocalToWorld();
  Vec3 local = glm::inverse(toWorld) * Vec4(worldPoint, 1);
  int count = static_cast<int>(points.size());
  int segments = closed ? count : count - 1;
  Closest best{.distance = std::numeric_limits<float>::max()};
  float sample = -1, before = 0;
  for (int i = 0; i < segments; ++i) {
    Vec3 a = points[i], b = points[(i + 1) % count], d = b - a;
    float l = glm::length(d);
    Vec3 unit = l > 1e-5f ? d / l : Vec3(0);
    float t = std::clamp(glm::dot(local - a, unit), 0.f, length[i]);
    Vec3 c = a + unit * t;
    float distance = glm::distance(local, c);
    if (distance < best.distance) {
      best.distance = distance;
      best.lengthAlong = before + t;
      sample = (length[i] > 0 ? t / length[i] : 0) + i;
      best.point = c;
    }
    before += length[i];
  }
  best.index = count > 0 ? std::fmod(sample / count, 1.f) : std::fmod(sample, 1.f);
  best.point = toWorld * Vec4(best.point, 1);
  return best;
}

}  // namespace BookPlayer
