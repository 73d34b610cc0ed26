// Drives a hero's state machine from the game's events: the mood of the cloth being moved, a cloth
// put on, being chosen, touched or bored; and switches between the layers for `Menu` and for
// `Dressing`. Its animator keeps its state while the hero is hidden.
#pragma once

#include "engine/animation/Animator.h"
#include "games/dressing/model/Clothes.h"

namespace Dressing {

class DressingEvents;

class HeroAnimator : public Component {
 public:
  // The layer whose state decides whether a touch counts.
  static constexpr int TouchLayer = 2;

  void PlayReset(int layerIndex);
  void EnableIsDraggingState();
  void DisableIsDraggingState();
  void SetTriggerIsApplied();
  void SetTriggerJump(HeroName heroName);
  void SetTriggerBored(HeroName heroName);
  // Only while the touch layer idles or is bored.
  void SetTriggerClicked();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  DressingEvents& Hub();

  Ref<HeroIdentifier> _heroIdentifier;
  Ref<Animator> _animator;
  std::string _resetStateName = "Reset";
  std::string _jumpTrigger = "Jump";
  std::string _boredTrigger = "Bored";
  std::string _clickedTrigger = "Tap";
  std::string _isHappyEmotion = "IsHappyEmotion";
  std::string _isClothDragging = "IsClothDragging";
  std::string _isClothApplied = "IsClothApplied";
  Ref<DressingEvents> _dressingEvents;

  ENGINE_COMPONENT(HeroAnimator, Component,
                   Fields(_heroIdentifier, _animator, _resetStateName, _jumpTrigger, _boredTrigger,
                          _clickedTrigger, _isHappyEmotion, _isClothDragging, _isClothApplied),
                   Operations(PlayReset, EnableIsDraggingState, DisableIsDraggingState,
                              SetTriggerIsApplied));
};

// On `Menu` only the menu layers animate, on `Dressing` only the dressing layers; both groups start
// over at every swap.
class AnimatorLayerSwitcher final : public Component {
 public:
  static constexpr float MinLayerWeight = 0.0f, MaxLayerWeight = 1.0f;

  void SetupLayers();
  void SetAnimatorLayerWeights(float menuLayerWeight);
  void ResetLayers();

 private:
  Ref<Animator> _animator;
  Ref<HeroAnimator> _heroAnimator;
  std::vector<int> menuLayerIds, dressingLayerIds;

  ENGINE_COMPONENT(AnimatorLayerSwitcher, Component,
                   Fields(_animator, _heroAnimator, menuLayerIds, dressingLayerIds),
                   Operations(SetupLayers, ResetLayers));
};

}  // namespace Dressing
