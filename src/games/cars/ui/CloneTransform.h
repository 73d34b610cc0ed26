// A transform as it stood: where it was in the world, how it was turned there, and its own scale.
// The car manager puts the car, the driver's seat and the wheels back with it after a race.
#pragma once

#include "engine/Engine.h"

namespace Cars {

struct CloneTransform {
  Vec3 Position{0};
  Quat Rotation{1, 0, 0, 0};
  Vec3 LocalScale{1};

  CloneTransform() = default;
  explicit CloneTransform(const SceneObject& transform)
      : Position(transform.Position()),
        Rotation(transform.Rotation()),
        LocalScale(transform.LocalScale()) {}

  // Writes the position, the rotation and the scale back, in that order.
  void Reset(SceneObject& transform) const {
    transform.SetPosition(Position);
    transform.SetRotation(Rotation);
    transform.SetLocalScale(LocalScale);
  }
};

}  // namespace Cars
