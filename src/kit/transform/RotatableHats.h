// Hats that sway against the tilt of a hero's head, as if they had weight: the head's angle within
// `_minMaxHeadRotation` becomes each hat's "Inclination" from 0 to 1, and beyond that range goes on
// past either end. A game's hats derive from it and keep their own names.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace VezodOdod::CoreFramework::inline TransformModule {

class RotatableHatsCore : public Component {
 public:
  static constexpr const char* Inclination = "Inclination";

  float InterpolationCoefficient() const { return interpolationCoefficient01; }

 protected:
  void OnFrame() override {
    if (!_head) return;
    float angle = _head->Angles().z;
    if (angle > 180) angle -= 360;
    _headCurrentRotationZ = angle;
    float range = _minMaxHeadRotation.y - _minMaxHeadRotation.x;
    if (range == 0) return;
    interpolationCoefficient01 = (angle - _minMaxHeadRotation.x) / range;
    float speed = Clamp(_animationUpdateSpeed, 0.f, 1.f);
    for (const Ref<Animator>& hat : _hatAnimators) {
      if (!hat || !hat->Object().IsActive()) continue;
      float value = hat->GetFloat(Inclination);
      hat->SetFloat(Inclination, value + (interpolationCoefficient01 - value) * speed);
    }
  }

  Ref<SceneObject> _head;
  Vec2 _minMaxHeadRotation{-15, 15};
  float _animationUpdateSpeed = 0.5f;
  std::vector<Ref<Animator>> _hatAnimators;
  float _headCurrentRotationZ = 0;
  float interpolationCoefficient01 = 0;

  ENGINE_COMPONENT(RotatableHatsCore, Component,
                   Fields(_head, _minMaxHeadRotation, _animationUpdateSpeed, _hatAnimators));
};

}  // namespace VezodOdod::CoreFramework::inline TransformModule
