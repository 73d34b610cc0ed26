/*
 * Gives `Ribbon` its points in world space, whichever space they are kept in.
 */
#include "engine/render/renderers/LineRenderer.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void LineRenderer::ListPoints(std::vector<Vec3>& points) const {
  Mat4 toWorld = _worldSpace ? Mat4(1) : Object().LocalToWorld();
  for (Vec3 point : _points) points.push_back(TransformPoint(toWorld, point));
  // `Ribbon::DrawBand` knows a closed band by this repeated point.
  if (_loop && !_points.empty()) points.push_back(TransformPoint(toWorld, _points.front()));
}

}  // namespace engine
