#include "engine/render/renderers/TrailRenderer.h"

#include "engine/scene/SceneObject.h"
#include "engine/tasks/Time.h"

namespace engine {

void TrailRenderer::OnLateFrame() {
  std::erase_if(_marks, [&](const Mark& mark) { return Time::Now() - mark.time > _seconds; });
  Vec3 here = Object().Position();
  if (_emitting && (_marks.empty() || distance(here, _marks.back().position) >= _spacing)) {
    _marks.push_back({here, Time::Now()});
  }
}

void TrailRenderer::ListPoints(std::vector<Vec3>& points) const {
  if (_emitting) points.push_back(Object().Position());
  for (const Mark& mark : _marks | std::views::reverse) points.push_back(mark.position);
}

}  // namespace engine
