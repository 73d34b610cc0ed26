// Tweens that carry a body in its physics steps, pushing what is in the way, as a body that is
// moved by hand must be moved: `Tweens::Move` of its object would put it there between steps.
#pragma once

#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"

namespace engine::Tweens {

Tween MoveBody(Ref<Body> body, Vec2 position, float seconds);
// Degrees, counting on past whole turns.
Tween RotateBody(Ref<Body> body, float degrees, float seconds);

}  // namespace engine::Tweens
