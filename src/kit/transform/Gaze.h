// Where a watching eye looks: its pupil's point moves on an ellipse round the eye's centre, towards
// whatever it watches. Shared by every game whose characters follow things with their eyes.
#pragma once

#include <cmath>

#include "engine/base/Math.h"

namespace VezodOdod::CoreFramework::inline TransformModule {

struct Gaze {
  // Half-axes: `a` across, `b` up and down.
  float a = 5, b = 0;

  // b of an ellipse with half-axis a and eccentricity e; 0 for e of 1 and above.
  static float SemiMinorAxis(float a, float eccentricity) {
    float squared = a * a * (1 - eccentricity * eccentricity);
    return squared > 0 ? std::sqrt(squared) : 0;
  }

  // In radians from the world's x axis, positive unless the target lies below the centre.
  static float Angle(Vec3 centre, Vec3 target) {
    Vec3 to = target - centre;
    float length = glm::length(to);
    if (length <= 0) return 0;
    float angle = std::acos(Clamp(to.x / length, -1.f, 1.f));
    return to.y < 0 ? -angle : angle;
  }

  // The point on the ellipse in the target's direction.
  Vec3 Goal(Vec3 centre, float angle) const {
    return centre + Vec3(a * std::cos(angle), b * std::sin(angle), 0);
  }

  // From `point` that share `t` of the way to `goal`, in all three coordinates.
  static Vec3 Step(Vec3 point, Vec3 goal, float t) { return point + (goal - point) * t; }
};

}  // namespace VezodOdod::CoreFramework::inline TransformModule
