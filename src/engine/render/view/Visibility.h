// Whether anything drawn can be seen: a renderer is in sight of a camera when it is switched on, on
// a layer that the camera draws, and its bounds overlap what the camera shows at their depth.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Camera;

bool IsInSightOf(const Renderer& renderer, const Camera& camera);
// Of any enabled camera.
bool IsInSight(const Renderer& renderer);

}  // namespace engine
