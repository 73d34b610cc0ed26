/*
 * Reads where the last step left the body and hands each tweened value back as an order for the
 * next step, so the tween itself has to advance in physics steps.
 */
#include "engine/physics/BodyTweens.h"

#include "engine/tween/Tweens.h"

namespace engine::Tweens {

Tween MoveBody(Ref<Body> body, Vec2 position, float seconds) {
  Body* raw = &*body;
  return To<Vec2>(
             raw, [=] { return raw->Position(); }, [=](Vec2 at) { raw->MovePosition(at); },
             position, seconds)
      .InPhysicsSteps();
}

Tween RotateBody(Ref<Body> body, float degrees, float seconds) {
  Body* raw = &*body;
  return To<float>(
             raw, [=] { return raw->Rotation(); }, [=](float angle) { raw->MoveRotation(angle); },
             degrees, seconds)
      .InPhysicsSteps();
}

}  // namespace engine::Tweens
