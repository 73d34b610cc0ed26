#pragma once

#include <stack>
#include <string_view>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"

namespace Planes::PenguinSlide {

// A penguin that jumps off the end of its slide with a random push, spins and lands in the snow,
// where a copy of it stays lying while the penguin itself goes back up for the next jump.
class PenguinSlideJump : public Component, public TriggerHandler {
 public:
  static constexpr std::string_view Hit = "Hit", FellDown = "Penguin_FellDown";
  static constexpr float RotateDelay = 0.2f, RotateSeconds = 0.4f, LandedAngle = -120;

  void PenguinJump();
  void SwitchBodyType(bool dynamic);
  void DisableAllPenguins();
  float GetRandomForce() const;

  int FallenCount() const { return static_cast<int>(_penguins.size()); }

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void Land();
  // Kinematic and at rest, its collider off.
  void StandStill();
  // Back at the top of the slide, ready to jump.
  void ResetJumper();

  Ref<Collider> _snowCollider;
  float minForce = 20, maxForce = 100;
  Ref<Body> _body;
  Ref<Collider> _collider;
  Ref<Animator> _animator;
  std::stack<Ref<SceneObject>> _penguins;
  Sequence _rotate;
  // Where it waits at the top of its slide.
  Vec3 _startPosition{0};
  Quat _startRotation{1, 0, 0, 0};
  // From its push until it is back on its slide; not a copy's, which only lies there.
  bool _jumping = false;

  ENGINE_COMPONENT(PenguinSlideJump, Component,
                   Fields(_snowCollider, (minForce, AtLeast(0)), (maxForce, AtLeast(0))),
                   Operations(PenguinJump, SwitchBodyType, DisableAllPenguins));
};

}  // namespace Planes::PenguinSlide
