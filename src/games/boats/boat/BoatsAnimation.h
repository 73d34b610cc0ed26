// The boat's animator follows its speed and height by bool parameters (fast, moving, slow, in the
// air, down in the deep, going backwards), and its wake plays while it is in the water.
#pragma once

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"

namespace Boats {

class BoatsAnimation : public Component {
 public:
  // In the garage the animator and the wake are off; they come back for the voyage.
  void OnEnableComponents(bool enabled);
  // What the animator moved goes back to rest, and its parameters to their first values.
  void RebindAnimator() {
    if (boatsAnimator) boatsAnimator->Rebind();
  }
  // At the finish: all but the moving parameter go false.
  void ResetState();
  void SetParticleEmissionOff() { SetParticleEmissionState(false); }
  void SetParticleEmissionOn() { SetParticleEmissionState(true); }
  void SetParticleEmissionState(bool on);

  // Held in a bubble, the boat down in the deep is not at the bottom.
  bool isInBubble = false;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;
  void Set(const std::string& parameter, bool value);

  static constexpr float Fast = 5, Moving = 1, Slow = 0.5f, Steady = 10, Deep = -3;

  Ref<Animator> boatsAnimator;
  std::string parametrAirFast, parametrFastMoving, parametrMoving, parametrLowMoving, parametrAir,
      parametrBottom, parametrReverse;
  std::vector<Ref<ParticleSystem>> particle;
  bool canOffParticleUnderWater = false;
  float velocityForHeroFrightening = 20;
  Ref<Body> _rigid;
  std::vector<std::function<void(Vec2 velocity, float y)>> _checks;

  ENGINE_COMPONENT(BoatsAnimation, Component,
                   Fields(boatsAnimator, parametrAirFast, parametrFastMoving, parametrMoving,
                          parametrLowMoving, parametrAir, parametrBottom, parametrReverse, particle,
                          canOffParticleUnderWater, velocityForHeroFrightening, isInBubble),
                   Operations(OnEnableComponents, ResetState, SetParticleEmissionOff,
                              SetParticleEmissionOn, SetParticleEmissionState));
};

}  // namespace Boats
