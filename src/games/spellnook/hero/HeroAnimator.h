// Feeds the hero's state machine from what the child does in the hall and the dressing room: a
// tap, a tickle, an element given, a cloth moved or put on, and boredom after `_timerToSetBored`
// seconds with no finger on the screen. It also weighs the machine's layers: the entrance's on the
// first visit, the hall's, or the dressing room's.
#pragma once

#include "engine/animation/Animator.h"
#include "games/spellnook/dressing/DressingTypes.h"
#include "games/spellnook/hub/MenuEvents.h"

namespace Spellnook {

enum class HeroAnimatorLayersType { StartSceneAnimationLayers, MenuLayers, DressingLayers };

class HeroAnimator : public Component {
 public:
  static constexpr const char* Tap = "Tap";
  static constexpr const char* IsLaughing = "IsLaughing";
  static constexpr const char* Bored = "Bored";
  static constexpr const char* IsHappyEmotion = "Dressing_IsHappyEmotion";
  static constexpr const char* IsClothDragging = "Dressing_IsClothDragging";
  static constexpr const char* WasClothTapped = "Dressing_WasClothTapped";
  static constexpr const char* ClothTapped = "Dressing_ClothTapped";
  static constexpr const char* ClothApplied = "Dressing_ClothApplied";
  // The entrance of the first visit, once the hall has panned to its middle.
  static constexpr const char* StartScene = "StartScene";

  HeroAnimatorLayersType LayersType() const { return _currentLayersType; }

  void InitAnimator();
  void StopAnimator();
  void SetTriggerBored();
  void TouchToScreen() { _timerTouch = 0; }
  void ReleaseTouchScreen() { _timerTouch = 0; }
  void SetAnimatorLayerWeights();
  void SetLayersForMenu();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnPause(bool paused) override;

  Ref<MenuEvents> Menu();
  Ref<DressingEvents> Dressing();
  void EnableIsDraggingState();
  void DisableIsDraggingState();
  void EnableWasTappedState();
  void SetTriggerIsApplied();
  void SetTriggerTap();
  void EnableIsLaughingState();
  void DisableIsLaughingState();
  void SetTriggerDropElement(std::string animationTrigger);
  void ResetTouchTimer() { _timerTouch = 0; }
  void MakeEntrance();
  bool MovingClothIsHappy();

  float _timerToSetBored = 8;
  std::vector<int> _menuLayerIds;
  int _dressingLayerId = -1;
  int _startSceneAnimationLayerId = -1;

  Ref<Animator> _animator;
  float _timerTouch = 0;
  HeroAnimatorLayersType _currentLayersType = HeroAnimatorLayersType::StartSceneAnimationLayers;
  Ref<DressingEvents> _dressingEvents;
  Ref<MenuEvents> _menuEvents;

  ENGINE_COMPONENT(HeroAnimator, Component,
                   Fields((_timerToSetBored, AtLeast(0)), _menuLayerIds, _dressingLayerId,
                          _startSceneAnimationLayerId),
                   Operations(SetTriggerBored, TouchToScreen, ReleaseTouchScreen));
};

}  // namespace Spellnook
