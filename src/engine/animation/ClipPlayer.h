#pragma once

#include "engine/animation/AnimationName.h"
#include "engine/animation/Rig.h"

namespace engine {

// What `Animation` and `Animator` have in common. While enabled, a player advances once a frame,
// after tweens and tasks and before the late hooks.
class ClipPlayer : public Component {
 public:
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  void SetUsesRealTime(bool realTime) { _realTime = realTime; }

  // Moves on by so many seconds, times the speed, at once; 0 only shows the present pose.
  void Advance(float seconds) { Step(seconds * _speed); }
  static void AdvanceAll();

 protected:
  ClipPlayer();

  virtual void Step(float seconds) = 0;
  Rig& GetRig() { return _rig ? *_rig : _rig.emplace(*this); }

 private:
  float _speed = 1;
  bool _realTime = false;
  std::optional<Rig> _rig;

  ENGINE_COMPONENT(ClipPlayer, Component, Fields(_speed, _realTime), Operations(SetSpeed));
};

}  // namespace engine
