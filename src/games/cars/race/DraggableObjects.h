// Lets the child drag the loose things of a race (those tagged "Dragable") with a finger: a press
// on one pulls it after the finger on a spring, and the car does not hear the finger until it is
// lifted. The finish ends a drag and switches this off.
#pragma once

#include "engine/Engine.h"
#include "engine/render/view/Camera.h"

namespace engine {
class TargetJoint;
}

namespace Cars {

class DraggableObjects : public Component {
 public:
  // The first one of the race.
  static inline Ref<DraggableObjects> instance;

  bool isDragging = false;

  void DisableDragging();
  Ref<SceneObject> Dragged() const;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Where the ray through the finger meets the plane z = 0.
  Vec2 TouchWorldPosition() const;
  void StartDrag(Vec2 at);

  static constexpr float Frequency = 2;

  Ref<Camera> _camera;
  Ref<engine::TargetJoint> _targetJoint2D;

  ENGINE_COMPONENT(DraggableObjects, Component, Fields(isDragging), Operations(DisableDragging));
};

}  // namespace Cars
