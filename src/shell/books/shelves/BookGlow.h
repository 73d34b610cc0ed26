// A soft pulse of light around a tile, with sparkles, for a book that is new or just arrived.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Renderer.h"

namespace Vezododod::ZoltGame {

class BookGlow : public Component {
 public:
  void StartAll();
  void StopAll();
  void SetPause(bool pause);
  void SetGlowColor(Color color) { glowColor = color; }
  // Draws the live sparkles at this order among their layer; nothing while there are none.
  void SetParticleSortingOrder(int order);
  void StopGlow();
  // The colour it pulses in: its own, else the image's; none for a clear colour.
  std::optional<Color> PulseColor() const;

  Ref<SceneObject> particleTemplate;
  Ref<UiImage> glowImage, presentImage;
  Color glowColor{0, 0, 0, 1};

 private:
  void OnDestroy() override { StopGlow(); }
  void StartGlow(float delay);
  void StartParticles();
  void StopParticles();

  Ref<SceneObject> particle;
  std::vector<Ref<Renderer>> particleRenderers;
  Tween tweenGlow;
  bool isAnimating = false, isPaused = false;

  ENGINE_COMPONENT(BookGlow, Component,
                   Fields(particleTemplate, glowImage, presentImage, glowColor),
                   Operations(StartAll, StopAll, SetPause, SetParticleSortingOrder));
};

}  // namespace Vezododod::ZoltGame
