/*
 * Wand buttons and the finale work together through global signals alone. Choosing a wand sends
 * its line colours, then its kind, then a signal that every started button also hears, so one
 * choice blocks them all. The finale picks its wand and background at the moment of the choice and
 * is switched on and off later by signals of its own.
 */
#include "games/spellnook/drawing/WandChoice.h"

#include "engine/tween/Tweens.h"
#include "games/spellnook/ui/TutorialSignals.h"

namespace Spellnook {

using namespace Common;

void WandButton::OnFirstFrame() {
  _canSelectWand = true;
  _subscribed = true;
  Signals::Get<ShowTutorialButtonSignal>().AddListener(this, &WandButton::DisableSelection);
}

void WandButton::OnDestroy() {
  _unblock.Kill();
  // A button destroyed before its first frame has added no listener.
  if (_subscribed)
    Signals::Get<ShowTutorialButtonSignal>().RemoveListener(this, &WandButton::DisableSelection);
}

void WandButton::StartDrawing() {
  if (!_canSelectWand) return;
  Signals::Get<StartDrawingGameSignal>().Dispatch(lineColors);
  Signals::Get<SetupMagicWandFinalAnimationSignal>().Dispatch(magicWandType);
  // This comes back to the button's own DisableSelection, which does the blocking; nothing above
  // does.
  Signals::Get<ShowTutorialButtonSignal>().Dispatch();
}

// Any choice blocks every wand for 2 s of real time.
void WandButton::DisableSelection() {
  _canSelectWand = false;
  Tweens::Kill(&Object());
  // Ending the earlier timer restarts the wait: signals at 0 s and 1.5 s give the wands back at
  // 3.5 s, not at 2 s.
  _unblock.Kill();
  _unblock = Tweens::DelayedCall(BlockedSeconds, this, [this] { _canSelectWand = true; });
}

void MagicWandFinalAnimation::OnEnable() {
  Signals::Get<SetupMagicWandFinalAnimationSignal>().AddListener(this,
                                                                 &MagicWandFinalAnimation::Setup);
  Signals::Get<StartMagicWandFinalAnimationSignal>().AddListener(
      this, &MagicWandFinalAnimation::StartAnimation);
  Signals::Get<StopMagicWandFinalAnimationSignal>().AddListener(
      this, &MagicWandFinalAnimation::StopAnimation);
}

void MagicWandFinalAnimation::OnDisable() {
  Signals::Get<SetupMagicWandFinalAnimationSignal>().RemoveListener(
      this, &MagicWandFinalAnimation::Setup);
  Signals::Get<StartMagicWandFinalAnimationSignal>().RemoveListener(
      this, &MagicWandFinalAnimation::StartAnimation);
  Signals::Get<StopMagicWandFinalAnimationSignal>().RemoveListener(
      this, &MagicWandFinalAnimation::StopAnimation);
}

void MagicWandFinalAnimation::Setup(MagicWandType type) {
  for (const MagicWandAnimationItem& item : _wands) {
    // Every item is set one way or the other, so the previous choice is put away in the same pass.
    bool shown = item.magicWandType == type;
    if (item._wand) item._wand->SetActive(shown);
    if (item._background) item._background->SetActive(shown);
  }
}

void MagicWandFinalAnimation::StartAnimation() {
  if (_animation) _animation->SetActive(true);
}

void MagicWandFinalAnimation::StopAnimation() {
  if (_animation) _animation->SetActive(false);
}

}  // namespace Spellnook
