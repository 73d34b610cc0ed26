#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace engine {

class Ribbon;

// Lets the canvas around it draw the trail or line on its object, in the canvas's units and in
// its place among the canvas's graphics, where cameras would otherwise draw it in world units. The
// points are where the object is on the canvas, so a trail follows an element that moves on it.
// Widths stay in world units (a screen canvas's are the screen's pixels); the band takes this
// graphic's colour and the canvas's groups.
//
//   components: [RectTransform, TrailRenderer: {width: 24, spacing: 4}, CanvasRibbon]
class CanvasRibbon : public Graphic {
 public:
  CanvasRibbon() { SetRaycastTarget(false); }

  void Draw(Batcher& batcher, Color color) override;

 private:
  void OnEnable() override {
    Graphic::OnEnable();
    MarkRibbon(true);
  }
  void OnDisable() override {
    Graphic::OnDisable();
    MarkRibbon(false);
  }
  void MarkRibbon(bool drawn);

  ENGINE_COMPONENT(CanvasRibbon, Graphic);
};

}  // namespace engine
