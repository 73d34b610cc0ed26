// A hint for the island buttons: after a while with nothing tapped they nudge once, until a button
// allows them to again.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace Boats {

class WaiterButtons : public Component {
 public:
  void ChangeCanRevealState(bool state) { _canReveal = state; }
  void ChangeAnimatorState(bool value);
  void ResetTimer();
  void ButtonClicked();

 private:
  void OnFrame() override;

  Ref<Animator> _islandButtonsAnimator;
  float _waitingTime = 7;
  std::string _playAnimator = "Play";
  bool _canReveal = false;
  float _timer = 0;

  ENGINE_COMPONENT(WaiterButtons, Component,
                   Fields(_islandButtonsAnimator, _waitingTime, _playAnimator, _canReveal),
                   Operations(ChangeCanRevealState, ChangeAnimatorState, ResetTimer,
                              ButtonClicked));
};

}  // namespace Boats
