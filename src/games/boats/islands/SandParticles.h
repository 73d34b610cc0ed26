// Sand thrown up where the boat scrapes a sand bank: a puff where it struck, and a plume that stays
// at the first point of contact until the boat comes off.
#pragma once

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"

namespace Boats {

class SandParticles : public Component, public CollisionHandler {
 private:
  void OnFirstFrame() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

  Ref<ParticleSystem> _sandParticles, _sandCollideParticles;
  bool _sandEmission = false;

  ENGINE_COMPONENT(SandParticles, Component, Fields(_sandParticles, _sandCollideParticles));
};

}  // namespace Boats
