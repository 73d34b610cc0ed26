/*
 * Lets the canvas draw the `Ribbon` on the same object, and draws nothing while that is missing,
 * disabled or blank.
 */
#include "engine/canvas/graphics/CanvasRibbon.h"

#include "engine/render/renderers/Ribbon.h"

namespace engine {

void CanvasRibbon::MarkRibbon(bool drawn) {
  if (auto ribbon = GetComponent<Ribbon>()) ribbon->SetDrawnByCanvas(drawn);
}

void CanvasRibbon::Draw(Batcher& batcher, Color color) {
  auto ribbon = GetComponent<Ribbon>();
  if (!ribbon || !ribbon->IsEnabled() || ribbon->IsBlank()) return;
  ribbon->DrawBand(batcher, color);
}

}  // namespace engine
