/*
 * Turns the formula's state into a moving hand or a press of the ready button. FormulaStateSignal
 * brings a hint that waits first and ShowHintWithoutDelaySignal one that skips the wait; both go
 * through Show, which drops the earlier hint before starting another. HideTutorialSignal and
 * CheckFormulaSignal take the hint away.
 */
#include "engine/tween/Tweens.h"
#include "games/spellnook/crystals/CrystalsGame.h"
#include "games/spellnook/crystals/FingerHint.h"
#include "games/spellnook/ui/TutorialSignals.h"

namespace Spellnook::Gameplay::Crystals {

// After every move the hand shows the next one 5 s later: a crystal that is short goes onto the
// plates, one too many goes back to its place in the chest; with the formula met, the plates are
// judged 2 s after the last move unless the child acts first.
class CrystalsTutorial : public FingerHint {
 public:
  void ShowHint(int state, Ref<DragObject> crystal) { Show(state, crystal, true); }
  void ShowHintWithoutDelay(int state, Ref<DragObject> crystal) { Show(state, crystal, false); }
  void ShowClickHint(Ref<SceneObject> buttonToClick) {
    _callFinger.Kill();
    _callFinger = Tweens::DelayedCall(StartDelay, this, [this, buttonToClick] {
      // The button may have gone during the delay, so it is checked when the call runs.
      if (!buttonToClick) return;
      if (fingerAnimator) fingerAnimator->SetTrigger(Press);
      Object().SetPosition(buttonToClick->Position());
      Fade(Color::White);
    });
  }

  static constexpr float PressSeconds = 2;

 private:
  void OnEnable() override {
    Signals::Get<FormulaStateSignal>().AddListener(this, &CrystalsTutorial::ShowHint);
    Signals::Get<ShowHintWithoutDelaySignal>().AddListener(this,
                                                           &CrystalsTutorial::ShowHintWithoutDelay);
    Signals::Get<Common::HideTutorialSignal>().AddListener(this, &CrystalsTutorial::HideHint);
    Signals::Get<CheckFormulaSignal>().AddListener(this, &CrystalsTutorial::HideHint);
  }
  void OnDisable() override {
    Signals::Get<FormulaStateSignal>().RemoveListener(this, &CrystalsTutorial::ShowHint);
    Signals::Get<ShowHintWithoutDelaySignal>().RemoveListener(
        this, &CrystalsTutorial::ShowHintWithoutDelay);
    Signals::Get<Common::HideTutorialSignal>().RemoveListener(this, &CrystalsTutorial::HideHint);
    Signals::Get<CheckFormulaSignal>().RemoveListener(this, &CrystalsTutorial::HideHint);
  }
  void OnFirstFrame() override {
    if (fingerSprite) fingerSprite->SetColor(_transperent);
  }

  void Show(int state, Ref<DragObject> crystal, bool wait) {
    // Both are needed: HideFinger stops the hand and its delayed call, StopRoutines a hint or
    // press that is still waiting.
    HideFinger();
    StopRoutines();
    Ref<SceneObject> piece = crystal ? Ref<SceneObject>(&crystal->Object()) : nullptr;
    Ref<SceneObject> target;
    // State 1 sends the crystal to its starting place and -1 to _palte. State 2 gets no target, so
    // no hand is shown.
    if (state == 1 && crystal && crystal->StartDropPosition())
      target = &crystal->StartDropPosition()->Object();
    else if (state == -1)
      target = _palte;
    // Has to come before the check below, since an exact formula carries no crystal. The wait flag
    // plays no part here: the press comes after PressSeconds either way.
    if (state == 0) return StartHint(PressReadybutton());
    if (!piece || !target) return;
    if (wait)
      StartHint(WaitAndShowDragHint(piece, target));
    else
      ShowDragHint(piece, target);
  }
  Task<> PressReadybutton() {
    co_await Seconds(PressSeconds);
    // CheckButtonPress tests for itself whether presses are allowed, so a late call does nothing.
    if (_crystalsGameManager) _crystalsGameManager->CheckButtonPress();
  }
  Task<> WaitAndShowClickHint(Ref<SceneObject> placeClick) {
    co_await Seconds(WaitSeconds);
    ShowClickHint(placeClick);
  }

  Ref<SceneObject> _palte;
  Ref<CrystalsGameManager> _crystalsGameManager;

  ENGINE_COMPONENT(CrystalsTutorial, FingerHint, Fields(_palte, _crystalsGameManager));
};

}  // namespace Spellnook::Gameplay::Crystals
