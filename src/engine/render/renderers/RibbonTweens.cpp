/*
 * Blends two gradients by running a number from 0 to 1 and setting the ribbon's colours at each
 * step.
 */
#include "engine/render/renderers/RibbonTweens.h"

#include "engine/tween/Tweens.h"

namespace engine::Tweens {

Tween Colors(Ref<Ribbon> line, Gradient from, Gradient to, float seconds) {
  Ribbon* raw = &*line;
  return Value<float>(
      raw, 0, 1, seconds, [raw, from = std::move(from), to = std::move(to)](float t) {
        // Starting from a copy keeps the key times, and any keys that `to` lacks.
        Gradient now = from;
        for (size_t i = 0; i < now.keys.size() && i < to.keys.size(); ++i)
          now.keys[i].color = from.keys[i].color + (to.keys[i].color - from.keys[i].color) * t;
        raw->SetColors(now);
      });
}

}  // namespace engine::Tweens
