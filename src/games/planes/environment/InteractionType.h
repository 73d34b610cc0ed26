#pragma once

namespace Planes::Environment {

// How an eatable object of the world was taken.
enum class InteractionType { ByTap, ByPlane };

}  // namespace Planes::Environment
