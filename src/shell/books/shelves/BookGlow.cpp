/*
 * Pulses an image's alpha back and forth and plays a copy of a particle template while the glow
 * runs. StartAll and StopAll switch both parts together. SetPause does the same but leaves
 * isAnimating set, so that resuming can tell a paused glow from a stopped one. Pausing tears the
 * parts down rather than freezing them: the tween is killed and the particle copy destroyed, and
 * resuming builds both afresh.
 */
#include "shell/books/shelves/BookGlow.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace Vezododod::ZoltGame {
namespace {

constexpr float Tiny = 1e-10f;

float SquaredDistance(Color a, Color b) {
  float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}

}  // namespace

std::optional<Color> BookGlow::PulseColor() const {
  Color color = glowColor;
  // Opaque black, the default of glowColor, counts as no colour of its own, so the image's colour
  // takes its place.
  if (SquaredDistance(color, {0, 0, 0, 1}) < Tiny && glowImage) color = glowImage->GetColor();
  if (SquaredDistance(color, {0, 0, 0, 0}) < Tiny) return std::nullopt;
  return color;
}

void BookGlow::StartAll() {
  isAnimating = true;
  isPaused = false;
  StartParticles();
  StartGlow(0);
}

void BookGlow::StopAll() {
  isAnimating = false;
  isPaused = false;
  StopGlow();
  StopParticles();
}

void BookGlow::SetPause(bool pause) {
  if (pause && isAnimating && !isPaused) {
    StopGlow();
    StopParticles();
    isPaused = true;
  } else if (!pause && isAnimating && isPaused) {
    StartParticles();
    StartGlow(0);
    isPaused = false;
  }
}

void BookGlow::StartGlow(float delay) {
  std::optional<Color> color = PulseColor();
  if (!color || !glowImage) return;
  tweenGlow.Kill();
  glowImage->Object().SetActive(true);
  Ref<UiImage> image = glowImage;
  Color base = *color;
  // The colour is captured here, so a SetGlowColor during the pulse shows from the next StartGlow
  // on.
  tweenGlow = Tweens::Value<float>(this, 0, 1, 1,
                                   [image, base](float value) {
                                     if (image)
                                       image->SetColor(base.WithAlpha(value * 0.5f + 0.6f));
                                   })
                  .Delay(delay)
                  .Loops(Forever, LoopType::BackAndForth);
}

void BookGlow::StopGlow() {
  tweenGlow.Kill();
  if (presentImage) presentImage->Object().SetActive(false);
  if (glowImage) glowImage->Object().SetActive(false);
}

void BookGlow::StartParticles() {
  if (!particleTemplate) return;
  if (!particle) particle = Instantiate(particleTemplate, Ref<SceneObject>(&Object()));
  particle->SetActive(true);
  for (const auto& system : particle->GetComponentsInChildren<ParticleSystem>()) system->Play();
}

void BookGlow::StopParticles() {
  if (!particle) return;
  for (const auto& system : particle->GetComponentsInChildren<ParticleSystem>()) system->Stop();
  particle->Destroy();
  particle = nullptr;
  // These renderers belong to the copy just destroyed; SetParticleSortingOrder fills the emptied
  // list again from the next copy.
  particleRenderers.clear();
}

void BookGlow::SetParticleSortingOrder(int order) {
  if (!particle) return;
  if (particleRenderers.empty())
    particleRenderers = particle->GetComponentsInChildren<Renderer>(Search::All);
  for (const Ref<Renderer>& renderer : particleRenderers) {
    if (renderer) renderer->SetOrder(order);
  }
}

}  // namespace Vezododod::ZoltGame
