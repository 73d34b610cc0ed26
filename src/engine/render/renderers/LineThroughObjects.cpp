/*
 * Gives `Ribbon` the world positions of the objects, read anew at each call.
 */
#include "engine/render/renderers/LineThroughObjects.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void LineThroughObjects::ListPoints(std::vector<Vec3>& points) const {
  for (const Ref<SceneObject>& object : _objects) {
    if (object) points.push_back(object->Position());
  }
}

}  // namespace engine
