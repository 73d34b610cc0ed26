// The kitchen's characters: the facade that every other part of a character talks to, the
// scene-wide registry that knows them all, and what a dragged food says of itself.
#pragma once

#include "engine/animation/Animator.h"
#include "games/cooking/navigation/Navigation.h"
#include "games/cooking/stack/Stack.h"
#include "kit/tasks/TaskInterfaces.h"

namespace Cooking {

using VezodOdod::TaskBasedGameplayFramework::IdentifiersData;
using VezodOdod::TaskBasedGameplayFramework::IObjectIdentifier;
using VezodOdod::TaskBasedGameplayFramework::ITaskPurposeData;

// An eating reaction for meals of some identifiers.
struct EatAnimationState {
  std::string _eatState;
  IdentifiersData _mealId;

  const std::vector<int>& MealId() const { return _mealId.SelectedIdentifiers(); }
  const std::string& EatState() const { return _eatState; }

  ENGINE_RECORD(EatAnimationState, Fields((_eatState, "eatState"), (_mealId, "mealId")));
};

class CommonCharacterAnimator : public Component {
 public:
  static constexpr int DefaultLayerIndex = 0;
  // The bounds of the chance that a reaction keeps still.
  static constexpr float MinProbability = 0, MaxProbability = 1;

  // Raised before every trigger that this sets.
  Event<> StartPlaying;

  bool IsOpenMouth() const;
  bool IsMainCharacter() const { return _isMainCharacter; }
  // In a reaction that has not come near its end.
  bool IsBusy() const;

  void PlayHello() { Play(_helloTrigger); }
  void PlayClick() { Play(_clickTrigger); }
  void PlayAttention() { Play(_attentionTrigger); }
  void PlayAttentionMenu() { Play(_attentionMenuTrigger); }
  void PlayHappy() { Play(_happyTrigger); }
  void PlayDelicious() { Play(_deliciousTrigger); }
  void PlayFreeze() { Play(_freezeTrigger); }
  void PlayEat() { Play(_defaultEatTrigger); }
  // These play only when a draw comes above the probability.
  void PlaySad() { PlaySometimes(_sadTrigger); }
  void PlayOnOtherHeroDrop() { PlaySometimes(_onOtherHeroDropTrigger); }
  void PlayLookAt() { PlaySometimes(_lookAtTrigger); }
  void PlayCreamFace() { PlaySometimes(_creamFaceTrigger); }
  void PlaySneeze() { PlaySometimes(_sneezeTrigger); }
  // Opens the mouth first if need be, then eats and enjoys as the meal asks.
  void PlayEatMeal(std::vector<int> mealIds);
  void OpenMouth();
  void CloseMouth() { SetMouthState(false); }
  // Keeps the mouth from opening for so many seconds.
  void DisableOpenMouth(float duration);
  void Play(const std::string& trigger);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PlaySometimes(const std::string& trigger);
  void SetMouthState(bool isOpen);
  void ToMenu();
  void NextRoom() { Play(_nextRoomTrigger); }
  Task<> LockMouth(float duration);
  static const std::string& Find(const std::vector<EatAnimationState>& reactions,
                                 const std::vector<int>& mealIds, const std::string& otherwise);

  Ref<Animator> _animator;
  float _playAnimationProbability = 0.5f;
  float _animationMaxNormalizedTime = 0.99f;
  std::vector<std::string> _possibleTransitionStates{"Idle", "Idle2"};
  std::string _isOpenMouthBool = "IsOpenMouth", _openMouthTrigger = "OpenMouth",
              _closeMouthTrigger = "CloseMouth", _defaultEatTrigger = "Eat",
              _defaultAfterEatTrigger = "AfterEat", _deliciousTrigger = "DeliciousAlways",
              _freezeTrigger = "Freeze", _helloTrigger = "Hello",
              _onOtherHeroDropTrigger = "OnOtherHeroDrop", _clickTrigger = "Click",
              _sadTrigger = "Sad", _happyTrigger = "Happy", _lookAtTrigger = "LookAt",
              _creamFaceTrigger = "CreamFace", _sneezeTrigger = "Sneeze", _toMenuTrigger = "ToMenu",
              _nextRoomTrigger = "NextRoom", _attentionTrigger = "Attention",
              _attentionMenuTrigger = "AttentionMenu";
  std::vector<EatAnimationState> _uniqueEatReactionTypes, _uniqueAfterEatReactionTypes;
  bool _isMainCharacter = false;
  bool _canOpenMouth = true;

