// Switches for the finale's sparkles: rates that go up for a while and back to what they were, and
// start delays that let a few systems begin one after another.
#pragma once

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"

namespace Coloring {

// Sets the trail rate of every system, and puts back the rates they had when it was created.
class BlinksParticleEmissionChanger : public Component {
 public:
  void ChangeEmissions();
  void ResetEmissions();

 private:
  void OnCreate() override;

  float _emissionsValue = 0;
  std::vector<Ref<ParticleSystem>> _currentParticles;
  std::vector<float> _defaultEmissions;

  ENGINE_COMPONENT(BlinksParticleEmissionChanger, Component,
                   Fields(_emissionsValue, _currentParticles),
                   Operations(ChangeEmissions, ResetEmissions));
};

struct IParticleSystem {
  virtual ~IParticleSystem() = default;
  virtual void CacheParticleSystem(Ref<ParticleSystem> particleSystem) = 0;
};

// Raises the rate by the second of the system that it was given, and puts it back.
class ParticleEmissionChanger : public Component, public IParticleSystem {
 public:
  void CacheParticleSystem(Ref<ParticleSystem> particleSystem) override;
  void EnableEmissions();
  void DisableEmissions();

 private:
  float _emissionValue = 0;
  Ref<ParticleSystem> _emission;
  float _defaultEmission = 0;

  ENGINE_COMPONENT(ParticleEmissionChanger, Component, Fields(_emissionValue),
                   Operations(CacheParticleSystem, EnableEmissions, DisableEmissions));
};

// Delays the systems' starts by `durationDelay` seconds each, in the list's order, which a shuffle
// changes.
class ParticleStartDelayChanger : public Component {
 public:
  void SetDurationDelay();
  void ShuffleParticles() { Random::Shuffle(_particleSystems); }

 private:
  static constexpr float StartDuration = 0;

  std::vector<Ref<ParticleSystem>> _particleSystems;
  float _durationDelay = 0;

  ENGINE_COMPONENT(ParticleStartDelayChanger, Component,
                   Fields(_particleSystems, (_durationDelay, AtLeast(0))),
                   Operations(SetDurationDelay, ShuffleParticles));
};

}  // namespace Coloring
