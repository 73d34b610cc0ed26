/*
 * Changes the rates and start delays of particle systems and restores the rates from remembered
 * values. Each rate changer must store the ordinary rate before it sets its own.
 */
#include "games/coloring/effects/Sparkles.h"

namespace Coloring {

void BlinksParticleEmissionChanger::OnCreate() {
  _defaultEmissions.clear();
  for (const Ref<ParticleSystem>& particles : _currentParticles)
    _defaultEmissions.push_back(particles->rateOverDistance);
}

void BlinksParticleEmissionChanger::ChangeEmissions() {
  for (const Ref<ParticleSystem>& particles : _currentParticles) {
    if (particles) particles->rateOverDistance = _emissionsValue;
  }
}

void BlinksParticleEmissionChanger::ResetEmissions() {
  // Rates are matched to systems by place, so the list must keep its order after OnCreate.
  for (size_t i = 0; i < _currentParticles.size(); ++i) {
    if (_currentParticles[i]) _currentParticles[i]->rateOverDistance = _defaultEmissions[i];
  }
}

void ParticleEmissionChanger::CacheParticleSystem(Ref<ParticleSystem> particleSystem) {
  _emission = particleSystem;
  // Call this while the system has its ordinary rate, since whatever it has now is what
  // DisableEmissions restores.
  _defaultEmission = particleSystem->rate;
}

void ParticleEmissionChanger::EnableEmissions() {
  if (_emission) _emission->SetRate(_emissionValue);
}

void ParticleEmissionChanger::DisableEmissions() {
  if (_emission) _emission->SetRate(_defaultEmission);
}

void ParticleStartDelayChanger::SetDurationDelay() {
  for (size_t i = 0; i < _particleSystems.size(); ++i) {
    // A delay of 0.5 gives 0, 0.5 and 1. An empty place still uses up its turn. A shuffle shows
    // only after this runs again.
    if (_particleSystems[i]) _particleSystems[i]->delay = StartDuration + i * _durationDelay;
  }
}

}  // namespace Coloring
