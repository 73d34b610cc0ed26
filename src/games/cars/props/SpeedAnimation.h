// An animator that follows its own body's speed along the road, looked at every half second while
// on a track: from the track's load, and again whenever it is switched on once the track has
// loaded, as its piece comes round.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace engine {
class Animator;
}

namespace Cars {

class SpeedAnimation : public Component {
 public:
  void EnableAnimator();
  void DisableAnimation();

 protected:
  // Tells the animator the body's speed, in units a second, either way along the road.
  virtual void ShowSpeed(engine::Animator& animator, float speed) = 0;

  Ref<engine::Animator> _animator;

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  Task<> CheckSpeed();

  static constexpr float CheckSeconds = 0.5f;

  Ref<Body> _body2D;
  Task<> _animationRoutine;

  ENGINE_COMPONENT(SpeedAnimation, Component, Fields(_animator),
                   Operations(EnableAnimator, DisableAnimation));
};

}  // namespace Cars
