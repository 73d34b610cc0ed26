#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

// Makes an object that is moved sideways lean and come back. Its animator has the flag `IsMoved`
// and the number `Bend`, for which 0.5 is upright.
class SwipeBend : public Component {
 public:
  void StopBendTween();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  Task<> Bend(float target);
  void Straighten();
  void WriteAnimator();

  std::string _animatorIsMoved = "IsMoved", _animatorBend = "Bend";
  // The bend for each unit moved, and the least that is worth showing.
  float _movementThreshold = 1, _bendThreshold = 0.5f;
  float _forwardDuration = 0.4f, _backwardDuration = 0.8f;

  Ref<Animator> _animator;
  Task<> _bendAnimation;
  float _lastObjectPosition = 0;
  // From -1 to 1.
  float _currnetBend = 0;
  bool _isMoved = false;

  ENGINE_COMPONENT(SwipeBend, Component,
                   Fields(_animatorIsMoved, _animatorBend, _movementThreshold, _bendThreshold,
                          (_forwardDuration, AtLeast(0)), (_backwardDuration, AtLeast(0))),
                   Operations(StopBendTween));
};
