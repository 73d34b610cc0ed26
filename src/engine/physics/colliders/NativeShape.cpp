#include "engine/physics/colliders/NativeShape.h"

namespace engine {
namespace {

// The solver cannot recover from a number that is not finite.
b2Vec2 Sane(Vec2 v) { return {std::isfinite(v.x) ? v.x : 0, std::isfinite(v.y) ? v.y : 0}; }

}  // namespace

NativeShape::NativeShape(const Convex& piece, Vec2 origin) {
  if (piece.count == 1) {
    circle.m_p = Sane(piece.points[0] - origin);
    circle.m_radius = piece.radius;
    shape = &circle;
  } else if (piece.count == 2) {
    edge.SetTwoSided(Sane(piece.points[0] - origin), Sane(piece.points[1] - origin));
    edge.m_radius = std::max(edge.m_radius, piece.radius);
    shape = &edge;
  } else {
    // By hand, since `Set` aborts on a polygon that it finds too small.
    polygon.m_count = piece.count;
    for (int i = 0; i < piece.count; ++i) {
      Vec2 side = Normalized(piece.points[(i + 1) % piece.count] - piece.points[i]);
      polygon.m_vertices[i] = Sane(piece.points[i] - origin);
      polygon.m_normals[i] = {side.y, -side.x};
      polygon.m_centroid += Sane((piece.points[i] - origin) / static_cast<float>(piece.count));
    }
    shape = &polygon;
  }
}

}  // namespace engine
