// A bending catapult on the route: the child drags the boat into it, which bends it the further the
// boat is pressed in; letting go throws the boat back the way it came, and the catapult springs
// back.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "games/vehicles/sounds/Sound.h"

namespace Boats {

class Catapult : public Component, public TriggerHandler {
 public:
  void ResetCatapult();
  // The throw for a press of `power` (0 to 1).
  void ApplyForce(float power);
  // The throw for a full press: back the way the boat came, and up.
  static Vec2 Throw(float power, bool fromLeft) {
    const float p = std::abs(power);
    return {p * (fromLeft ? -MaxThrow.x : MaxThrow.x), p * MaxThrow.y};
  }
  bool IsDrawn() const;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  float Press() const;

  static constexpr Vec2 MaxThrow{40, 30};
  static constexpr std::string_view _draw = "Draw", _bend = "Bend";

  Ref<Animator> anim;
  Ref<SceneObject> root;
  Ref<ParticleSystem> _particleSystem;
  float maxSpeed = 10;
  Ref<Vehicles::Sound> play;
  Ref<SceneObject> _boat;
  Ref<Body> _boatBody;
  float _boatSize = 0, _offset = 0;
  bool directionFromLeftToRight = true;
  Tween _tween;

  ENGINE_COMPONENT(Catapult, Component, Fields(anim, root, _particleSystem, (maxSpeed, AtLeast(0))),
                   Operations(ResetCatapult));
};

}  // namespace Boats
