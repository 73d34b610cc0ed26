/*
 * Takes bounds from the layout's ink and draws the layout, both through the object's matrix and
 * with the same look.
 */
#include "engine/text/WorldText.h"

namespace engine {

Bounds WorldText::WorldBounds() const {
  Rect ink = Layout().InkArea(Look(_color));
  return Bounds{{ink.Min(), 0}, {ink.Max(), 0}}.Transformed(Object().LocalToWorld());
}

void WorldText::Draw(Batcher& batcher) {
  Layout().Draw(batcher, Object().LocalToWorld(), Look(_color), SharedMaterial().get());
}

}  // namespace engine
