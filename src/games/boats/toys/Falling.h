// A toy that enters by popping out small, hopping and falling before its physics starts.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"

namespace Boats {

class FallingObjectAnimation : public Component {
 public:
  // From where it stands when the entrance starts.
  static constexpr Vec3 HopBy{-0.5f, 0.5f, 0}, FallBy{-6, -7, 0};
  static constexpr float StartScale = 0.1f;

  bool Entering() const { return _entering; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void Enter();

  // The turn of the hop: half a turn when rotating, else none.
  Vec3 rotationAngle;
  Ref<Collider> _polCollider;
  Ref<SceneObject> parent;
  Ref<Body> _rb;
  bool isRotating = true;
  float animatioDuration = 1, scaleMultiplier = 1, timeBeforeAnimation = 0;
  engine::Ease move_Ease = engine::Ease::Linear;
  Sequence _entrance;
  bool _entering = false;

  ENGINE_COMPONENT(FallingObjectAnimation, Component,
                   Fields(parent, isRotating, animatioDuration, scaleMultiplier,
                          timeBeforeAnimation, move_Ease));
};

}  // namespace Boats
