/*
 * Translates events of the hall, the dressing room and scene loading into triggers, flags and
 * layer weights of one Animator. The first frame subscribes to everything and destruction undoes
 * it. A scene load that starts switches the animator off, and one that completes switches it on
 * again and picks the layer group through InitAnimator. In between, the small handlers set flags
 * and triggers, while OnFrame counts idle time. Without an Animator the handlers do nothing.
 */
#include "games/spellnook/hero/HeroAnimator.h"

#include "engine/input/Input.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/hero/HeroSignals.h"

namespace Spellnook {

void HeroAnimator::OnCreate() {
  _animator = Object().GetComponent<Animator>();
  if (_animator) _animator->SetKeepsStateWhenInactive(true);
}

void HeroAnimator::OnFirstFrame() {
  // Each source of events may be absent; its subscriptions are then skipped and the others still
  // work.
  if (SpellnookScenesManager* scenes = SpellnookScenesManager::Instance.Get()) {
    scenes->LoadSceneCompleted.Add(this, &HeroAnimator::InitAnimator);
    scenes->LoadSceneStarted.Add(this, &HeroAnimator::StopAnimator);
  }
  if (Ref<DressingEvents> dressing = Dressing()) {
    dressing->MoveDragStart.Add(this, &HeroAnimator::EnableIsDraggingState);
    dressing->MoveDragEnd.Add(this, &HeroAnimator::DisableIsDraggingState);
    dressing->MoveTapStart.Add(this, &HeroAnimator::EnableWasTappedState);
    dressing->DropSuccess.Add(this, &HeroAnimator::SetTriggerIsApplied);
  }
  if (Ref<MenuEvents> menu = Menu()) {
    menu->HeroSimpleTap.Add(this, &HeroAnimator::SetTriggerTap);
    menu->HeroDragLaughStart.Add(this, &HeroAnimator::EnableIsLaughingState);
    menu->HeroDragLaughEnd.Add(this, &HeroAnimator::DisableIsLaughingState);
    menu->ElementDropSuccessAnimateTrigger.Add(this, &HeroAnimator::SetTriggerDropElement);
  }
  Signals::Get<HeroResetTouchTimerSignal>().AddListener(this, &HeroAnimator::ResetTouchTimer);
  Signals::Get<StartSceneAnimationEndSignal>().AddListener(this, &HeroAnimator::SetLayersForMenu);
  // The entrance takes two signals: this one fires its trigger, and StartSceneAnimationEndSignal
  // above later moves the weight to the hall's layers.
  Signals::Get<StartSceneAnimationMenuScrolledSignal>().AddListener(this,
                                                                    &HeroAnimator::MakeEntrance);
  // A hero that comes after the first place still takes its layers.
  if (SpellnookScenesManager::Instance &&
      SpellnookScenesManager::Instance->CurrentSceneName() != SceneName::Splash)
    InitAnimator();
}

void HeroAnimator::OnDestroy() {
  if (SpellnookScenesManager* scenes = SpellnookScenesManager::Instance.Get()) {
    scenes->LoadSceneCompleted.Remove(this, &HeroAnimator::InitAnimator);
    scenes->LoadSceneStarted.Remove(this, &HeroAnimator::StopAnimator);
  }
  // Uses the stored reference and not Dressing(), which could look up an instance this hero never
  // subscribed to. The same holds for the menu events below.
  if (_dressingEvents) {
    _dressingEvents->MoveDragStart.Remove(this, &HeroAnimator::EnableIsDraggingState);
    _dressingEvents->MoveDragEnd.Remove(this, &HeroAnimator::DisableIsDraggingState);
    _dressingEvents->MoveTapStart.Remove(this, &HeroAnimator::EnableWasTappedState);
    _dressingEvents->DropSuccess.Remove(this, &HeroAnimator::SetTriggerIsApplied);
  }
  if (_menuEvents) {
    _menuEvents->HeroSimpleTap.Remove(this, &HeroAnimator::SetTriggerTap);
    _menuEvents->HeroDragLaughStart.Remove(this, &HeroAnimator::EnableIsLaughingState);
    _menuEvents->HeroDragLaughEnd.Remove(this, &HeroAnimator::DisableIsLaughingState);
    _menuEvents->ElementDropSuccessAnimateTrigger.Remove(this,
                                                         &HeroAnimator::SetTriggerDropElement);
  }
  Signals::Get<HeroResetTouchTimerSignal>().RemoveListener(this, &HeroAnimator::ResetTouchTimer);
  Signals::Get<StartSceneAnimationEndSignal>().RemoveListener(this,
                                                              &HeroAnimator::SetLayersForMenu);
  Signals::Get<StartSceneAnimationMenuScrolledSignal>().RemoveListener(this,
                                                                       &HeroAnimator::MakeEntrance);
}

void HeroAnimator::MakeEntrance() {
  if (_animator) _animator->SetTrigger(StartScene);
}

// Looks the instance up until one is found, then keeps it, so that subscribing and unsubscribing
// meet the same object. Dressing() works the same way.
Ref<MenuEvents> HeroAnimator::Menu() {
  if (!_menuEvents) _menuEvents = MenuEvents::Instance;
  return _menuEvents;
}

Ref<DressingEvents> HeroAnimator::Dressing() {
  if (!_dressingEvents) _dressingEvents = DressingEvents::Instance;
  return _dressingEvents;
}

// A finger held still stops the count; one that comes down or lifts starts it again.
void HeroAnimator::OnFrame() {
  std::span<const Touch> touches = Input::Touches();
  if (!touches.empty()) {
    // Only the first touch counts: a second finger coming down beside a held one does not reset
    // the time.
    if (touches[0].phase == TouchPhase::Began || touches[0].phase == TouchPhase::Ended)
      _timerTouch = 0;
    return;
  }
  _timerTouch += Time::Delta();
  // With the default of 8, a count of 7.9 plus a frame of 0.2 gives 8.1 and fires. The count then
  // restarts from 0, not 0.1, so an idle hero is bored again about every 8 seconds.
  if (_timerTouch < _timerToSetBored) return;
  SetTriggerBored();
  _timerTouch = 0;
}

// Acts on the return from a pause, not on its start. A drag or tickle cut short by the pause may
// never report its end, which would leave the hero stuck in that state.
void HeroAnimator::OnPause(bool paused) {
  if (paused || !_animator) return;
  _animator->SetBool(IsClothDragging, false);
  if (_animator->GetBool(IsLaughing)) _animator->SetBool(IsLaughing, false);
}

// Runs after each completed load, and once from the first frame if the hero arrives late. It
// undoes StopAnimator, so the animator is enabled before anything else is set.
void HeroAnimator::InitAnimator() {
  if (!_animator) return;
  _animator->SetEnabled(true);
  // Without a scenes manager the hall is assumed.
  SceneName scene = SpellnookScenesManager::Instance
                        ? SpellnookScenesManager::Instance->CurrentSceneName()
                        : SceneName::Menu;
  // Any other scene keeps the layer group chosen before; its weights are just applied again.
  if (scene == SceneName::Menu || scene == SceneName::Dressing) {
    // Until the entrance has been shown, both places use its layers, and the state machine is not
    // rebound. Afterwards the place decides.
    if (GameDataPrefs::HasShownStartScene()) {
      _currentLayersType = scene == SceneName::Menu ? HeroAnimatorLayersType::MenuLayers
                                                    : HeroAnimatorLayersType::DressingLayers;
      _animator->Rebind();
    } else {
      _currentLayersType = HeroAnimatorLayersType::StartSceneAnimationLayers;
    }
  }
  // Comes last, so that the weights follow both the new group and the rebind.
  SetAnimatorLayerWeights();
}

void HeroAnimator::StopAnimator() {
  if (_animator) _animator->SetEnabled(false);
}

// Ends the entrance by changing weights alone: no rebind, so the state machine runs on from where
// it is.
void HeroAnimator::SetLayersForMenu() {
  _currentLayersType = HeroAnimatorLayersType::MenuLayers;
  SetAnimatorLayerWeights();
}

// Gives weight 1 to the layers of the current group and 0 to the rest. With the entrance on layer
// 3, the dressing room on 4 and the hall on 1 and 2, MenuLayers yields 1, 1, 0, 0 for layers 1 to
// 4. Call it after every change of _currentLayersType, which has no effect by itself.
void HeroAnimator::SetAnimatorLayerWeights() {
  if (!_animator) return;
  auto weigh = [this](int layer, float weight) {
    // Ids left at -1 or beyond the machine's layers are skipped: with four layers, only 0 to 3
    // pass.
    if (layer >= 0 && layer < _animator->LayerCount()) _animator->SetLayerWeight(layer, weight);
  };
  using enum HeroAnimatorLayersType;
  weigh(_startSceneAnimationLayerId, _currentLayersType == StartSceneAnimationLayers ? 1 : 0);
  weigh(_dressingLayerId, _currentLayersType == DressingLayers ? 1 : 0);
  // The hall's layers are weighed last, so an id listed here and also above ends with the hall's
  // weight.
  for (int layer : _menuLayerIds) weigh(layer, _currentLayersType == MenuLayers ? 1 : 0);
}

// False when there are no dressing events, so the emotion flag then falls back to not happy.
bool HeroAnimator::MovingClothIsHappy() {
  return Dressing() && Dressing()->currentMovingClothEmotion == EmotionType::Happy;
}

void HeroAnimator::EnableIsDraggingState() {
  if (!_animator) return;
  _animator->SetBool(IsClothDragging, true);
  // The mood is read anew at each drag or tap, since it belongs to the cloth being moved at that
  // moment.
  _animator->SetBool(IsHappyEmotion, MovingClothIsHappy());
}

void HeroAnimator::DisableIsDraggingState() {
  if (_animator) _animator->SetBool(IsClothDragging, false);
}

void HeroAnimator::EnableWasTappedState() {
  if (!_animator) return;
  _animator->SetBool(WasClothTapped, true);
  _animator->SetBool(IsHappyEmotion, MovingClothIsHappy());
}

void HeroAnimator::SetTriggerIsApplied() {
  if (_animator) _animator->SetTrigger(ClothApplied);
}

void HeroAnimator::SetTriggerTap() {
  if (_animator) _animator->SetTrigger(Tap);
}

void HeroAnimator::SetTriggerBored() {
  if (_animator) _animator->SetTrigger(Bored);
}

void HeroAnimator::EnableIsLaughingState() {
  if (_animator && !_animator->GetBool(IsLaughing)) _animator->SetBool(IsLaughing, true);
}

void HeroAnimator::DisableIsLaughingState() {
  if (_animator && _animator->GetBool(IsLaughing)) _animator->SetBool(IsLaughing, false);
}

// The trigger's name comes with the event, so it must match one in the hero's state machine.
void HeroAnimator::SetTriggerDropElement(std::string animationTrigger) {
  if (_animator) _animator->SetTrigger(animationTrigger);
}

}  // namespace Spellnook
