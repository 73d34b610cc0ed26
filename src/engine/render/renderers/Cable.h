#pragma once

#include <vector>

#include "engine/render/renderers/LineRenderer.h"

namespace engine {

// A rope that hangs from its object to `end`, drawn by the `LineRenderer` beside it in world space.
// Its points swing under gravity and keep their spacing; both ends stay where their objects are.
//
//   - Cable: {end: ../Balloon, length: 2.5, segments: 10}
//   - LineRenderer: {width: 0.04, color: $stone-dark}
class Cable : public Component {
 public:
  // Lays the rope straight from end to end again, at rest, as if just hung.
  void Reinitialize();
  const std::vector<Vec3>& Points() const { return _points; }
  Ref<LineRenderer> Line() const { return GetComponent<LineRenderer>(); }

 private:
  void OnFirstFrame() override { Reinitialize(); }
  void OnLateFrame() override;
  void Draw();

  Ref<SceneObject> end;
  float length = 2;
  int segments = 10;
  // Passes over the spacing per frame: more is stiffer.
  int iterations = 8;
  // The share of its speed that a point keeps from one frame to the next.
  float damping = 0.98f;
  float gravityScale = 1;
  std::vector<Vec3> _points, _previous;

  ENGINE_COMPONENT(Cable, Component,
                   Fields(end, (length, AtLeast(0)), (segments, AtLeast(1)),
                          (iterations, AtLeast(1)), (damping, Between(0, 1)), gravityScale),
                   Operations(Reinitialize));
};

}  // namespace engine
