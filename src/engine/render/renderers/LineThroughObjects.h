#pragma once

#include <vector>

#include "engine/render/renderers/Ribbon.h"

namespace engine {

// A band through the places of given objects, as they stand when it is drawn: a rope, a chain or
// a belt whose points are objects that move on their own. Missing objects are passed over.
//
//   LineThroughObjects: {objects: [Start, Middle, End], width: 0.2, color: "#333333"}
class LineThroughObjects : public Ribbon {
 public:
  std::vector<Ref<SceneObject>>& Objects() { return _objects; }
  const std::vector<Ref<SceneObject>>& Objects() const { return _objects; }

 private:
  void ListPoints(std::vector<Vec3>& points) const override;

  std::vector<Ref<SceneObject>> _objects;

  ENGINE_COMPONENT(LineThroughObjects, Ribbon, Fields(_objects));
};

}  // namespace engine
