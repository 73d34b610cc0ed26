// Letting go of assets on the way out of a scene.
#pragma once

#include "engine/tasks/Task.h"

namespace engine {

// An asset lives while something holds it. This forgets those that nobody holds any more, and the
// pack files that no asset reads, at the end of this frame, once the objects destroyed in it are
// gone.
Task<> ReleaseUnusedAssets();

}  // namespace engine
