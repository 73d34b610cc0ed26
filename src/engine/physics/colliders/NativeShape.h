// The solver's shape of a convex piece, for this folder alone.
#pragma once

#include <box2d/box2d.h>

#include "engine/physics/colliders/Convex.h"

namespace engine {

struct NativeShape {
  // Less `origin`, which keeps the precision of pieces far from the world's origin.
  explicit NativeShape(const Convex& piece, Vec2 origin = {});

  const b2Shape& Get() const { return *shape; }

  b2CircleShape circle;
  b2EdgeShape edge;
  b2PolygonShape polygon;
  const b2Shape* shape = nullptr;
};

}  // namespace engine
