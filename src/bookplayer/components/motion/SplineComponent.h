#pragma once

#include "bookplayer/components/BaseComponent.h"

namespace BookPlayer {

// The kind "spline": a smooth path through "points" in the node's space, kept as short straight
// pieces. A place on it goes from 0 at its start to 1, evenly over its samples.
class SplineComponent : public BaseComponent {
 public:
  struct Closest {
    Vec3 point;
    float index = 0, lengthAlong = 0, distance = 0;
  };

  void Initialize(Hashtable data) override;

  // In the world.
  Vec3 GetPointAt(float index) const;
  // Turns `direction` onto the way the path goes there, in the node's space.
  Quat GetRotationAt(float index, Vec3 direction) const;
  float LengthToIndex(float length) const;
  float IndexToLength(float index) const;
  Closest GetClosestPoint(Vec3 worldPoint) const;
  // A Catmull-Rom curve through the points, at `t` from 0 to 1.
  static Vec3 GetInterpolatedPoint(std::span<const Vec3> points, float t, bool closed);

  std::vector<Vec3> points;
  // From each sample to the next; the last is 0.
  std::vector<float> length;
  float totalLength = 0;
  bool closed = false;

 private:
  static constexpr int MostSmoothing = 50;

  Vec3 ToWorld(Vec3 local) const { return Object().LocalToWorld() * Vec4(local, 1); }

  ENGINE_COMPONENT(SplineComponent, BaseComponent);
};

}  // namespace BookPlayer
