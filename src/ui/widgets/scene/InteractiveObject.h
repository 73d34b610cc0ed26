#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/touch/PressHandler.h"

// Each tap on its collider fires the next of its triggers, beginning with the second.
class InteractiveObject : public Component, public PressHandler {
 public:
  Ref<Animator> GetAnimator() const { return GetComponent<Animator>(); }

  void OnPress() override {
    if (_states.empty()) return;
    _currentState = (_currentState + 1) % _states.size();
    GetAnimator()->SetTrigger(_states[_currentState]);
  }

 private:
  std::vector<std::string> _states;
  size_t _currentState = 0;

  ENGINE_COMPONENT(InteractiveObject, Component, Fields(_states));
};
