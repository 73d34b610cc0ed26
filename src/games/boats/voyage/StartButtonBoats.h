// The start button of the voyage: it shows when the boat has left its garage, fades when used,
// and comes back as a reminder after 7 s of stillness with no island open, until the finish. Its
// look is two animator bools, "ShouldReveal" and "ShouldFade".
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "games/boats/voyage/VoyageShared.h"

namespace Boats {

class StartButtonBoats : public Component, public StartButtonShared {
 public:
  static constexpr const char* ShouldReveal = "ShouldReveal";
  static constexpr const char* ShouldFade = "ShouldFade";

  static void CallOnShowAction() { OnShow(); }
  static void CallOnStartGameAction() { OnStartGame(); }

  void StartButtonShow();
  void StartButtonFade();
  void StartButtonDisable();
  void DisableTimerOnFinish() { _isFinish = true; }
  void ChangeCanRevealState(bool state) { _canReveal = state; }
  void ChangeStartButtonState(bool value);
  void ResetTimer() { _timer = 0; }
  void RebindAnimator();

  bool IsShown() const { return startButton && startButton->IsActive(); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void Unsubscribe();

  float fadedStateDuration = 7;
  Ref<SceneObject> startButton;
  Ref<Animator> _animator;
  bool _isFromStart = true;
  bool _canReveal = false;
  bool _isFinish = false;
  float _timer = 0;

  ENGINE_COMPONENT(StartButtonBoats, Component, Fields(fadedStateDuration, startButton),
                   Operations(StartButtonShow, StartButtonFade, StartButtonDisable,
                              DisableTimerOnFinish, ChangeCanRevealState, ChangeStartButtonState,
                              ResetTimer, RebindAnimator));
};

}  // namespace Boats
