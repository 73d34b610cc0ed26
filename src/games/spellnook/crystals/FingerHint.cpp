/*
 * Moves a hint hand from one scene object to another in an endless loop until it is hidden. A
 * waiting routine leads to a delayed call, which reads the positions and starts the loop.
 * HideFinger stops the call and the loop, HideHint the routine as well.
 */
#include "games/spellnook/crystals/FingerHint.h"

#include "engine/tween/Tweens.h"

namespace Spellnook::Gameplay {

void FingerHint::OnDestroy() {
  _callFinger.Kill();
  _fingerTween.Kill();
  _fade.Kill();
}

void FingerHint::Fade(Color color) {
  if (!fingerSprite) return;
  // The fade runs beside _fingerTween under its own handle; the old one is killed so that two do
  // not pull at one colour.
  _fade.Kill();
  _fade = Tweens::Tint(fingerSprite, color, FadeSeconds).Ease(Ease::Linear);
}

void FingerHint::ShowDragHint(Ref<SceneObject> objectToMove, Ref<SceneObject> positionToMove) {
  // The hand of an earlier hint would loop on with nothing left to stop it.
  _callFinger.Kill();
  _fingerTween.Kill();
  _callFinger = Tweens::DelayedCall(StartDelay, this, [this, objectToMove, positionToMove] {
    if (!objectToMove || !positionToMove) return;
    // Read after the delay, so a piece moved meanwhile is shown from where it lies now.
    Vec3 start = objectToMove->Position() + StartOffset();
    Vec3 target = positionToMove->Position();
    start.z = target.z = Object().Position().z;
    Object().SetPosition(start);
    _fingerTween = Tweens::Sequence()
                       .AppendCall(this,
                                   [this, start] {
                                     // The move left the hand at the target, so each pass starts
                                     // by jumping back, after the fade-out has had its time.
                                     Object().SetPosition(start);
                                     if (fingerAnimator) fingerAnimator->SetTrigger(Down);
                                     Fade(Color::White);
                                   })
                       .AppendInterval(FadeSeconds + HoldSeconds)
                       .Append(Tweens::Move(&Object(), target, MoveSeconds).Ease(Ease::OutSine))
                       .AppendCall(this,
                                   [this] {
                                     if (fingerAnimator) fingerAnimator->SetTrigger(Up);
                                   })
                       .AppendInterval(RestSeconds)
                       .AppendCall(this, [this] { Fade(_transperent); })
                       .AppendInterval(FadeSeconds)
                       .Loops(Forever);
  });
}

void FingerHint::HideFinger() {
  _callFinger.Kill();
  _fingerTween.Kill();
  Fade(_transperent);
  if (fingerAnimator) fingerAnimator->Rebind();
}

void FingerHint::HideHint() {
  HideFinger();
  StopRoutines();
}

Task<> FingerHint::WaitAndShowDragHint(Ref<SceneObject> objectToMove,
                                       Ref<SceneObject> placeToMove) {
  co_await Seconds(WaitSeconds);
  ShowDragHint(objectToMove, placeToMove);
}

void FingerHint::StartHint(Task<> routine) {
  // One hint routine at a time: an older one still waiting would bring up its hand later.
  _hintRoutine.Stop();
  _hintRoutine = StartRoutine(std::move(routine));
}

}  // namespace Spellnook::Gameplay
