// Tweens of a line's or trail's colours along its length.
#pragma once

#include "engine/render/renderers/Ribbon.h"
#include "engine/tween/Tween.h"

namespace engine::Tweens {

// From `from` to `to`, key by key; the two must have their keys at the same times, as two-colour
// gradients do.
Tween Colors(Ref<Ribbon> line, Gradient from, Gradient to, float seconds);

}  // namespace engine::Tweens
