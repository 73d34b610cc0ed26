/*
 * Turns the hub's events and the app-wide signals into animator parameters, and sets layer weights
 * to suit the sub-scene shown. Dragging is a flag held from `MoveStart` to `MoveEnd`, while
 * applying, jumping, boredom and touches are one-off triggers. Jump and boredom carry a hero's
 * name and are filtered by it; the others reach each subscribed animator.
 */
#include "games/dressing/hero/HeroAnimator.h"

#include "games/dressing/flow/DressingEvents.h"
#include "games/dressing/flow/Messages.h"
#include "games/dressing/flow/ScenesManagerDressing.h"

namespace Dressing {

using namespace Messages;

DressingEvents& HeroAnimator::Hub() {
  if (!_dressingEvents) _dressingEvents = DressingEvents::Instance;
  return *_dressingEvents;
}

void HeroAnimator::OnCreate() { _animator->SetKeepsStateWhenInactive(true); }

// Subscribed until destroyed, not while enabled, so that hidden heroes follow along.
void HeroAnimator::OnFirstFrame() {
  Hub().MoveStart.Add(this, &HeroAnimator::EnableIsDraggingState);
  Hub().MoveEnd.Add(this, &HeroAnimator::DisableIsDraggingState);
  Hub().DropSuccess.Add(this, &HeroAnimator::SetTriggerIsApplied);
  Signals::Get<UpdateHeroSignal>().AddListener(this, &HeroAnimator::SetTriggerJump);
  Signals::Get<SetHeroBoredSignal>().AddListener(this, &HeroAnimator::SetTriggerBored);
  Signals::Get<SetHeroClickedSignal>().AddListener(this, &HeroAnimator::SetTriggerClicked);
}

void HeroAnimator::OnDestroy() {
  // Uses the cached reference instead of `Hub()`, which would dereference the hub even where there
  // is none.
  if (_dressingEvents) {
    _dressingEvents->MoveStart.Remove(this, &HeroAnimator::EnableIsDraggingState);
    _dressingEvents->MoveEnd.Remove(this, &HeroAnimator::DisableIsDraggingState);
    _dressingEvents->DropSuccess.Remove(this, &HeroAnimator::SetTriggerIsApplied);
  }
  Signals::Get<UpdateHeroSignal>().RemoveListener(this, &HeroAnimator::SetTriggerJump);
  Signals::Get<SetHeroBoredSignal>().RemoveListener(this, &HeroAnimator::SetTriggerBored);
  Signals::Get<SetHeroClickedSignal>().RemoveListener(this, &HeroAnimator::SetTriggerClicked);
}

void HeroAnimator::PlayReset(int layerIndex) {
  if (_animator->HasState(_resetStateName, layerIndex))
    _animator->PlayOnLayer(_resetStateName, layerIndex);
}

void HeroAnimator::EnableIsDraggingState() {
  _animator->SetBool(_isClothDragging, true);
  // The emotion is read once, at the start of the move, when the hub's record is already filled;
  // anything but `Happy` counts as not happy.
  _animator->SetBool(_isHappyEmotion, Hub().CurrentMovingClothEmotion() == EmotionType::Happy);
}

void HeroAnimator::DisableIsDraggingState() { _animator->SetBool(_isClothDragging, false); }

// `DropSuccess` comes before `MoveEnd`, so this trigger is set while the dragging flag is still
// true.
void HeroAnimator::SetTriggerIsApplied() { _animator->SetTrigger(_isClothApplied); }

void HeroAnimator::SetTriggerJump(HeroName heroName) {
  if (_heroIdentifier->IsSelectedHero(heroName)) _animator->SetTrigger(_jumpTrigger);
}

void HeroAnimator::SetTriggerBored(HeroName heroName) {
  if (_heroIdentifier->IsSelectedHero(heroName)) _animator->SetTrigger(_boredTrigger);
}

void HeroAnimator::SetTriggerClicked() {
  // A layer index is valid only below the count: if `TouchLayer` were 2, the animator would need
  // at least three layers. In states other than these two the touch is ignored.
  if (_animator->LayerCount() <= TouchLayer) return;
  AnimatorStateInfo state = _animator->CurrentState(TouchLayer);
  if (state.IsName("Idle") || state.IsName("Bored")) _animator->SetTrigger(_clickedTrigger);
}

// Reads the current sub-scene, not the one being loaded, so it has to run after
// `ScenesManagerDressing` has updated that name.
void AnimatorLayerSwitcher::SetupLayers() {
  if (!ScenesManagerDressing::Instance) return;
  SceneName scene = ScenesManagerDressing::Instance->CurrentSceneName();
  SetAnimatorLayerWeights(scene == SceneName::Menu ? MaxLayerWeight : MinLayerWeight);
  ResetLayers();
}

void AnimatorLayerSwitcher::SetAnimatorLayerWeights(float menuLayerWeight) {
  for (int layer : menuLayerIds) _animator->SetLayerWeight(layer, menuLayerWeight);
  // The two groups are complementary: a menu weight of 1 gives the dressing layers 0, and 0.25
  // would give them 0.75.
  for (int layer : dressingLayerIds) _animator->SetLayerWeight(layer, 1 - menuLayerWeight);
}

// Resets both groups, including the one just faded out, so neither resumes halfway through an old
// animation; `PlayReset` skips layers without the reset state.
void AnimatorLayerSwitcher::ResetLayers() {
  for (int layer : menuLayerIds) _heroAnimator->PlayReset(layer);
  for (int layer : dressingLayerIds) _heroAnimator->PlayReset(layer);
}

}  // namespace Dressing
