#pragma once

#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// The outline of what a sprite shows, concave where the picture is, traced from its alpha on a
// grid of about `cells` across and simplified to within a cell. A cell that is shown at its middle
// counts whole, so the outline may stand out by half a cell: the grid is fine enough for that to
// stay within the clear border that pictures are drawn with. In units around the pivot, as
// `Sprite::Outline`; empty for a sprite that shows nothing.
std::vector<Vec2> TraceOutline(const Sprite& sprite, int cells = 120);

}  // namespace engine
