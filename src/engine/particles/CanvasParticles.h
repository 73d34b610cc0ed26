#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace engine {

class ParticleSystem;

// Lets the canvas around it draw the particles of the system on its object, in the canvas's units
// and in its place among the canvas's graphics, where cameras would otherwise draw them in world
// units. The system moves as ever; its particles take this graphic's colour, and the canvas's
// groups and rectangle masks reach them.
//
//   components: [RectTransform, ParticleSystem: {space: Local, size: 12}, CanvasParticles]
class CanvasParticles : public Graphic {
 public:
  CanvasParticles() { SetRaycastTarget(false); }

  void Draw(Batcher& batcher, Color color) override;

  ENGINE_COMPONENT(CanvasParticles, Graphic);
};

}  // namespace engine
