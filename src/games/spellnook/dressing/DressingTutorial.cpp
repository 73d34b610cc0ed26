/*
 * Runs the hand hint through two timers in a row: a wait of the requested length, then a fixed
 * half second before the hand moves. Signals from elsewhere start, restart or hide it, and the
 * listeners added on the first frame are taken off again in OnDestroy. Both ends of the hand's
 * path must exist, or a request ends without showing it.
 */
#include "games/spellnook/dressing/DressingTutorial.h"

#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/hero/HeroDressing.h"
#include "games/spellnook/ui/TutorialSignals.h"

namespace Spellnook {

using namespace Common;

void DressingTutorial::OnFirstFrame() {
  _finger = GetComponent<kit::DressingTutorialVisualization>();
  Signals::Get<ShowTutorialButtonSignal>().Dispatch();
  if (HeroDressing::Instance)
    if (Ref<DressingClothSlot> slot = HeroDressing::Instance->GetSlotByType(ClothType::BodyCostume))
      _slotBodyCostume = &slot->Object();
  _subscribed = true;
  Signals::Get<ShowDelayedTutorialSignal>().AddListener(this, &DressingTutorial::ShowTutorial);
  Signals::Get<ShowTutorialSignal>().AddListener(this, &DressingTutorial::ShowTutorialOnTap);
  Signals::Get<HideTutorialSignal>().AddListener(this, &DressingTutorial::HideTutorial);
  if (!GameDataPrefs::IsDressingTutorialPassed()) ShowTutorial(FirstDelay);
}

void DressingTutorial::OnDestroy() {
  _waitRoutine.Stop();
  _callTween.Kill();
  // Without a first frame nothing was added, so there is nothing to remove.
  if (!_subscribed) return;
  Signals::Get<ShowDelayedTutorialSignal>().RemoveListener(this, &DressingTutorial::ShowTutorial);
  Signals::Get<ShowTutorialSignal>().RemoveListener(this, &DressingTutorial::ShowTutorialOnTap);
  Signals::Get<HideTutorialSignal>().RemoveListener(this, &DressingTutorial::HideTutorial);
}

void DressingTutorial::ShowTutorial(float delay) {
  _waitRoutine.Stop();
  // ShowFinger adds CallDelay to this wait: a delay of 5 brings the hand after about 5.5 seconds.
  _waitRoutine = CallAfter(delay, [this] { ShowFinger(_scrollBodyCostume, _slotBodyCostume); });
}

void DressingTutorial::ShowFinger(Ref<SceneObject> from, Ref<SceneObject> to) {
  _callTween.Kill();
  if (!from || !to || !_finger) return;
  _callTween = Tweens::DelayedCall(CallDelay, this, [this, from, to] {
    // Both ends are tested again because either may be gone half a second later.
    if (from && to) _finger->ShowFingerFromStart(from, to);
  });
}

void DressingTutorial::HideFinger() {
  _callTween.Kill();
  if (_finger) _finger->HideFinger();
}

void DressingTutorial::HideTutorial() {
  HideFinger();
  _waitRoutine.Stop();
}

void DressingTutorial::ShowTutorialOnTap() {
  HideTutorial();
  ShowFinger(_scrollBodyCostume, _slotBodyCostume);
}

}  // namespace Spellnook
