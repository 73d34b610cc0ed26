// Where a pupil goes when it follows something. Positions are in the world.
#pragma once

#include "engine/Engine.h"

namespace Gaze {

// The way from `from` to `target`, cut short at `radius`.
inline Vec3 OffsetWithin(Vec3 from, Vec3 target, float radius) {
  Vec3 way = target - from;
  float distance = glm::length(way);
  return distance <= radius ? way : way * (radius / distance);
}

// One frame's move: `speed` is the share of the remaining way that a second covers.
inline void Approach(SceneObject& pupil, Vec3 goal, float speed) {
  pupil.SetPosition(Lerp(pupil.Position(), goal, Time::Delta() * speed));
}

}  // namespace Gaze