  ENGINE_COMPONENT(CommonCharacterAnimator, Component,
                   Fields(StartPlaying, _animator,
                          (_playAnimationProbability, Between(MinProbability, MaxProbability)),
                          _animationMaxNormalizedTime, _possibleTransitionStates, _isOpenMouthBool,
                          _openMouthTrigger, _closeMouthTrigger, _defaultEatTrigger,
                          _defaultAfterEatTrigger, _deliciousTrigger, _freezeTrigger, _helloTrigger,
                          _onOtherHeroDropTrigger, _clickTrigger, _sadTrigger, _happyTrigger,
                          _lookAtTrigger, _creamFaceTrigger, _sneezeTrigger, _toMenuTrigger,
                          _nextRoomTrigger, _attentionTrigger, _attentionMenuTrigger,
                          _uniqueEatReactionTypes, _uniqueAfterEatReactionTypes, _isMainCharacter),
                   Operations(PlayHello, PlayClick, PlayAttention, PlayAttentionMenu, PlayHappy,
                              PlayDelicious, PlayFreeze, PlayEat, PlaySad, PlayOnOtherHeroDrop,
                              PlayLookAt, PlayCreamFace, PlaySneeze, PlayEatMeal, OpenMouth,
                              CloseMouth, DisableOpenMouth));
};

// Every character of the scene, with the identifiers found on its object.
class GlobalGameplayVisualization : public Component, public IMainCharactersState {
 public:
  void Add(Ref<CommonCharacterAnimator> character);
  void Remove(Ref<CommonCharacterAnimator> character);
  bool IsMainCharactersBusy() override;
  void Failed(Ref<ITaskPurposeData> data);
  // Every character but the one that the food landed on may answer.
  void Done(Ref<ITaskPurposeData> data);
  void DispatchLookAtAnimation();
  void DispatchHappyAnimation();
  void DispatchCloseMouthAnimation();
  void DisableOpenMouthAnimation(float duration);

 private:
  template <class Visit>
  void ForEach(Visit visit) {
    for (auto& [character, identifier] : _characters)
      if (character) visit(*character, identifier);
  }

  // In the order of registration.
  using Entry = std::pair<Ref<CommonCharacterAnimator>, Ref<IObjectIdentifier>>;
  std::vector<Entry> _characters;
  Ref<CommonCharacterAnimator> _mainCharacter;

  ENGINE_COMPONENT(GlobalGameplayVisualization, Component,
                   Operations(Add, Remove, Failed, Done, DispatchLookAtAnimation,
                              DispatchHappyAnimation, DispatchCloseMouthAnimation,
                              DisableOpenMouthAnimation));
};

// Registers its character with the scene's registry.
class CharacterSetter : public Component {
 public:
  void AddCharacter(Ref<CommonCharacterAnimator> character) { Registry().Add(character); }
  void RemoveCharacter(Ref<CommonCharacterAnimator> character) { Registry().Remove(character); }

 private:
  GlobalGameplayVisualization& Registry();

  Ref<GlobalGameplayVisualization> _characterSetter;

  ENGINE_COMPONENT(CharacterSetter, Component, Fields(_characterSetter),
                   Operations(AddCharacter, RemoveCharacter));
};

// Publishes the scene's registry for as long as it lives.
class CharacterDependencyContainer : public Component {
 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<GlobalGameplayVisualization> _sourceProvider;

  ENGINE_COMPONENT(CharacterDependencyContainer, Component, Fields(_sourceProvider));
};

class DraggableObject : public Component, public IDraggable {
 public:
  void SetIsDraggingState(bool state) { _isDragging = state; }
  bool IsDragging() override { return _isDragging; }

 private:
  bool _isDragging = false;

  ENGINE_COMPONENT(DraggableObject, Component, Fields(_isDragging), Operations(SetIsDraggingState));
};

struct IEatable {
  virtual ~IEatable() = default;
  virtual bool CanEat() = 0;
};

class DefaultEatable : public Component, public IEatable {
 public:
  void SetEatState(bool state) { _canEat = state; }
  bool CanEat() override { return _canEat; }

 private:
  bool _canEat = true;

  ENGINE_COMPONENT(DefaultEatable, Component, Fields(_canEat), Operations(SetEatState));
};

}  // namespace Cooking
