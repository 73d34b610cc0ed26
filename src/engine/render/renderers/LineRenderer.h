#pragma once

#include <vector>

#include "engine/render/renderers/Ribbon.h"

namespace engine {

// A band through given points.
//
//   LineRenderer: {points: [[0, 0], [2, 1], [4, 0]], width: 0.2, color: "#aa6633", roundEnds: true}
class LineRenderer : public Ribbon {
 public:
  // To be changed freely.
  std::vector<Vec3>& Points() { return _points; }
  const std::vector<Vec3>& Points() const { return _points; }

  // Otherwise, as by default, the points are local to the object.
  bool UsesWorldSpace() const { return _worldSpace; }
  void SetWorldSpace(bool worldSpace) { _worldSpace = worldSpace; }
  // Joins the last point to the first.
  void SetLoop(bool loop) { _loop = loop; }

 private:
  void ListPoints(std::vector<Vec3>& points) const override;

  std::vector<Vec3> _points;
  bool _worldSpace = false;
  bool _loop = false;

  ENGINE_COMPONENT(LineRenderer, Ribbon, Fields(_points, _worldSpace, _loop));
};

}  // namespace engine
