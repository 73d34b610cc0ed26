#pragma once

#include "engine/canvas/controls/Toggle.h"

namespace ToggleGroupExtension {

// The first toggle that is on, or none.
inline auto GetActive(const engine::ToggleGroup& group) { return group.ActiveToggle(); }

}  // namespace ToggleGroupExtension
