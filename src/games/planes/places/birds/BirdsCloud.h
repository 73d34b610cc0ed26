// A cloud full of birds: when the plane bursts through it, it shakes on the side the plane came
// from, its birds start, and its feathers fly the plane's way. Once until it is switched on again.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/colliders/Collider.h"
#include "games/vehicles/sounds/Sound.h"

namespace Planes::BirdsCloud {

class BirdsCloudController : public Component, public TriggerHandler {
 public:
  static constexpr float MaxParticleVelocity = 3;

  // The hit the cloud plays for a plane moving at `velocity`.
  static std::string_view HitTrigger(Vec2 velocity);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<ParticleSystem> particle;
  std::vector<Ref<Animator>> _birdsAnimator;
  Ref<Vehicles::Sound> _sound;
  Ref<Collider> _col;
  Ref<Animator> _animator;

  ENGINE_COMPONENT(BirdsCloudController, Component, Fields(particle, _birdsAnimator, _sound));
};

}  // namespace Planes::BirdsCloud
