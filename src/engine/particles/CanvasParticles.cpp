/*
 * Hands the canvas's batcher and colour to the particle system on the same object, and draws
 * nothing if that is missing or disabled.
 */
#include "engine/particles/CanvasParticles.h"

#include "engine/particles/ParticleSystem.h"

namespace engine {

void CanvasParticles::Draw(Batcher& batcher, Color color) {
  if (auto system = GetComponent<ParticleSystem>(); system && system->IsEnabled()) {
    system->DrawParticles(batcher, color);
  }
}

}  // namespace engine
