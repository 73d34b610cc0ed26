// Sound effects from the notation of docs/content/media.md: `Master(RenderRecipe(r),
// LevelOfRecipe(r))`. A mistake throws a `Json::Error` that names its line.
#pragma once

#include "engine/base/data/Json.h"
#include "tools/media/sounds/Mastering.h"

namespace tools {

engine::Pcm RenderRecipe(const engine::Json& recipe);
Level LevelOfRecipe(const engine::Json& recipe);

}  // namespace tools
